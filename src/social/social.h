#pragma once

#include <memory>

namespace core {
class BottleInventory;
class ClanRoom;
class ProfileCards;
struct Services;
} // namespace core

namespace menu {
class MenuCanvasTransition;
}

namespace social {

/// Other players and clans: cards, friends, search, likes, clans and their pets. Building this puts its
/// screens on the stage.
class Social
{
public:
    Social(core::Services &services, menu::MenuCanvasTransition &menu, core::BottleInventory &inventory);
    ~Social();

    core::ProfileCards &profileCards();
    core::ClanRoom &clanRoom();

private:
    struct Screens;
    std::unique_ptr<Screens> m_screens;
};

} // namespace social
