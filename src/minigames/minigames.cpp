/*
 * Builds the screens of the offline games as members of one hidden struct, so that they are
 * created and destroyed together.
 */
#include "minigames/minigames.h"

#include "minigames/rps/gamecontrollerpaper.h"
#include "minigames/shooter/characterscroller.h"
#include "minigames/shooter/shooterstate.h"
#include "minigames/shooter/uimanager.h"
#include "minigames/shooter/upgradecontroller.h"
#include "minigames/webgames/canvaswebview.h"
#include "minigames/webgames/onlinehtmlgame.h"

namespace minigames {

// The order of the members matters: webGamePanel and shooter are passed to the screens below them
// and must be built before and destroyed after those.
struct Minigames::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;

    GameControllerpaper rockPaperScissors{services};
    CanvasWebView webGamePanel{services};
    onlineHtmlGame webGames{services, webGamePanel};
    ShooterState shooter{services};
    UIManagerDrenvo shooterGame{services, shooter};
    UpgradeController shooterUpgrade{services, shooter};
    CharacterScroller shooterCharacters{services, shooter};
};

Minigames::Minigames(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_screens(new Screens{services, menu})
{
}

// Defined here, where Screens is complete, because unique_ptr needs the full type to delete it.
Minigames::~Minigames() = default;

} // namespace minigames
