/*
 * Takes a new photo from choice to upload and removes the approved one. The path is a coin check,
 * a picture from the gallery or the camera, the cropper, the upload, and payment once the server
 * has accepted. The preview shows either the downloaded approved photo or the square just
 * uploaded, and setPreview() is the one place that changes it.
 */
#include "profile/photo/photoeditor.h"

#include "core/account/profileupdates.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/rest/signer.h"
#include "menu/menucanvastransition.h"
#include "platform/net/pictures.h"
#include "platform/stage/stage.h"
#include "profile/editprices.h"
#include "profile/photo/photofile.h"
#include "profile/screenids.h"

using namespace std::chrono_literals;

namespace profile {

namespace {

/// The server says "no", or nothing, where there is no photo.
constexpr int maxNonAddressLength = 7;

} // namespace

PhotoEditor::PhotoEditor(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, screens::photoChoice, "Profile/photo/PhotoChoiceView.qml"),
      m_menu(menu),
      m_gallery(services.stage, services.gallery),
      m_camera(services.stage, screens::camera, "Profile/photo/CameraView.qml"),
      m_cropper(services.stage),
      m_download(services.scheduler)
{
    connect(&services.clock, &core::ServerClock::vipDaysChanged, this, &PhotoEditor::priceChanged);
}

platform::Task<> PhotoEditor::resetPreview()
{
    // Blanks the old picture first, so the preview is empty while the download runs or if there is
    // no photo.
    setPreview({});
    if (hasPhoto())
        setPreview(co_await m_download(m_services.pictures.DownloadTexture(m_services.server.AvatarUrl)));
}

platform::Task<> PhotoEditor::ClearAvatar()
{
    if (!hasPhoto())
        co_return;
    const auto busy = m_services.busy.hold();
    const QString profileId = QString::number(m_profile.profileId);
    // The signature is computed over the same profile id that ends the path, so the two must stay
    // equal.
    const auto request = core::Request("Profile/ClearAvatar/" + profileId)
                             .header("signature", m_services.signer.ComputeHMAC(profileId));
    const core::Reply reply = co_await m_life(m_services.api.Get(request));
    // On failure the preview and the stored address are left alone.
    if (!reply.ok())
        co_return m_services.toast.serverError();

    m_services.toast.positive("عکس انتخابی شما حذف شد", 3s);
    setPreview({});
    // With the address empty, hasPhoto() turns false and the next resetPreview() downloads
    // nothing.
    m_services.server.AvatarUrl.clear();
    m_services.save.SetProfile();
}

int PhotoEditor::price() const
{
    return priceOf(Edit::Photo, m_services);
}

void PhotoEditor::closepanelChoosePic()
{
    m_stage.close(id(), 250ms);
}

void PhotoEditor::pickImageFromGallery()
{
    if (checkCoins())
        choosePicture();
}

void PhotoEditor::pickImageFromCamera()
{
    if (checkCoins())
        takePicture();
}

bool PhotoEditor::hasPhoto() const
{
    // After trimming, 8 characters or more count as an address, so "no" with its 2 does not.
    return m_services.server.AvatarUrl.trimmed().size() > maxNonAddressLength;
}

bool PhotoEditor::checkCoins()
{
    // Checked before the picker opens, so the player does not choose and crop a photo in vain.
    if (canAfford(Edit::Photo, m_services))
        return true;
    m_services.toast.negative(core::messages::notEnoughCoins);
    m_menu.offerVip();
    return false;
}

platform::Task<> PhotoEditor::choosePicture()
{
    const QImage photo = co_await m_visit(m_gallery.ask());
    cropAndUpload(photo);
}

platform::Task<> PhotoEditor::takePicture()
{
    const QImage photo = co_await m_visit(m_camera.ask());
    // The gallery's picture arrives already fitted by loadPhoto(), but the camera's does not. A
    // null picture passes through and is refused in the next step.
    cropAndUpload(fitPhoto(photo));
}

// The photo is taken by value because the callers do not wait for this coroutine: a reference
// would dangle once their local image is gone. The same holds for upload().
platform::Task<> PhotoEditor::cropAndUpload(QImage photo)
{
    // Backing out of the picker and a file that could not be loaded both end here.
    if (photo.isNull())
        co_return m_services.toast.negative("تصویر بارگذاری نشد!");
    const QImage square = co_await m_visit(m_cropper.crop(photo));
    if (square.isNull())
        co_return m_services.toast.negative("خطا در ویرایش عکس");
    upload(square);
}

platform::Task<> PhotoEditor::upload(QImage square)
{
    const auto busy = m_services.busy.hold();
    const core::ProfilePictureUpdate record{m_services.api.AppId, toJpeg(square).toBase64().toStdString()};
    const auto request =
        core::Request("Profile/Update").json(record).signedWith(core::Envelope::AccountToken);
    const core::Reply reply = co_await m_life(m_services.api.Put(request));
    // Returning here skips the payment and leaves the choice panel open for another try.
    if (!reply.ok())
        co_return m_services.toast.serverError();

    payFor(Edit::Photo, m_services);
    m_services.toast.positive("منتظر تایید توسط ادمین");
    // The stored address is not touched, so the next resetPreview() goes back to the approved
    // photo.
    setPreview(square);
    closepanelChoosePic();
}

void PhotoEditor::setPreview(const QImage &image)
{
    // Stops a download still under way from replacing the newer image when it arrives.
    m_download.cancel();
    previewImage = image;
    emit previewChanged();
}

} // namespace profile
