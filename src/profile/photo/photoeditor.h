#pragma once

#include "core/controller.h"
#include "profile/photo/gallerystep.h"
#include "profile/photo/imagecropper.h"

namespace menu {
class MenuCanvasTransition;
}

namespace profile {

/// The choice of a photo, its upload for approval, and the removal of the approved one.
class PhotoEditor : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QImage previewImage MEMBER previewImage NOTIFY previewChanged)
    Q_PROPERTY(int price READ price NOTIFY priceChanged)

public:
    PhotoEditor(core::Services &services, menu::MenuCanvasTransition &menu);

    /// Shows the approved photo again, once it has been downloaded.
    platform::Task<> resetPreview();
    platform::Task<> ClearAvatar();

    int price() const;

    Q_INVOKABLE void openpanelChoosePic() { show(); }
    Q_INVOKABLE void closepanelChoosePic();
    Q_INVOKABLE void pickImageFromGallery();
    Q_INVOKABLE void pickImageFromCamera();

signals:
    void previewChanged();
    void priceChanged();

private:
    bool hasPhoto() const;
    bool checkCoins();
    platform::Task<> choosePicture();
    platform::Task<> takePicture();
    platform::Task<> cropAndUpload(QImage photo);
    platform::Task<> upload(QImage square);
    void setPreview(const QImage &image);

    menu::MenuCanvasTransition &m_menu;
    GalleryStep m_gallery;
    PhotoStep m_camera;
    ImageCropper m_cropper;
    QImage previewImage;
    platform::Scope m_download;
};

} // namespace profile
