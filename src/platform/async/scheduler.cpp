/*
 * Keeps waiting delays sorted by the time they are due and resolves them in that order. Each new
 * delay arms one timer for the earliest entry, and runDue() arms it again after taking what has
 * come due. In the manual pace the timer stays off and only advance() moves time.
 */
#include "platform/async/scheduler.h"

namespace platform {

Scheduler::Scheduler(Pace pace) : m_pace(pace)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout([this] { runDue(); });
}

Task<> Scheduler::delay(Duration duration)
{
    // A delay begun by another counts from when that one was due, so a chain of them does not drift.
    const auto entry = m_waiting.emplace(m_firing.value_or(elapsed()) + duration, Promise<>());
    arm();
    return entry->second.task();
}

Duration Scheduler::elapsed() const
{
    if (m_pace == Pace::Manual)
        return m_firing.value_or(m_advanced);
    return m_advanced + std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - m_start);
}

void Scheduler::advance(Duration duration)
{
    m_advanced += duration;
    runDue();
}

void Scheduler::runDue()
{
    const Duration until = elapsed();
    while (!m_waiting.empty() && m_waiting.begin()->first <= until) {
        // Taken out before it is resolved, since the resumed code may add delays to the map.
        const auto due = m_waiting.extract(m_waiting.begin());
        m_firing = due.key();
        due.mapped().resolve();
    }
    m_firing.reset();
    arm();
}

void Scheduler::arm()
{
    // An overdue entry gives 0 ms. A wait beyond 24 h wakes early, finds nothing due and is armed
    // again.
    if (m_pace == Pace::RealTime && !m_waiting.empty())
        m_timer.start(std::clamp<Duration>(m_waiting.begin()->first - elapsed(), 0ms, 24h));
}

} // namespace platform
