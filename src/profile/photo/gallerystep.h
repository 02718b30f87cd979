#pragma once

#include "profile/photo/photostep.h"

namespace platform {
class Gallery;
}

namespace profile {

/// The game's own picker over the device's pictures. It answers with the chosen picture, loaded and fitted,
/// or with nothing.
class GalleryStep : public profile::PhotoStep
{
    Q_OBJECT
    QML_CONTROLLER
    /// File addresses, newest first.
    Q_PROPERTY(QList<QUrl> pictures MEMBER m_pictures NOTIFY picturesChanged)
    /// While the folders are read.
    Q_PROPERTY(bool scanning MEMBER m_scanning NOTIFY picturesChanged)

public:
    GalleryStep(platform::Stage &stage, const platform::Gallery &gallery);

    Q_INVOKABLE void choose(const QUrl &picture);

signals:
    void picturesChanged();

private:
    void onShown() override;
    void onHidden() override;
    platform::Task<> scan();

    const platform::Gallery &m_gallery;
    QList<QUrl> m_pictures;
    bool m_scanning = false;
};

} // namespace profile
