#pragma once

#include "platform/async/scope.h"
#include "wire/machine.h"

#include <QUrl>

namespace wire {
struct Settings;
}

namespace platform {

class HttpClient;

/// The server that the games of this machine share when none is named. It stops after the last of them.
class LocalServer
{
public:
    LocalServer(const wire::Settings &settings, HttpClient &http, Scheduler &scheduler);

    const QUrl &url() const { return m_url; }

    /// Starts the server unless it runs, and waits a few seconds at most for it to answer.
    Task<> ensureRunning();

private:
    static QString directory(const wire::Settings &settings);
    void startUnlessRunning() const;

    QString m_directory;
    QUrl m_url;
    wire::FileLock m_inUse;
    HttpClient &m_http;
    Scope m_scope;
};

} // namespace platform
