#pragma once

#include "platform/stage/screen.h"

namespace platform {
class Gallery;
}

namespace profile {

/// The game's own picker over the device's pictures. It answers with a file path, or nothing.
class GalleryStep : public platform::Screen
{
    Q_OBJECT
    QML_CONTROLLER
    /// File addresses, newest first.
    Q_PROPERTY(QList<QUrl> pictures MEMBER m_pictures NOTIFY picturesChanged)

public:
    GalleryStep(platform::Stage &stage, const platform::Gallery &gallery);

    /// Yields an empty path when the player backs out.
    platform::Task<QString> ask();

    Q_INVOKABLE void choose(const QUrl &picture);
    Q_INVOKABLE void cancel() { answer({}); }

signals:
    void picturesChanged();

private:
    bool onBack() override;
    void onHidden() override;
    void answer(const QString &path);

    const platform::Gallery &m_gallery;
    QList<QUrl> m_pictures;
    platform::Promise<QString> m_path;
};

} // namespace profile
