#pragma once

#include "wire/timetext.h"

#include <atomic>

namespace server {

/// The server's time. Every rule reads it here, so a test can move it forward.
class Clock
{
public:
    std::chrono::system_clock::time_point now() const
    {
        return std::chrono::system_clock::now() + m_ahead.load();
    }

    /// Seconds since 1970, as the database keeps times.
    std::int64_t seconds() const { return std::chrono::system_clock::to_time_t(now()); }

    wire::Time localTime() const { return wire::localTime(now()); }

    void advance(std::chrono::milliseconds duration) { m_ahead = m_ahead.load() + duration; }

private:
    std::atomic<std::chrono::milliseconds> m_ahead{};
};

} // namespace server
