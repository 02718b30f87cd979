#pragma once

#include "platform/stage/screen.h"

#include <QImage>

namespace profile {

/// A screen that is opened to obtain a picture, and closes with it or without.
class PhotoStep : public platform::Screen
{
    Q_OBJECT
    QML_CONTROLLER

public:
    using Screen::Screen;

    /// Yields a null image when the player backs out.
    platform::Task<QImage> ask();

    Q_INVOKABLE void answer(const QImage &picture);
    Q_INVOKABLE void cancel() { answer({}); }

private:
    bool onBack() override;

    platform::Promise<QImage> m_picture;
};

} // namespace profile
