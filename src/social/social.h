#pragma once

#include <memory>

namespace core {
class ProfileCards;
struct Services;
} // namespace core

namespace menu {
class MenuCanvasTransition;
}

namespace social {

/// Other players: their cards, friends, search and likes. Building this puts its screens on the stage.
class Social
{
public:
    Social(core::Services &services, menu::MenuCanvasTransition &menu);
    ~Social();

    core::ProfileCards &profileCards();

private:
    struct Screens;
    std::unique_ptr<Screens> m_screens;
};

} // namespace social
