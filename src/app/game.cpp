#include "app/game.h"

#include "app/mainscene.h"
#include "app/runtime.h"
#include "core/signin/spalsh.h"
#include "menu/screenids.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickView>
#include <QScreen>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using menu::MenuCanvasTransition;

namespace app {

namespace {

// Milestones of a start, for measuring it; off unless asked for.
Q_LOGGING_CATEGORY(log, "velqora.start", QtWarningMsg)

QSize initialWindowSize(const QScreen &screen)
{
    const QSize design(390, 844);
    const QSize room = screen.availableSize() * 0.92;
    return design.height() <= room.height() ? design : design.scaled(room, Qt::KeepAspectRatio);
}

platform::Task<> nothingToWaitFor()
{
    co_return;
}

} // namespace

void Game::prepareProcess()
{
#ifdef __GLIBC__
    // glibc gives each thread that allocates an arena of its own. The software rasteriser's threads leave
    // theirs fragmented as screens come and go, and the process then grows without holding more; two arenas
    // keep it flat.
    mallopt(M_ARENA_MAX, 2);
#endif
    // The web view needs this, although it is loaded only when a web game opens.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

Game::Game(const Options &options) : m_runtime(new Runtime{options}), m_window(new QQuickView)
{
    core::AudioManager &audio = m_runtime->audio;
    connect(&m_runtime->kit, &ui::Kit::buttonClicked, this, [&audio] { audio.PlayButton(); });
    connect(&m_runtime->kit, &ui::Kit::soundRequested, this,
            [&audio](const QString &clip) { audio.PlaySoundEffect(clip); });

    openWindow();
    // The background is drawn first and the start screen a moment later, so the window never waits empty.
    connect(
        m_window.get(), &QQuickWindow::frameSwapped, this, [this] { loadStartScene(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    audio.PlayBackgroundMusic();
    m_runtime->reminder.SetNotif();
}

Game::~Game()
{
    unloadScene();
    m_window->disconnect(&m_runtime->lifecycle);
}

core::Services &Game::services()
{
    return m_runtime->services;
}

QQuickWindow &Game::window()
{
    return *m_window;
}

MenuCanvasTransition *Game::menu()
{
    return m_mainScene ? &m_mainScene->menu() : nullptr;
}

void Game::openWindow()
{
    QQmlEngine &engine = *m_window->engine();
    engine.addImportPath("qrc:/");
    m_runtime->kit.install(engine);
    platform::provide(engine, m_runtime->player);

    m_window->setTitle("Velqora");
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->setMinimumSize({240, 426});
    m_window->resize(initialWindowSize(*m_window->screen()));
    m_window->setSource(QUrl("qrc:/Velqora/Ui/Phone.qml"));
    m_runtime->stage.attach(*m_window->findChild<QQuickItem *>("phone"));
    m_runtime->lifecycle.watch(*m_window);

    QQuickWindow *window = m_window.get();
    connect(
        window, &QQuickWindow::frameSwapped, this, [] { qCInfo(log, "first frame"); },
        Qt::SingleShotConnection);
    connect(&m_runtime->stage, &platform::Stage::screenShown, this, [window, this](const QString &id) {
        if (id == menu::screens::home)
            connect(
                window, &QQuickWindow::frameSwapped, this, [] { qCInfo(log, "home"); },
                Qt::SingleShotConnection);
    });
    m_window->show();
}

void Game::unloadScene()
{
    m_runtime->stage.clear();
    m_mainScene.reset();
    m_startScene.reset();
}

void Game::loadStartScene()
{
    unloadScene();
    m_startScene = std::make_unique<core::Spalsh>(services(), [server = m_runtime->localServer.get()] {
        return server ? server->ensureRunning() : nothingToWaitFor();
    });
    connect(m_startScene.get(), &core::Spalsh::signedIn, this, &Game::loadMainScene, Qt::QueuedConnection);
    m_startScene->show();
}

void Game::loadMainScene()
{
    unloadScene();
    m_mainScene = std::make_unique<MainScene>(services(), m_runtime->applicationQuit);
    connect(menu(), &MenuCanvasTransition::mainSceneRequested, this, &Game::loadMainScene,
            Qt::QueuedConnection);
    connect(menu(), &MenuCanvasTransition::startSceneRequested, this, &Game::loadStartScene,
            Qt::QueuedConnection);
    menu()->start();
}

} // namespace app
