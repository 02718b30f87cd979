#include "menu/home/playgamecanvas.h"

#include "menu/menucanvastransition.h"

namespace menu {

PlayGameCanvas::PlayGameCanvas(core::Services &services, MenuCanvasTransition &menu)
    : Controller(services, screens::home, "Menu/home/HomeView.qml"), m_menu(menu)
{
}

void PlayGameCanvas::onStartButton()
{
    m_menu.OpenChooseQuestionCanvas();
}

} // namespace menu
