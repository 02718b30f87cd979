#pragma once

#include <QAbstractAnimation>

#include <functional>

namespace platform {

/// Drives an action game: 60 steps of its rules a second, in time with the frames that are drawn.
class FixedStep : public QAbstractAnimation
{
public:
    static constexpr int stepsPerSecond = 60;
    static constexpr double seconds = 1.0 / stepsPerSecond;

    /// `present` runs once after the steps of a frame.
    FixedStep(std::function<void()> step, std::function<void()> present);

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int milliseconds) override;
    void updateState(State now, State before) override;

private:
    std::function<void()> m_step;
    std::function<void()> m_present;
    qint64 m_steps = 0;
};

} // namespace platform
