/*
 * Sends a mouse across the screen at random intervals and pays the player who clicks it. A
 * coroutine started by the constructor waits, draws the next wait and launches a run, while a
 * click pays a reward and swaps the rest of the run for a short splat. Both the run and the splat
 * end through leaveAfter. The two paths share m_caught, which a new run clears and the first click
 * sets, so one mouse pays at most once.
 */
#include "menu/mouse/mousemanager.h"

#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/notices/credit.h"
#include "core/ports/missions.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/mouse/mouserules.h"
#include "menu/screenids.h"
#include "platform/random.h"
#include "platform/stage/stage.h"

using namespace std::chrono_literals;

namespace menu {

namespace {
constexpr std::array laneHeights{0.2, 0.35, 0.5, 0.65, 0.8};
constexpr auto splatTime = 900ms;
} // namespace

MouseManager::MouseManager(core::Services &services)
    : Controller(services, "mouseBonus", "Menu/mouse/MouseView.qml", platform::Layer::Banner)
{
    TimerMouse();
}

void MouseManager::onButtonClick()
{
    // The test for being shown comes first, so a click on a hidden mouse leaves m_caught alone.
    // The exchange reads and sets the flag in one step, which makes a second click during the
    // splat return before paying.
    if (!isShown() || std::exchange(m_caught, true))
        return;
    const bool vip = m_profile.TypeVip >= 1 && m_services.clock.isVip();
    pay(drawMouseReward(m_services.random, vip, m_profile.TypeBooster > 0));

    m_services.audio.PlaySoundEffect("mouse_catch");
    m_splatAngle = m_services.random.range(0, 180);
    emit changed();
    leaveAfter(splatTime);

    m_ports.missions->saveMission(core::MissionId::MouseCaught, 1);
    m_ports.scores->InsertLeaderboardMouse(1);
}

platform::Task<> MouseManager::TimerMouse()
{
    // `at` is the planned time of the run being waited for. With gaps of 5 minutes it goes 301 s,
    // 601 s and so on to 3301 s; the next, 3601 s, is past the hour and ends the loop. The new gap
    // has to be drawn inside the body, because the loop step adds it to `at`.
    for (std::chrono::seconds wait = firstMouseTime, at = wait; at < mouseSeason; at += wait) {
        co_await m_life.delay(wait);
        wait = drawMouseGap(m_services.random);
        CreatMouse();
    }
}

void MouseManager::CreatMouse()
{
    // A newcomer still choosing a name has no home screen to catch it on.
    if (m_stage.isShown(screens::onboarding))
        return;
    platform::Random &random = m_services.random;
    m_run = {random.value() < 0.5, random.pick(laneHeights), random.pick(laneHeights),
             int(random.between(1600, 3000))};
    // Without this reset, every mouse after a caught one would ignore clicks.
    m_caught = false;
    emit changed();
    show();
    m_services.audio.PlaySoundEffect("mouse_squeak");
    leaveAfter(platform::Duration(m_run.milliseconds));
}

void MouseManager::pay(const MouseReward &reward)
{
    if (reward.kind == MouseReward::Kind::Plus) {
        const int plus = m_ports.rewards->creditPlus(reward.amount);
        return core::tellCredited(m_services.toast, plus, " <color=#FFE000>%1</color>  پلاس گرفتی ");
    }

    const bool coins = reward.kind == MouseReward::Kind::Coins;
    core::creditAndTell(m_services.toast, coins ? m_profile.coin : m_profile.CountMassage, reward.amount,
                        coins ? " <color=#FFE000>%1</color>  سکه رایگان گرفتی "
                              : " <color=#FFE000>%1</color>  پیام رایگان گرفتی ");
    m_services.save.SetProfile();
    m_services.sync.SendRequestOnQuit();
}

void MouseManager::leaveAfter(platform::Duration delay)
{
    // The hide already pending has to go first. For a mouse caught 2900 ms into a 3000 ms run, it
    // would otherwise cut the 900 ms splat off after 100 ms.
    m_visit.cancel();
    m_visit.after(delay, [this] { hide(); });
}

} // namespace menu
