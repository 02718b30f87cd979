#include "menu/offers/offerpanel.h"

#include "menu/menucanvastransition.h"
#include "platform/content.h"
#include "platform/device/lifecycle.h"

namespace menu {

OfferPanel::OfferPanel(core::Services &services, MenuCanvasTransition &menu)
    : Controller(services, screens::offers, "Menu/offers/OfferView.qml"),
      m_menu(menu),
      m_pages(platform::loadContent<QList<OfferPage>>("texts/offer_pages.json"))
{
}

void OfferPanel::setPage(int index)
{
    const auto found = std::ranges::find(m_pages, index, &OfferPage::index);
    m_page = found == m_pages.end() ? OfferPage() : *found;
    emit pageChanged();
}

void OfferPanel::act()
{
    close();
    if (m_page.index == pages::leaveApp)
        m_services.lifecycle.quit();
}

} // namespace menu
