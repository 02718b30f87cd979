#pragma once

#include "core/clock/countdown.h"

namespace economy {

/// Counts down what is left of `wait` after `since`. True, with nothing counted, when the wait is over.
inline bool startWait(core::Countdown &countdown, std::chrono::seconds since, std::chrono::seconds wait)
{
    const auto left = std::clamp(wait - since, std::chrono::seconds(0), wait);
    if (left.count() == 0) {
        countdown.stop();
        return true;
    }
    countdown.start(left);
    return false;
}

} // namespace economy
