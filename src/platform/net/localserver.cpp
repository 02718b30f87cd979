/*
 * Starts a server process on this machine and waits until it answers. Two lock files in the data
 * directory coordinate the processes: each game takes a share of one, and an exclusive try on the
 * other tells whether a server has to be started. The constructor makes the first start, and
 * ensureRunning polls and repeats it when needed.
 */
#include "platform/net/localserver.h"

#include "platform/net/http.h"
#include "wire/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

std::filesystem::path lockPath(const QString &directory, const char *name)
{
    QDir().mkpath(directory);
    return QDir(directory).filesystemPath() / name;
}

} // namespace

LocalServer::LocalServer(const wire::Settings &settings, HttpClient &http, Scheduler &scheduler)
    : m_directory(directory(settings)),
      m_url(QString("http://127.0.0.1:%1/").arg(settings.localServerPort)),
      m_inUse(lockPath(m_directory, wire::gamesLockName)),
      m_http(http),
      m_scope(scheduler)
{
    // Comes before the start, so this game's share is already held when a server told to stop when
    // unused comes up.
    m_inUse.share();
    startUnlessRunning();
}

QString LocalServer::directory(const wire::Settings &settings)
{
    if (!settings.localServerDir.empty())
        return QString::fromStdString(settings.localServerDir);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velqora-server";
}

Task<> LocalServer::ensureRunning()
{
    // At most 100 tries with 50 ms between them, so 5 s of pauses plus the time of the requests.
    // Giving up raises no error.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const HttpResponse response = co_await m_scope(m_http.get(m_url));
        // Any status will do, even 404, since it shows that something answers there.
        if (response.status != 0)
            co_return;
        // True for attempts 0, 20, 40, 60 and 80, about once a second.
        if (attempt % 20 == 0)
            startUnlessRunning();
        co_await m_scope.delay(50ms);
    }
}

void LocalServer::startUnlessRunning() const
{
    // The lock is a temporary that ends with this condition, so this game no longer holds it when
    // the server starts.
    if (!wire::FileLock(lockPath(m_directory, wire::serverLockName)).tryExclusive())
        return;

    QProcess server;
    server.setProgram(QCoreApplication::applicationDirPath() + "/velqora-server");
    server.setArguments(
        {"--data-dir", m_directory, "--listen", m_url.authority(), "--local", "--stop-when-unused"});
    server.setStandardInputFile(QProcess::nullDevice());
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(m_directory + "/server.log");
    server.startDetached();
}

} // namespace platform
