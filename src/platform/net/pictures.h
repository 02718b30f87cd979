#pragma once

#include "platform/async/scope.h"
#include "platform/net/lrucache.h"

#include <QImage>

namespace platform {

class HttpClient;

/// Pictures from the web. A null image means that there is none; a failure is never remembered.
class Pictures
{
public:
    Pictures(HttpClient &http, Scheduler &scheduler, QString dataDirectory);

    /// Through the cache in memory.
    Task<QImage> DownloadTexture(QString url);

    /// Through the file "<name>_<id>.png", so the picture survives a restart.
    Task<QImage> DownloadImage2(QString url, QString name, int id);

    /// Saves the picture as the file "<name>_<id>.png" of that folder, over any that is there.
    Task<bool> DownloadImage(QString url, QString folder, QString name, int id);

    QString filePath(const QString &name, int id) const;

private:
    Task<QByteArray> fetch(QString url);

    HttpClient &m_http;
    QString m_dataDirectory;
    LRUCache<QString, QImage> _textureCache{150};
    Scope m_scope;
};

} // namespace platform
