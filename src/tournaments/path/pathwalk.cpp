/*
 * Moves the two walkers to a stop one after the other, with sounds, and reports the end through
 * ended.
 */
#include "tournaments/path/pathwalk.h"

#include "core/services.h"
#include "core/sound/audiomanager.h"

using namespace std::chrono_literals;

namespace tournaments {

namespace {

constexpr auto hopTime = 400ms;
constexpr auto pauseBetweenHops = 150ms;
constexpr auto restAtStop = 800ms;

} // namespace

PathWalk::PathWalk(core::Services &services) : m_services(services), m_steps(services.scheduler) {}

void PathWalk::standAt(int stop)
{
    // Cancelled first, so that a walk in progress cannot move the walkers again after they are
    // placed.
    cancel();
    m_isWalking = false;
    m_loweredStop = 0;
    // Announced by itself, so that the view does not animate the move.
    emit changed();
    m_stops.fill(stop);
    emit changed();
}

platform::Task<> PathWalk::walkTo(int stop)
{
    // Stays set after the walk, until standAt clears it. With two walkers, ended comes after 400 +
    // 150 + 400 + 800 = 1750 ms.
    m_isWalking = true;
    emit changed();
    for (int walker = 0; walker < m_stops.size(); ++walker) {
        if (walker > 0)
            co_await m_steps.delay(pauseBetweenHops);
        m_stops[walker] = stop;
        emit changed();
        co_await m_steps.delay(hopTime);
        m_services.audio.PlaySoundEffect("pop");
    }
    // The first stop never gives way.
    if (stop > 1) {
        m_loweredStop = stop;
        m_services.audio.PlaySoundEffect("board_step");
        emit changed();
    }
    co_await m_steps.delay(restAtStop);
    emit ended();
}

} // namespace tournaments
