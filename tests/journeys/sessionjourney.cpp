#include "core/state/savesystem.h"
#include "support/process.h"
#include "support/world.h"
#include "wire/machine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>

#include <csignal>

namespace test {

namespace {

/// The real game in a process of its own, for a returning player.
class Desktop
{
public:
    Desktop(TestServer &server, const QString &serverUrl, const QString &name) : Desktop(server, name)
    {
        launch(serverUrl);
    }

    /// Arranged only, to be launched later.
    Desktop(TestServer &server, const QString &name) : m_server(server)
    {
        arrangeReturningPlayer(server, {}, m_directory.path(), name);
        m_id = core::SaveSystem(m_directory.path(), {}).profile.profileId;
    }

    /// Without an address, the game starts a server of its own, on the test server's folder and port.
    void launch(const QString &serverUrl)
    {
        QStringList arguments{"--data-dir", m_directory.path()};
        if (!serverUrl.isEmpty())
            arguments << "--server" << serverUrl;
        const TestServer &server = m_server;
        m_game = std::make_unique<Process>(Process::built("velqora"), arguments, [&](QProcess &process) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_LOGGING_RULES", "velqora.start.info=true");
            environment.insert("VELQORA_LOCAL_SERVER_DIR", server.directory());
            environment.insert("VELQORA_LOCAL_SERVER_PORT", QString::number(QUrl(server.url()).port()));
            process.setProcessEnvironment(environment);
            process.setProcessChannelMode(QProcess::MergedChannels);
        });
    }

    void waitForHome() { waitForLine("home"); }

    void waitForLine(const QString &end)
    {
        while (!m_game->nextLine().endsWith(end))
            ASSERT_EQ(m_game->state(), QProcess::Running) << "The game ended before " << end.toStdString();
    }

    /// Takes away what the game has saved so far, here and in the cloud copy, so that only a new save and
    /// sync bring it back.
    void forgetWhatWasSaved()
    {
        QFile::remove(savePath());
        m_server.db().run("DELETE FROM extra_info WHERE profile_id = ? AND title = 'Data'", m_id);
    }

    void send(int signal)
    {
        // Never the whole group, which a process not yet started would mean.
        m_game->waitForStarted();
        const pid_t game = pid_t(m_game->processId());
        ASSERT_GT(game, 0);
        m_sent.start();
        ::kill(game, signal);
    }

    bool hasSaved() const { return QFile::exists(savePath()); }

    /// Waits for the end. Yields the signal that ended the process, 0 for none, and the milliseconds from the
    /// last signal sent.
    std::pair<int, qint64> end()
    {
        m_game->finish();
        const bool bySignal = m_game->exitStatus() == QProcess::CrashExit;
        return {bySignal ? m_game->exitCode() : 0, m_sent.elapsed()};
    }

    /// The coins in the save file, and whether the server holds a cloud copy.
    std::pair<int, bool> saved() const
    {
        const bool synced = m_server.db().value("SELECT count(*) FROM extra_info WHERE profile_id = ? "
                                                "AND title = 'Data'",
                                                m_id) == 1;
        return {core::SaveSystem(m_directory.path(), {}).profile.coin, synced};
    }

private:
    QString savePath() const { return m_directory.path() + "/process.velqora"; }

    TestServer &m_server;
    QTemporaryDir m_directory;
    int m_id = 0;
    std::unique_ptr<Process> m_game;
    QElapsedTimer m_sent;
};

TEST(SessionJourney, EachWayOfEndingTheSessionSavesAndSyncsAsAQuit)
{
    TestServer server;
    const std::vector<std::pair<int, QString>> endings{{SIGTERM, "سارا"}, {SIGHUP, "امیر"}, {SIGINT, "نگار"}};
    std::list<Desktop> desktops;
    for (const auto &[signal, name] : endings)
        desktops.emplace_back(server, server.url(), name);
    for (Desktop &desktop : desktops)
        desktop.waitForHome();

    auto ending = endings.begin();
    for (Desktop &desktop : desktops) {
        desktop.forgetWhatWasSaved();
        desktop.send((ending++)->first);
    }
    ending = endings.begin();
    for (Desktop &desktop : desktops) {
        const int signal = (ending++)->first;
        EXPECT_EQ(desktop.end().first, signal);
        EXPECT_EQ(desktop.saved(), std::pair(500, true)) << "after signal " << signal;
    }
}

TEST(SessionJourney, TheServerThatTheGameStartedStopsAfterASignalAlsoOneDuringStartUp)
{
    TestServer server;
    std::list<Desktop> desktops;
    for (const QString name : {"سارا", "امیر", "نگار"})
        desktops.emplace_back(server, name);
    server.stop();
    const auto serverLock = QDir(server.directory()).filesystemPath() / wire::serverLockName;

    // At once, at the first frame and at home.
    auto desktop = desktops.begin();
    Desktop &atOnce = *desktop++;
    Desktop &atFirstFrame = *desktop++;
    Desktop &atHome = *desktop;
    atHome.launch({});
    atHome.waitForHome();
    atOnce.launch({});
    atOnce.send(SIGTERM);
    atFirstFrame.launch({});
    atFirstFrame.waitForLine("first frame");
    atFirstFrame.send(SIGTERM);
    EXPECT_EQ(atOnce.end().first, SIGTERM);
    EXPECT_EQ(atFirstFrame.end().first, SIGTERM);
    atHome.send(SIGTERM);
    EXPECT_EQ(atHome.end().first, SIGTERM);

    for (const Desktop *ended : {&atOnce, &atFirstFrame, &atHome})
        EXPECT_EQ(ended->saved().first, 500) << "a save is whole after any of these ends";
    wire::FileLock running(serverLock);
    pumpUntil([&] { return running.tryExclusive(); }, "the game's own server to stop");
}

TEST(SessionJourney, AStuckServerHoldsTheEndBrieflyAndASecondSignalNotAtAll)
{
    TestServer server;
    FaultProxy proxy(QUrl(server.url()).port());
    Desktop patient(server, proxy.url(), "سارا");
    Desktop hurried(server, proxy.url(), "امیر");
    patient.waitForHome();
    hurried.waitForHome();

    proxy.set(FaultProxy::Mode::Hang);
    for (Desktop *desktop : {&patient, &hurried}) {
        desktop->forgetWhatWasSaved();
        desktop->send(SIGTERM);
    }
    pumpUntil([&] { return patient.hasSaved() && hurried.hasSaved(); }, "the saves");
    hurried.send(SIGINT);
    const auto [hurriedSignal, hurriedTime] = hurried.end();
    EXPECT_EQ(hurriedSignal, SIGINT);
    EXPECT_LT(hurriedTime, 1000);

    // The same few seconds as when the window is closed.
    const auto [patientSignal, patientTime] = patient.end();
    EXPECT_EQ(patientSignal, SIGTERM);
    EXPECT_GT(patientTime, 2500);
    EXPECT_LT(patientTime, 10000);
    EXPECT_EQ(patient.saved().first, 500);
}

} // namespace

} // namespace test
