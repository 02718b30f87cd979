/*
 * Turns stored start times into countdowns for the wheel, the booster and the double offer, and
 * into the days left of the VIP plan. Each countdown gets its full length less the time since its
 * start, so it carries on after the game was closed. When the booster or the offer runs out, that
 * is written to the profile and saved.
 */
#include "menu/progression/progression.h"

#include "core/clock/serverclock.h"
#include "core/notices/toastcanvas.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"

using namespace std::chrono_literals;
using core::Countdown;

namespace menu {

namespace {

constexpr auto wheelCooldown = 12h;
constexpr auto doubleOfferLength = 6h;

} // namespace

Progression::Progression(core::Services &services, MenuCanvasTransition &menu)
    : m_services(services),
      m_menu(menu),
      m_state(services.save.gameData),
      m_wheel(services.scheduler, Countdown::Shows::AfterThisSecond),
      m_booster(services.scheduler, Countdown::Shows::AfterThisSecond),
      m_doubleOffer(services.scheduler, Countdown::Shows::AfterThisSecond),
      m_life(services.scheduler)
{
    // The wheel has nothing to store at its end: isSpin() follows from the countdown, and QML only
    // has to read it again.
    connect(&m_wheel, &Countdown::finished, this, &Progression::wheelChanged);
    connect(&m_booster, &Countdown::finished, this, &Progression::endBooster);
    connect(&m_doubleOffer, &Countdown::finished, this, &Progression::endDoubleOffer);
}

void Progression::start()
{
    startTimerSpin();
    startTimer2rewrad();
    startTimerBooster();
    // Reads TypeVip, so it has to run before the plan is cleared below.
    countVipDays();
    if (!m_services.clock.isVip()) {
        m_state.Profile.TypeVip = 0;
        m_services.save.SetProfile();
    }
}

void Progression::startTimerSpin()
{
    if (m_state.TimeSpinner.isNull())
        m_state.TimeSpinner = wire::resetTime;
    if (m_wheel.isRunning())
        return;
    m_started = true;
    // With a spin 5 hours ago, 12h less 5h leaves 7h to wait.
    m_wheel.start(wheelCooldown - m_services.clock.since(m_state.TimeSpinner));
    emit wheelChanged();
}

void Progression::startTimerBooster()
{
    // A text of two characters or fewer cannot hold a time, so it is replaced before it is
    // measured from.
    if (m_state.TimeBooster.size() <= 2)
        m_state.TimeBooster = wire::resetTime;
    m_booster.stop();
    // TypeBooster is the length in hours: 3 with one hour gone leaves 2h. At 0, as endBooster()
    // sets it, the countdown stays stopped.
    if (const std::chrono::hours length(m_state.Profile.TypeBooster); length > 0h)
        m_booster.start(length - m_services.clock.since(m_state.TimeBooster));
}

void Progression::startTimer2rewrad()
{
    // Stopped first, so that no old countdown runs on when the profile no longer has this offer.
    m_doubleOffer.stop();
    if (m_state.Profile.Type_off_package == doublingOffer)
        m_doubleOffer.start(doubleOfferLength - m_services.clock.since(m_state.TimeRewardSpinner));
}

void Progression::startVip(int typeVip)
{
    m_state.Profile.TypeVip = typeVip;
    m_state.TimeVip = m_services.clock.NowTimeOrDevice();
    m_services.save.SetProfile();
    // InsetVip() gets no arguments; by now the plan's type and start are in the profile and saved.
    m_menu.entitlements.InsetVip();
    const wire::Time start = m_services.clock.parse(m_state.TimeVip);
    // The start also stands in for the present time, so the whole length of the plan is counted.
    m_services.clock.setDaysLeftVip(GetRemainingVipDays(start, vipMonths(typeVip), start));
}

void Progression::onSpinnerButton()
{
    if (isSpin())
        m_menu.open(screens::prizeWheel);
}

void Progression::massageRewrad()
{
    m_services.toast.positive("تو زمان باقی مونده هر پکیج رو بخری 2 برابر جایزه بردی!", 2900ms);
    // The store opens 400 ms before the toast's 2900 ms are over.
    m_life.after(2500ms, [this] { m_menu.OpenStore(); });
}

void Progression::countVipDays()
{
    core::ServerClock &clock = m_services.clock;
    clock.setDaysLeftVip(
        GetRemainingVipDays(clock.parse(m_state.TimeVip), vipMonths(m_state.Profile.TypeVip), clock.now()));
}

void Progression::endBooster()
{
    m_state.Profile.TypeBooster = 0;
    m_state.TimeBooster = wire::resetTime;
    m_services.save.SetProfile();
}

void Progression::endDoubleOffer()
{
    m_state.Profile.Type_off_package = 0;
    m_services.save.SetProfile();
}

} // namespace menu
