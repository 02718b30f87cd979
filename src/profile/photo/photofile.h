#pragma once

#include <QImage>

namespace profile {

/// The largest side of a photo, in pixels.
inline constexpr int maxSize = 512;

/// Upright and no larger than `maxSize`. Null for a file that is unreadable or enormous.
QImage loadPhoto(const QString &path);

QImage fitPhoto(const QImage &photo);

/// Only the pixels, on white: nothing that the original told of itself.
QByteArray toJpeg(const QImage &photo);

} // namespace profile
