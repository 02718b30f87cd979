#pragma once

#include "platform/async/task.h"

#include <QTimer>

#include <chrono>
#include <map>

namespace platform {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// The game's time: every delay runs on it, so a test can move it forward instead of sleeping.
class Scheduler
{
public:
    enum class Pace { RealTime, Manual };

    explicit Scheduler(Pace pace = Pace::RealTime);

    Task<> delay(Duration duration);

    /// Time since the start, which never jumps.
    Duration elapsed() const;

    /// The device's clock.
    std::chrono::system_clock::time_point now() const
    {
        return std::chrono::system_clock::now() + m_advanced;
    }

    void advance(Duration duration);

    /// Held while a reply from the network is awaited. A test lets no time pass meanwhile.
    using Transfer = std::shared_ptr<void>;
    Transfer beginTransfer() const { return m_transfers; }
    bool hasTransfers() const { return m_transfers.use_count() > 1; }

private:
    void runDue();
    void arm();

    Pace m_pace;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    Duration m_advanced{};
    std::optional<Duration> m_firing;
    std::multimap<Duration, Promise<>> m_waiting;
    QTimer m_timer;
    Transfer m_transfers = std::make_shared<int>();
};

} // namespace platform
