/*
 * Turns the running time of the animation into whole steps of the rules, then presents once if at
 * least one was due.
 */
#include "platform/async/fixedstep.h"

namespace platform {

FixedStep::FixedStep(std::function<void()> step, std::function<void()> present)
    : m_step(std::move(step)), m_present(std::move(present))
{
}

void FixedStep::updateCurrentTime(int milliseconds)
{
    // After a stall the game slows down rather than jumps.
    constexpr int maxStepsPerFrame = 6;
    const qint64 due = qint64(milliseconds) * stepsPerSecond / 1000;
    if (due <= m_steps)
        return;

    const qint64 steps = std::min<qint64>(due - m_steps, maxStepsPerFrame);
    // Steps over the limit are forgotten, not owed: after a stall of 1000 ms from the start 60 are
    // due, 6 run and the count still goes to 60.
    m_steps = due;
    for (qint64 i = 0; i < steps && state() == Running; ++i)
        m_step();
    m_present();
}

void FixedStep::updateState(State, State before)
{
    if (before == Stopped)
        m_steps = 0;
}

} // namespace platform
