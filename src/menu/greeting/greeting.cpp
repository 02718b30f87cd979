/*
 * Chooses the one panel that greets a returning player. The menu's clockReady signal starts it, a
 * shared flag keeps it from repeating, and openPanel() then takes the first choice that applies.
 */
#include "menu/greeting/greeting.h"

#include "core/clock/serverclock.h"
#include "core/rest/apimanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/random.h"

using namespace std::chrono_literals;

namespace menu {

namespace {
constexpr int firstGreetedVisit = 3;
constexpr double rareDraw = 0.9;
constexpr int topSupporterTier = 3;
} // namespace

bool isCalendarDue(const core::DataKeeper &state, const core::ServerClock &clock)
{
    // Daily counts from 1, so day 3 reads entry 2. A day outside the list reads as already
    // received, and so is not due.
    return clock.since(state.TimeDaily) >= 24h && !state.shop.ReciveDaily.value(state.shop.Daily - 1, true);
}

Greeting::Greeting(core::Services &services, MenuCanvasTransition &menu) : m_services(services), m_menu(menu)
{
    connect(&menu, &MenuCanvasTransition::clockReady, this, &Greeting::Activityreward);
}

void Greeting::Activityreward()
{
    const core::Profile &profile = m_services.save.profile;
    if (!profile.TutorialNew || profile.CountEnter < firstGreetedVisit)
        return;
    // Reads and clears the flag in one step. The tests above come first, so a visit that is too
    // early does not use it up.
    if (std::exchange(m_services.api.showdata, false))
        openPanel();
}

void Greeting::openPanel()
{
    const core::Profile &profile = m_services.save.profile;
    const bool vip = m_services.clock.isVip();
    // A new draw at each call, true about once in ten for an even draw between 0 and 1. It stands
    // first in the conditions below, so a draw is spent even when the offer does not apply to the
    // player.
    const auto rarely = [this] { return m_services.random.value() > rareDraw; };

    if (isCalendarDue(m_services.save.gameData, m_services.clock))
        return m_menu.open(screens::calendar);
    if (m_menu.progression.isSpin())
        return m_menu.progression.onSpinnerButton();
    if (rarely() && !vip)
        return m_menu.open(screens::vip);
    if (rarely() && profile.Donate == 0)
        return m_menu.open(screens::supporter);
    if (rarely() && !profile.RemoveAds && !vip)
        return m_menu.OpenActivityUser(pages::removeAdverts);
    if (rarely())
        return m_menu.OpenMissionCanvas(0);

    // The last offer sells the top supporter tier.
    const int lastOffer = pages::lastVipOffer - (profile.Donate == topSupporterTier ? 1 : 0);
    m_menu.OpenActivityUser(m_services.random.range(pages::firstVipOffer, lastOffer + 1));
}

} // namespace menu
