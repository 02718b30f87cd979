#pragma once

#include <memory>

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace minigames {

/// The offline games: the ball shooter, rock-paper-scissors and the web-game box. Building this puts their
/// screens on the stage.
class Minigames
{
public:
    Minigames(core::Services &services, menu::MenuCanvasTransition &menu);
    ~Minigames();

private:
    struct Screens;
    std::unique_ptr<Screens> m_screens;
};

} // namespace minigames
