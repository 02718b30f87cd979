#include "minigames/minigames.h"

#include "minigames/shooter/characterscroller.h"
#include "minigames/shooter/shooterstate.h"
#include "minigames/shooter/uimanager.h"
#include "minigames/shooter/upgradecontroller.h"

namespace minigames {

struct Minigames::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;

    ShooterState shooter{services};
    UIManagerDrenvo shooterGame{services, shooter};
    UpgradeController shooterUpgrade{services, shooter};
    CharacterScroller shooterCharacters{services, shooter};
};

Minigames::Minigames(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_screens(new Screens{services, menu})
{
}

Minigames::~Minigames() = default;

} // namespace minigames
