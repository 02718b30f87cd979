/*
 * Parses the command line under a short-lived console application, claims the data directory with
 * a lock file, then runs one game under a GUI application until its lifecycle reports that it has
 * finished. Each check before the window opens can end the process with a logged reason and a
 * failure status. The lock is released only after the game object is destroyed, so a second
 * process cannot claim the directory while the first one's destructors still run.
 */
#include "app/game.h"
#include "platform/content.h"
#include "platform/device/gallery.h"
#include "platform/device/lifecycle.h"
#include "platform/device/sessionend.h"
#include "platform/net/http.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QStandardPaths>

namespace {

int refuse(const char *reason)
{
    qCritical("%s", reason);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName("velqora");
    QCoreApplication::setApplicationVersion(VELQORA_VERSION);
    app::Game::prepareProcess();

    // Parsed before there is a window system, so that --help and --version need none.
    app::Options options;
    {
        // Qt allows one application object at a time, so this scope must end before the
        // QGuiApplication below is constructed.
        const QCoreApplication console(argc, argv);
        QCommandLineParser parser;
        parser.setApplicationDescription("Velqora, a Persian party game.");
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption({"data-dir", "Keep this player's files in DIR.", "DIR",
                          QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)});
        parser.addOption({"server", "Use the server at URL instead of the local one.", "URL"});
        // Exits the process itself after --help, --version or an option it does not know, so the
        // lines below see a valid command line.
        parser.process(console);
        options.dataDirectory = QDir(parser.value("data-dir")).absolutePath();
        options.serverUrl = parser.value("server");
        options.pictureFolders = platform::Gallery::standardFolders();
        options.saveFolder = platform::Gallery::standardSaveFolder();
    }

    if (!options.serverUrl.isEmpty() && !platform::isSecure(options.serverUrl))
        return refuse("The server's address must begin with https://, or with http:// on this machine.");
    if (!QDir().mkpath(options.dataDirectory))
        return refuse("Cannot create the data directory.");
    QLockFile lock(options.dataDirectory + "/game.lock");
    // Zero turns off expiry by age, so a game left running for hours keeps its claim.
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        return refuse("This player is in use by another window. Give a second player its own --data-dir.");

    int status = EXIT_SUCCESS;
    {
        const QGuiApplication application(argc, argv);
        QGuiApplication::setDesktopFileName("velqora");
        QGuiApplication::setWindowIcon(QIcon(platform::resourcePath("drawings/icon.svg")));

        app::Game game(options);
        platform::Lifecycle &lifecycle = game.services().lifecycle;
        // Queued, so that the exit runs from the event loop once the code that emitted the signal
        // has returned.
        QObject::connect(
            &lifecycle, &platform::Lifecycle::finished, &application, [] { QCoreApplication::exit(); },
            Qt::QueuedConnection);
        // Ending the session is quitting: the game saves and syncs as when its window is closed.
        const platform::SessionEnd sessionEnd;
        QObject::connect(&sessionEnd, &platform::SessionEnd::requested, &lifecycle,
                         &platform::Lifecycle::quit);
        status = QGuiApplication::exec();
    }
    lock.unlock();
    platform::SessionEnd::finish();
    return status;
}
