/*
 * Holds the picture that the viewer shows, and saves or deletes it on request. setPicture()
 * supplies the address, the avatar and the deletion callback before the panel opens, and the other
 * methods work on those.
 */
#include "menu/avatar/avatarviewer.h"

#include "core/notices/toastcanvas.h"
#include "platform/device/gallery.h"
#include "platform/net/pictures.h"
#include "platform/random.h"

#include <QDir>

using namespace std::chrono_literals;

namespace menu {

namespace {
constexpr int shortestAddress = 8;
constexpr int fileNumbers = 1000;
} // namespace

AvatarViewer::AvatarViewer(core::Services &services)
    : Controller(services, "Panelavatar", "Menu/avatar/AvatarView.qml")
{
}

void AvatarViewer::setPicture(const QString &address, int avatar, std::function<void()> deletePhoto)
{
    // An address of fewer than eight characters, blanks at the ends aside, counts as no photo,
    // which downloadpic() later reports to the player.
    m_photo = address.trimmed().size() >= shortestAddress ? address : QString();
    m_avatar = avatar;
    m_deletePhoto = std::move(deletePhoto);
    emit changed();
}

void AvatarViewer::deletavatar()
{
    close();
    // Needs a callback, since calling an empty std::function throws. The panel is closed before
    // the callback runs.
    m_deletePhoto();
}

platform::Task<> AvatarViewer::downloadpic()
{
    if (m_photo.isEmpty())
        co_return m_services.toast.negative("پروفایلی وجود ندارد");

    const QString name = QString::number(m_services.random.range(1, fileNumbers));
    const int number = m_services.random.range(1, fileNumbers);
    const QString folder = m_services.gallery.saveFolder();
    const bool saved = co_await m_life(m_services.pictures.DownloadImage(m_photo, folder, name, number));
    if (!saved)
        co_return m_services.toast.serverError();
    // On a line of its own and isolated, so that the path reads left to right, slashes and all.
    const QString path = u'\u2066' + QDir::toNativeSeparators(folder) + u'\u2069';
    m_services.toast.positive(
        "عکس ذخیره شد؛ توی این پوشه پیداش می‌کنی:\n" + path, 4s);
}

} // namespace menu
