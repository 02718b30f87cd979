#include "profile/photo/gallerystep.h"

#include "platform/async/background.h"
#include "platform/device/gallery.h"
#include "profile/photo/photofile.h"
#include "profile/screenids.h"

namespace profile {

GalleryStep::GalleryStep(platform::Stage &stage, const platform::Gallery &gallery)
    : PhotoStep(stage, screens::gallery, "Profile/photo/GalleryView.qml"), m_gallery(gallery)
{
}

void GalleryStep::onShown()
{
    scan();
}

platform::Task<> GalleryStep::scan()
{
    m_pictures.clear();
    m_scanning = true;
    emit picturesChanged();
    // Read afresh each time, for the picture saved a moment ago, and off the main thread: a folder of
    // thousands takes longer than a frame.
    // Named, because GCC 12 destroys the captures of a lambda made within co_await's operand twice.
    const auto reading = platform::inBackground([gallery = m_gallery] { return gallery.pictures(); });
    const QStringList paths = co_await m_visit(reading);
    for (const QString &path : paths)
        m_pictures << QUrl::fromLocalFile(path);
    m_scanning = false;
    emit picturesChanged();
}

void GalleryStep::choose(const QUrl &picture)
{
    answer(m_pictures.contains(picture) ? loadPhoto(picture.toLocalFile()) : QImage());
}

void GalleryStep::onHidden()
{
    // The thumbnails are many; they need not wait for the next visit.
    m_pictures.clear();
    m_scanning = false;
    emit picturesChanged();
}

} // namespace profile
