/*
 * Fetches pictures over HTTP, decodes them and keeps them in memory or on disk. The downloads
 * share fetch, which turns a failed request into empty bytes, and decode makes a null image of
 * those. DownloadTexture tries the memory cache first and DownloadImage2 its file, while
 * DownloadImage fetches anew and overwrites.
 */
#include "platform/net/pictures.h"

#include "platform/device/files.h"
#include "platform/net/http.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.pictures", QtWarningMsg)

QString addressType(const QString &url)
{
    // "/a/cat.JPG" gives "jpg", but "/a/cat.png?v=2" gives "png?v=2", which is why callers look
    // for the type within the result instead of comparing.
    const QString segment = url.section('/', -1);
    return segment.contains('.') ? segment.section('.', -1).toLower() : QString();
}

bool isPngOrJpeg(const QString &url)
{
    const QString type = addressType(url);
    return type.contains("png") || type.contains("jpg") || type.contains("jpeg");
}

QImage decode(QByteArray bytes)
{
    // Larger than any screen needs, and 150 of them must fit in memory.
    constexpr int maxSide = 1280;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // The format is detected from the bytes, whatever the address claimed. Empty or unknown data
    // ends here as a null image.
    if (!QByteArrayList{"png", "jpeg", "webp"}.contains(reader.format()))
        return {};
    // A picture of 2560 by 1440 is read as 1280 by 720; smaller ones keep their size.
    if (const QSize size = reader.size(); size.width() > maxSide || size.height() > maxSide)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    return reader.read();
}

QString fileIn(const QString &folder, const QString &name, int id)
{
    return folder + '/' + safeFileName(name) + '_' + QString::number(id) + ".png";
}

bool writePng(const QString &path, const QImage &image)
{
    QBuffer png;
    // Encoded in memory first, so a picture that can't be encoded leaves an existing file
    // untouched.
    return !image.isNull() && image.save(&png, "PNG") && writeFile(path, png.data());
}

} // namespace

Pictures::Pictures(HttpClient &http, Scheduler &scheduler, QString dataDirectory)
    : m_http(http), m_dataDirectory(std::move(dataDirectory)), m_scope(scheduler)
{
}

// The address is taken by value, since the coroutine may go on after the caller's string is gone.
Task<QImage> Pictures::DownloadTexture(QString url)
{
    if (const auto cached = _textureCache.TryGet(url))
        co_return *cached;
    const QImage image = decode(co_await m_scope(fetch(url)));
    if (!image.isNull())
        _textureCache.Add(url, image);
    co_return image;
}

Task<QImage> Pictures::DownloadImage2(QString url, QString name, int id)
{
    const QString path = filePath(name, id);
    if (const auto stored = readFile(path)) {
        if (const QImage image = decode(*stored); !image.isNull())
            co_return image;
        qCWarning(log) << "Cached image corrupted: " << path;
        // The broken file is removed and the code falls through to a fresh download.
        QFile::remove(path);
    }
    // Checked only after the file, so a stored picture is returned whatever its address looks
    // like.
    if (!isPngOrJpeg(url))
        co_return QImage();
    const QImage image = decode(co_await m_scope(fetch(url)));
    // Failing to store counts as failing, so a picture returned from here is also on disk.
    co_return writePng(path, image) ? image : QImage();
}

Task<bool> Pictures::DownloadImage(QString url, QString folder, QString name, int id)
{
    const bool webp = addressType(url).contains("webp");
    if (folder.isEmpty() || (!webp && !isPngOrJpeg(url)))
        co_return false;
    const QByteArray bytes = co_await m_scope(fetch(url));
    if (!QDir().mkpath(folder))
        co_return false;
    const QString path = fileIn(folder, name, id);
    // A webp is stored as it came, under the same ".png" name; others are decoded and written as
    // PNG.
    co_return webp ? !bytes.isEmpty() && writeFile(path, bytes) : writePng(path, decode(bytes));
}

QString Pictures::filePath(const QString &name, int id) const
{
    return fileIn(m_dataDirectory, name, id);
}

Task<QByteArray> Pictures::fetch(QString url)
{
    const HttpResponse response = co_await m_scope(m_http.get(QUrl(url)));
    if (response.succeeded())
        co_return response.body;
    qCInfo(log) << "خطا در دریافت تصویر: " << response.error;
    co_return QByteArray();
}

} // namespace platform
