#pragma once

#include <memory>

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace partygame {

/// Truth or dare around one phone. Building this puts its screens on the stage.
class PartyGame
{
public:
    PartyGame(core::Services &services, menu::MenuCanvasTransition &menu);
    ~PartyGame();

private:
    struct Screens;
    std::unique_ptr<Screens> m_screens;
};

} // namespace partygame
