/*
 * Counts down in a coroutine that emits changed for each value and finished after zero. From 2
 * seconds, the listeners see 2, 1 and 0.
 */
#include "core/clock/countdown.h"

using namespace std::chrono_literals;

namespace core {

platform::Task<> Countdown::start(std::chrono::seconds left)
{
    m_ticking.cancel();
    // Each start and stop raises the number, by which the loop notices that a listener has
    // replaced it.
    const int run = ++m_run;
    // A negative wait becomes 0 and finishes at once.
    m_left = int(std::clamp<qint64>(left.count(), 0, std::numeric_limits<int>::max()));
    for (;; --m_left) {
        emit changed();
        // A listener may have stopped or restarted the count.
        if (run != m_run)
            co_return;
        if (m_left == 0)
            break;
        co_await m_ticking.delay(1s);
    }
    emit finished();
}

void Countdown::stop()
{
    m_ticking.cancel();
    ++m_run;
    m_left = 0;
    emit changed();
}

int Countdown::seconds() const
{
    // Shows one less while running, so the last second already reads 0.
    return m_shows == Shows::AfterThisSecond && m_left > 0 ? m_left - 1 : m_left;
}

QString Countdown::text() const
{
    return clockText(seconds());
}

QString clockText(int seconds)
{
    // 3661 seconds give "01:01:01", and 360000 give "100:00:00".
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace core
