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
    std::chrono::seconds timeLeft() const;
};

/// "HH:MM:SS", without the whole days.
QString blockTimeText(int seconds);

} // namespace menu
