#pragma once

#include "platform/async/scope.h"

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace social {

/// Turns the player's like of another player over. Its mission counts also when the screen has closed since.
class LikeToggle
{
public:
    LikeToggle(core::Services &services, menu::MenuCanvasTransition &menu);

    /// Says whether the player now likes them to whatever shows it. Nothing when it did not change.
    platform::Task<> toggle(int profileId);

private:
    core::Services &m_services;
    menu::MenuCanvasTransition &m_menu;
    platform::Scope m_life;
};

} // namespace social
