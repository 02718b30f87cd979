#pragma once

#include <memory>

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace profile {

/// The player's own profile. Building this puts its screens on the stage.
class Profiles
{
public:
    Profiles(core::Services &services, menu::MenuCanvasTransition &menu);
    ~Profiles();

private:
    struct Screens;
    std::unique_ptr<Screens> m_screens;
};

} // namespace profile
