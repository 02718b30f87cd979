#include "minigames/minigames.h"

#include "minigames/rps/gamecontrollerpaper.h"
#include "minigames/webgames/canvaswebview.h"
#include "minigames/webgames/onlinehtmlgame.h"

namespace minigames {

struct Minigames::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;

    GameControllerpaper rockPaperScissors{services};
    CanvasWebView webGamePanel{services};
    onlineHtmlGame webGames{services, webGamePanel};
};

Minigames::Minigames(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_screens(new Screens{services, menu})
{
}

Minigames::~Minigames() = default;

} // namespace minigames
