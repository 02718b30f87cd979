#include "profile/photo/gallerystep.h"

#include "platform/device/gallery.h"
#include "profile/photo/photofile.h"
#include "profile/screenids.h"

namespace profile {

GalleryStep::GalleryStep(platform::Stage &stage, const platform::Gallery &gallery)
    : PhotoStep(stage, screens::gallery, "Profile/photo/GalleryView.qml"), m_gallery(gallery)
{
}

platform::Task<QImage> GalleryStep::ask()
{
    m_pictures.clear();
    // Read afresh each time, for the picture saved a moment ago.
    for (const QString &path : m_gallery.pictures())
        m_pictures << QUrl::fromLocalFile(path);
    emit picturesChanged();
    return PhotoStep::ask();
}

void GalleryStep::choose(const QUrl &picture)
{
    answer(m_pictures.contains(picture) ? loadPhoto(picture.toLocalFile()) : QImage());
}

void GalleryStep::onHidden()
{
    // The thumbnails are many; they need not wait for the next visit.
    m_pictures.clear();
    emit picturesChanged();
}

} // namespace profile
