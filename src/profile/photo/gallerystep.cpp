#include "profile/photo/gallerystep.h"

#include "platform/device/gallery.h"
#include "profile/screenids.h"

namespace profile {

GalleryStep::GalleryStep(platform::Stage &stage, const platform::Gallery &gallery)
    : Screen(stage, screens::gallery, "Profile/photo/GalleryView.qml"), m_gallery(gallery)
{
}

platform::Task<QString> GalleryStep::ask()
{
    m_path = {};
    m_pictures.clear();
    // Read afresh each time, for the picture saved a moment ago.
    for (const QString &path : m_gallery.pictures())
        m_pictures << QUrl::fromLocalFile(path);
    emit picturesChanged();
    show();
    return m_path.task();
}

void GalleryStep::choose(const QUrl &picture)
{
    answer(m_pictures.contains(picture) ? picture.toLocalFile() : QString());
}

void GalleryStep::answer(const QString &path)
{
    close();
    m_path.resolve(path);
}

bool GalleryStep::onBack()
{
    cancel();
    return true;
}

void GalleryStep::onHidden()
{
    // The thumbnails are many; they need not wait for the next visit.
    m_pictures.clear();
    emit picturesChanged();
}

} // namespace profile
