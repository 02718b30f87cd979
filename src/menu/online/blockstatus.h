#pragma once

#include "platform/json.h"

namespace menu {

/// The server's word on whether the player may go online.
struct BlockStatus {
    enum class Verdict { Free, Expired, Blocked, Banned, Unclear };

    double remainingTime = 0; ///< In seconds.
    QString status;
    WIRE_RECORD(remainingTime, status)

    Verdict verdict() const;
    /// Rounded up, so that the server's block is over by the time the countdown is.
    std::chrono::seconds timeLeft() const;
    /// Whole seconds, as the countdown first shows them.
    std::chrono::seconds shownLeft() const;
};

/// "HH:MM:SS", without the whole days.
QString blockTimeText(int seconds);

} // namespace menu
