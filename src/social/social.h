#pragma once

#include <memory>

namespace core {
class BottleInventory;
struct Ports;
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

    /// Fills in the ports that this feature serves.
    void serve(core::Ports &ports);

private:
    struct Screens;
    std::unique_ptr<Screens> m_screens;
};

} // namespace social
