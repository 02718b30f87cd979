/*
 * Stores the player's purchases as extra info under the profile's id, one title for each kind, and
 * reads three of them back. The Inset and Insert methods pass JSON to write, which does not wait
 * for the reply. GetdataHamiAdsSticker reads through readType, merges the answers into the shared
 * profile and saves it. The VIP entry is only written here.
 */
#include "core/account/entitlements.h"

#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/services.h"
#include "core/state/savesystem.h"

using namespace std::chrono_literals;
using platform::toJsonText;

namespace core {

namespace {

// Writing and reading share these titles, so changing one cuts off the entries already stored
// under it.
constexpr char vipTitle[] = "Vip";
constexpr char supporterTitle[] = "Hami";
constexpr char advertsTitle[] = "Ads";
constexpr char stickerTitle[] = "Sticker";
constexpr int attempts = 3;

struct VipInfoBody {
    int type = 0;
    QString time;
    WIRE_RECORD(type, time)
};

struct ExtraInfoTypeBody {
    int type = 0;
    WIRE_RECORD(type)
};

int GetExtraInfoType(const Reply &reply)
{
    // A reply without a readable entry counts as type 0, which the merge treats as not unlocked.
    return entryOf<ExtraInfoTypeBody>(reply).value_or(ExtraInfoTypeBody()).type;
}

} // namespace

Entitlements::Entitlements(Services &services)
    : m_services(services), m_profile(services.save.profile), m_reading(services.scheduler)
{
}

void Entitlements::InsetVip()
{
    if (m_profile.TypeVip != 0)
        write(vipTitle, toJsonText(VipInfoBody{m_profile.TypeVip, m_services.save.gameData.TimeVip}));
}

void Entitlements::InsetHami()
{
    if (m_profile.Donate != 0)
        write(supporterTitle, toJsonText(ExtraInfoTypeBody{m_profile.Donate}));
}

void Entitlements::InsetremoveAds()
{
    if (m_profile.RemoveAds)
        write(advertsTitle, toJsonText(ExtraInfoTypeBody{1}));
}

void Entitlements::InsertSticker()
{
    if (m_profile.Sticker)
        write(stickerTitle, toJsonText(ExtraInfoTypeBody{1}));
}

platform::Task<> Entitlements::GetdataHamiAdsSticker()
{
    // A new call abandons the one still waiting or reading, so the two never merge side by side.
    m_reading.cancel();
    co_await m_reading.delay(2s);
    const int tier = co_await m_reading(readType(supporterTitle));
    const int adverts = co_await m_reading(readType(advertsTitle));
    const int sticker = co_await m_reading(readType(stickerTitle));

    // Merged only after all three reads, so a cancelled run changes nothing. The higher tier wins:
    // 2 here and 1 on the server stays 2, and a failed read, being 0, takes nothing away.
    m_profile.Donate = std::max(m_profile.Donate, tier);
    m_profile.RemoveAds |= adverts > 0;
    m_profile.Sticker |= sticker > 0;
    m_services.save.SetProfile();
}

void Entitlements::write(const QString &title, const QString &json)
{
    m_services.api.Post(writeExtraInfo(m_profile.profileId, title, json).attempts(attempts));
}

// Takes the title by value because the coroutine keeps its own copy across the wait, where a
// reference could dangle.
platform::Task<int> Entitlements::readType(QString title)
{
    const Reply reply =
        co_await m_reading(m_services.api.Post(readExtraInfo(m_profile.profileId, title).attempts(attempts)));
    co_return GetExtraInfoType(reply);
}

} // namespace core
