/*
 * Shows one page of the offer and help panel at a time and carries out the action that page names.
 * The pages are loaded once, in the constructor; setPage selects one, and act turns its action
 * text into a quit, a purchase, a screen or a place reached by leaving the missions. The panel
 * also owns the phone verification and closes when that reports success.
 */
#include "menu/offers/offerpanel.h"

#include "core/ports/products.h"
#include "menu/menucanvastransition.h"
#include "menu/phone/phoneverification.h"
#include "platform/content.h"
#include "platform/device/lifecycle.h"
#include "platform/stage/stage.h"

namespace menu {

namespace {

/// The actions that open a screen over whatever is shown.
const QHash<QString, const char *> screenActions{
    {"vip", screens::vip},           {"profile", screens::ownProfile},
    {"settings", screens::settings}, {"scratch", screens::scratchGame},
    {"colour", screens::colorGame},  {"spinner", screens::spinnerGame},
    {"code", screens::codeGame},
};

} // namespace

OfferPanel::OfferPanel(core::Services &services, MenuCanvasTransition &menu)
    : Controller(services, screens::offers, "Menu/offers/OfferView.qml"),
      m_menu(menu),
      m_pages(platform::loadContent<QList<OfferPage>>("texts/offer_pages.json")),
      m_phone(std::make_unique<PhoneVerification>(services))
{
    connect(m_phone.get(), &PhoneVerification::verified, this, &OfferPanel::close);
}

// Defined here because unique_ptr needs the complete PhoneVerification to delete it, and the
// header only declares that class.
OfferPanel::~OfferPanel() = default;

int OfferPanel::price() const
{
    return m_page.action == "product" ? m_ports.products->product(m_page.product).price : 0;
}

void OfferPanel::setPage(int index)
{
    // Looks for the page's own index, not its position in the list, so the numbering may have
    // gaps. An unknown index gives an empty page, whose price is 0.
    const auto found = std::ranges::find(m_pages, index, &OfferPage::index);
    m_page = found == m_pages.end() ? OfferPage() : *found;
    emit pageChanged();
}

void OfferPanel::act()
{
    const QString action = m_page.action;
    // Closing has to come before the action, since "chat" may bring this same panel back with the
    // phone page, which a later close would shut.
    close();
    if (action == "quit")
        m_services.lifecycle.quit();
    else if (action == "product")
        m_ports.products->ProductPurchase(m_page.product);
    else if (action == "missions")
        m_menu.OpenMissionCanvas(0);
    else if (screenActions.contains(action))
        m_menu.open(screenActions[action]);
    else if (action != "close")
        leaveMissionsFor(action);
}

void OfferPanel::leaveMissionsFor(const QString &place)
{
    // Unlike the entries of screenActions, which open over the missions, these places replace
    // them.
    m_stage.close(screens::missions);
    if (place == "chat")
        m_menu.Openpanle_ChatChoose();
    else if (place == "party")
        m_menu.OpenChooseQuestionCanvas();
    else if (place == "bottleChoice")
        m_menu.open(screens::bottleChoice);
    else if (place == "axe")
        m_menu.open(screens::axeGame);
    else if (place == "tournament")
        m_menu.gate.OpenTurnoment();
}

} // namespace menu
