#pragma once

#include "app/options.h"
#include "core/services.h"

#include <QObject>

class QQuickView;
class QQuickWindow;

namespace core {
class Spalsh;
}

namespace menu {
class MenuCanvasTransition;
}

namespace app {

class MainScene;
struct Runtime;

/// One player's game: its services, its window, and the scene that is showing.
class Game : public QObject
{
public:
    /// Must run before the QGuiApplication is created.
    static void prepareProcess();

    explicit Game(const Options &options);
    ~Game() override;

    core::Services &services();
    QQuickWindow &window();

    /// Null while the start scene shows.
    menu::MenuCanvasTransition *menu();

private:
    void openWindow();
    void unloadScene();
    void loadStartScene();
    void loadMainScene();

    std::unique_ptr<Runtime> m_runtime;
    std::unique_ptr<QQuickView> m_window;
    std::unique_ptr<core::Spalsh> m_startScene;
    std::unique_ptr<MainScene> m_mainScene;
};

} // namespace app
