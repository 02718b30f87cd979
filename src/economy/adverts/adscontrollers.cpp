#include "economy/adverts/adscontrollers.h"

#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "platform/device/links.h"
#include "platform/net/pictures.h"
#include "platform/random.h"

namespace economy {

namespace {

// The numbers under which an advert's pictures are kept.
constexpr int iconNumber = 1;
constexpr int bannerNumber = 2;

QString storeLink(const QString &link)
{
    return link.size() > 5 ? link : QString();
}

} // namespace

adsControllers::adsControllers(core::Services &services, menu::HouseAdverts &adverts)
    : Controller(services, "houseAdvert", "Economy/adverts/HouseAdvertView.qml", platform::Layer::Advert),
      m_adverts(adverts)
{
}

void adsControllers::showAny()
{
    // Ends the downloads for the advert before.
    hide();
    initAsync(m_services.random.pick(m_adverts.AdsList));
    show();
}

QString adsControllers::cafebazaar() const
{
    return storeLink(m_advert.cafebazaar);
}

QString adsControllers::myket() const
{
    return storeLink(m_advert.myket);
}

void adsControllers::openlink(const QString &link)
{
    // Only a link that opened has been seen; a refused one shows again.
    if (!platform::OpenUrl(link))
        return m_services.toast.negative(core::messages::linkRefused);
    m_adverts.markOpened(m_advert);
}

platform::Task<> adsControllers::initAsync(menu::Ads advert)
{
    m_advert = advert;
    m_icon = m_banner = QImage();
    emit changed();

    platform::Pictures &pictures = m_services.pictures;
    m_icon = co_await m_visit(pictures.DownloadImage2(advert.icon, advert.id, iconNumber));
    m_banner = co_await m_visit(pictures.DownloadImage2(advert.banner, advert.id, bannerNumber));
    emit changed();
}

bool adsControllers::onBack()
{
    close();
    return true;
}

} // namespace economy
