/*
 * Runs a wheel that must make a drawn number of turns within a few swipes. swipe measures a
 * gesture and starts spin, which moves the wheel frame by frame and adds its turns to sumdoor.
 * endSpin then decides between a win, an advert for one more swipe, and waiting for the next
 * swipe. maxdor holds the swipes left.
 */
#include "economy/spinnergame/spinnergame.h"

#include "core/ports/adverts.h"
#include "core/ports/missions.h"
#include "menu/menucanvastransition.h"
#include "platform/random.h"

#include <cmath>

using namespace std::chrono_literals;

namespace economy {

SpinnerGame::SpinnerGame(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::spinnerGame, "Economy/spinnergame/SpinnerView.qml"),
      m_menu(menu),
      m_spin(services.scheduler)
{
}

void SpinnerGame::onShown()
{
    m_menu.CloseActivityUser();
    maxdor = swipes;
    sumdoor = 0;
    isspinnergame = true;
    // A goal of 50 to 69 turns, added up over all swipes of the visit.
    randomnumberwin = m_services.random.range(50, 70);
    m_hintShown = true;
    m_advertOffered = false;
    m_won = false;
    emit changed();
}

void SpinnerGame::swipe(double dx, double canvasWidth)
{
    if (!isspinnergame || m_won || canvasWidth <= 0)
        return;
    // Scaled to a fixed screen width, so a swipe across half the canvas counts the same at every
    // size. One that yields no spin costs nothing.
    const auto measured = spinrules::spinOf(dx * spinrules::screenWidth / canvasWidth);
    if (!measured)
        return;
    // The last swipe blocks further ones at once, while its own spin still runs to its end.
    if (--maxdor <= 0)
        isspinnergame = false;
    emit changed();
    // A new swipe replaces the spin, whose end is then never reached.
    m_spin.cancel();
    // Goes on from the angle where the replaced spin stopped, and the turns that one had counted
    // remain.
    spin(*measured);
}

platform::Task<> SpinnerGame::spin(spinrules::Spin spin)
{
    const double from = m_angle;
    spinrules::TurnCounter counter(from);
    const platform::Duration start = m_services.scheduler.elapsed();
    for (double t = 0; t < 1;) {
        co_await m_spin.delay(frame);
        // Progress follows the clock and not the number of frames, so slow frames do not lengthen
        // a spin: 1500 ms into 3 seconds is 0.5. The cap makes the last step land exactly on the
        // full angle.
        t = std::min(1.0, double((m_services.scheduler.elapsed() - start).count()) / (spin.seconds * 1000));
        m_angle = from + spin.degrees * spinrules::easeOutExpo(t);
        emit turned();
        if (counter.step(m_angle)) {
            ++sumdoor;
            emit changed();
        }
    }
    endSpin();
}

void SpinnerGame::endSpin()
{
    m_angle = std::nearbyint(m_angle);
    emit turned();
    // Tested before the swipes left, so that reaching the goal with the last swipe still wins.
    if (sumdoor >= randomnumberwin) {
        m_won = true;
        isspinnergame = false;
        emit changed();
        m_ports.missions->saveMission(core::MissionId::SpinnerGame, 1);
        m_visit.after(1s, [this] { closepanelSpinner(); });
    } else if (maxdor <= 0) {
        m_hintShown = false;
        m_advertOffered = true;
        emit changed();
    }
}

void SpinnerGame::click_spinner_video()
{
    if (!m_advertOffered)
        return;
    m_ports.adverts->ShowRewardedAd(core::RewardedKind::SpinnerGame, [this] { getRewradSpinnerGame(); });
}

void SpinnerGame::getRewradSpinnerGame()
{
    // A payout after closing, or a second one for the same offer, is ignored.
    if (!isShown() || !m_advertOffered)
        return;
    isspinnergame = true;
    m_hintShown = true;
    m_advertOffered = false;
    // Only one swipe is added; the goal and the turns made so far are kept.
    maxdor = 1;
    emit changed();
}

void SpinnerGame::closepanelSpinner()
{
    isspinnergame = false;
    // Stops the spin before its end, so that a closed wheel cannot still win.
    m_spin.cancel();
    close();
}

} // namespace economy
