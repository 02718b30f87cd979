/*
 * Loads, shrinks and encodes photos, and judges a file by its size and dimensions before any
 * pixels are decoded.
 */
#include "profile/photo/photofile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace profile {

namespace {

// 50 MiB, or 52,428,800 bytes.
constexpr qint64 maxFileSize = 50 << 20;
constexpr qint64 maxPixels = 64'000'000;
constexpr int jpegQuality = 80;

QSize fittedSize(QSize size)
{
    if (size.width() <= maxSize && size.height() <= maxSize)
        return size;
    // 4000 by 3000 becomes 512 by 384. A strip of 6000 by 4 would shrink to a height of 0, so each
    // side is kept at 1 or more.
    return size.scaled(maxSize, maxSize, Qt::KeepAspectRatio).expandedTo({1, 1});
}

} // namespace

QImage loadPhoto(const QString &path)
{
    if (const QFileInfo file(path); !file.isFile() || file.size() > maxFileSize)
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // Widened before multiplying, as the product of two large sides can overflow an int.
    if (size.isEmpty() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    reader.setAutoTransform(true);
    reader.setScaledSize(fittedSize(size));
    return reader.read();
}

QImage fitPhoto(const QImage &photo)
{
    return photo.isNull()
               ? photo
               : photo.scaled(fittedSize(photo.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray toJpeg(const QImage &photo)
{
    QImage plain(photo.size(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    // The temporary painter ends with this statement, so the drawing is finished before the image
    // is saved.
    QPainter(&plain).drawImage(plain.rect(), photo);
    QBuffer jpeg;
    plain.save(&jpeg, "JPEG", jpegQuality);
    return jpeg.data();
}

} // namespace profile
