#pragma once

#include <memory>

namespace core {
class BottleInventory;
struct Services;
} // namespace core

namespace menu {
class MenuCanvasTransition;
}

namespace tournaments {

/// The daily competitions and the leaderboards. Building this puts their screens on the stage.
class Tournaments
{
public:
    Tournaments(core::Services &services, menu::MenuCanvasTransition &menu, core::BottleInventory &inventory);
    ~Tournaments();

private:
    struct Screens;
    std::unique_ptr<Screens> m_screens;
};

} // namespace tournaments
