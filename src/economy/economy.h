#pragma once

#include <memory>

namespace core {
struct Ports;
struct Services;
} // namespace core

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// Earning and spending: rewards, products, adverts, missions and scores. Building this puts its screens on
/// the stage.
class Economy
{
public:
    Economy(core::Services &services, menu::MenuCanvasTransition &menu);
    ~Economy();

    /// Fills in the ports that this feature serves.
    void serve(core::Ports &ports);

private:
    struct Screens;
    std::unique_ptr<Screens> m_screens;
};

} // namespace economy
