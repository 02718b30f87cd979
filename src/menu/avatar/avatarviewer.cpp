#include "menu/avatar/avatarviewer.h"

#include "core/notices/toastcanvas.h"
#include "platform/net/pictures.h"
#include "platform/random.h"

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
    m_photo = address.trimmed().size() >= shortestAddress ? address : QString();
    m_avatar = avatar;
    m_deletePhoto = std::move(deletePhoto);
    emit changed();
}

void AvatarViewer::deletavatar()
{
    close();
    m_deletePhoto();
}

platform::Task<> AvatarViewer::downloadpic()
{
    if (m_photo.isEmpty())
        co_return m_services.toast.negative("پروفایلی وجود ندارد");

    const QString name = QString::number(m_services.random.range(1, fileNumbers));
    const int number = m_services.random.range(1, fileNumbers);
    const bool saved = co_await m_life(m_services.pictures.DownloadImage(m_photo, name, number));
    if (!saved)
        co_return m_services.toast.serverError();
    m_services.toast.positive("دانلود با موفقیت انجام شد برو قسمت اندروید/دیتا", 3s);
}

} // namespace menu
