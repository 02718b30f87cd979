/*
 * Credits coins and plus at once and then plays a popup for each reward in turn. A grant joins
 * m_waiting, showNext opens it, showcoin offers the amount after a short delay, and closePanel
 * starts Animate, which collects it and moves on to the next. m_phase keeps these stages apart,
 * and the balances are already saved before a popup opens, so nothing is lost if it never
 * finishes.
 */
#include "economy/rewards/coinmanager.h"

#include "core/account/profilesync.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/sound/audiomanager.h"
#include "menu/menucanvastransition.h"
#include "menu/progression/experience.h"
#include "wire/capped.h"

using namespace std::chrono_literals;

namespace economy {

namespace {

constexpr auto amountDelay = 400ms;
constexpr int maxParticles = 12;
constexpr auto particleGap = 55ms;
constexpr auto flightTime = 550ms;
/// For the counter to reach the balance.
constexpr auto lingerTime = 550ms;

} // namespace

CoinManager::CoinManager(core::Services &services, const menu::MenuCanvasTransition &menu,
                         menu::Experience &experience)
    : Controller(services, "panel_popupcoin", "Economy/rewards/RewardView.qml", platform::Layer::Reward),
      m_experience(experience),
      m_outbox(services)
{
    connect(&menu, &menu::MenuCanvasTransition::started, this, [this] { m_outbox.sendLeftovers(); });
}

void CoinManager::grantCoins(int count)
{
    const int before = m_profile.coin;
    // A count of zero or less is still shown, but changes no balance.
    if (count <= 0)
        return enqueue({false, count, before});
    const int credited = wire::credit(m_profile.coin, count);
    m_services.save.Save();
    m_services.sync.SendRequestOnQuit();
    enqueueCredited({false, credited, before});
}

void CoinManager::grantPlus(int count)
{
    const int before = m_services.server.Plus;
    if (count <= 0)
        return enqueue({true, count, before});
    // The outbox writes the save file itself when something was credited, so only the zero case
    // has to save here.
    const int credited = m_outbox.IncreasePluse(count);
    // The claim's mark is saved even when no plus was.
    if (credited == 0)
        m_services.save.Save();
    enqueueCredited({true, credited, before});
}

void CoinManager::enqueueCredited(const Reward &reward)
{
    if (reward.amount == 0)
        return m_services.toast.negative(core::messages::noRoom);
    enqueue(reward);
}

void CoinManager::setXP(int count)
{
    m_experience.setXP(count);
}

void CoinManager::closePanel()
{
    // Only the Offered phase reacts, so a second tap cannot start a second Animate for the same
    // reward.
    if (m_phase == Offered)
        Animate();
}

void CoinManager::enqueue(const Reward &reward)
{
    m_waiting.append(reward);
    // While a popup is open the reward just waits; the end of Animate fetches it.
    if (!isShown())
        showNext();
}

void CoinManager::showNext()
{
    m_shown = m_waiting.takeFirst();
    m_value = m_shown.balanceBefore;
    m_phase = Opening;
    emit changed();
    show();
    m_visit.after(amountDelay, [this] { showcoin(); });
}

void CoinManager::showcoin()
{
    m_services.audio.PlaySoundEffect("reward");
    m_phase = Offered;
    emit changed();
    emit amountShown();
}

platform::Task<> CoinManager::Animate()
{
    m_phase = Collected;
    emit changed();
    // An amount of 5 launches 5 particles and 500 launches 12; zero or less still launches one.
    for (int index = 0; index < std::clamp(amount(), 1, maxParticles); ++index) {
        emit particleLaunched(index, int(flightTime.count()));
        m_visit.after(flightTime, [this] { anyPFinished(); });
        co_await m_visit.delay(particleGap);
    }
    // Outlasts the flight of the last particle. The counter is then set outright, because 12
    // particles raise it by only 12 of a reward of 500.
    co_await m_visit.delay(flightTime);
    m_value = m_shown.balanceAfter();
    emit changed();

    co_await m_visit.delay(lingerTime);
    hide();
    if (!m_waiting.isEmpty())
        showNext();
}

void CoinManager::anyPFinished()
{
    m_services.audio.PlaySoundEffect("coin");
    // The cap matters for a reward of zero or less, whose single particle must not raise the
    // counter.
    m_value = std::min(wire::cappedSum(m_value, 1), m_shown.balanceAfter());
    emit changed();
}

bool CoinManager::onBack()
{
    closePanel();
    return true;
}

} // namespace economy
