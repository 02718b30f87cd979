/*
 * Builds the home screen and all that belongs to it in one hidden structure, so that users of the
 * header need none of these types.
 */
#include "menu/home/home.h"

#include "menu/choices/choicepanel.h"
#include "menu/greeting/greeting.h"
#include "menu/help/faqcontroller.h"
#include "menu/help/infopanel.h"
#include "menu/home/panelids.h"
#include "menu/home/playgamecanvas.h"
#include "menu/mouse/mousemanager.h"
#include "menu/phone/phonekeypad.h"

namespace menu {

// Members are built from top to bottom and destroyed in reverse. The doors must precede the home
// screen, and that must precede the choice panels, since each keeps a reference to the former.
struct Home::Screens {
    core::Services &services;
    MenuCanvasTransition &menu;

    Doors doors{services, menu};
    PlayGameCanvas home{services, menu, doors};
    ChoicePanel bottleChoice{services, screens::bottleChoice, "Menu/choices/BottleChoiceView.qml", home};
    ChoicePanel chatChoice{services, screens::chatChoice, "Menu/choices/ChatChoiceView.qml", home};
    ChoicePanel boardChoice{services, screens::boardChoice, "Menu/choices/BoardChoiceView.qml", home};
    FAQcontroller faq{services};
    InfoPanel information{services};
    PhoneKeypad keypad{services};
    MouseManager mouse{services};
    Greeting greeting{services, menu};
};

// The braces fill only the two references; every other member builds itself from them.
Home::Home(core::Services &services, MenuCanvasTransition &menu) : m_screens(new Screens{services, menu}) {}

// Defined here because unique_ptr needs the complete type to delete it.
Home::~Home() = default;

} // namespace menu
