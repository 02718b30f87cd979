/*
 * Loads the server's adverts and drops those that are switched off or already opened. An opened
 * advert is remembered as a preference under its id, which DataAds() reads back at the next load.
 */
#include "menu/adverts/houseadverts.h"

#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/services.h"
#include "platform/device/preferences.h"

namespace menu {

namespace {

struct AdsEntry {
    QList<Ads> ads;
    WIRE_RECORD(ads)
};

/// The id comes from the server, so it must not be able to name another preference.
QString preferenceKey(const Ads &advert)
{
    return "advert/" + advert.id;
}

} // namespace

HouseAdverts::HouseAdverts(core::Services &services) : m_services(services), m_loading(services.scheduler) {}

platform::Task<> HouseAdverts::DataAds()
{
    // Gives up an earlier load first, so that two of them cannot both fill the list.
    m_loading.cancel();
    AdsList.clear();
    const core::Reply reply = co_await m_loading(
        m_services.api.Post(core::readExtraInfo(core::globalProfileId, "ads").attempts(3)));
    // A reply that holds no readable entry leaves the list empty.
    AdsList = core::entryOf<AdsEntry>(reply).value_or(AdsEntry()).ads;
    AdsList.removeIf([this](const Ads &advert) {
        return advert.show != 1 || m_services.preferences.text(preferenceKey(advert)) == "1";
    });
}

void HouseAdverts::markOpened(const Ads &advert)
{
    // The list in memory stays as it is; the advert drops out when DataAds() next filters. The
    // value must match the one compared there.
    m_services.preferences.setText(preferenceKey(advert), "1");
}

} // namespace menu
