#include "minigames/minigames.h"

namespace minigames {

struct Minigames::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;
};

Minigames::Minigames(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_screens(new Screens{services, menu})
{
}

Minigames::~Minigames() = default;

} // namespace minigames
