#pragma once

#include "platform/async/scheduler.h"
#include "wire/json.h"

#include <QUrl>

namespace platform {

/// Waits 1 s, and twice as long before each further attempt.
struct RetryPolicy {
    int attempts = 0;

    /// Nothing when it is time to give up.
    std::optional<Duration> NextRetryDelay(int attemptsMade) const
    {
        return attemptsMade < attempts ? std::optional<Duration>(1s * (1 << attemptsMade)) : std::nullopt;
    }
};

enum class HubTransports {
    Negotiated, ///< WebSockets, or long polling where they do not get through.
    WebSocketsWithoutNegotiation,
    LongPolling,
};

struct HubOptions {
    QUrl url; ///< https, or http within this machine.
    QString accessToken;
    HubTransports transports = HubTransports::Negotiated;
    RetryPolicy retry;

    /// The longest silence of the hub, in real time; and, in game time, the longest wait for an answer.
    Duration serverTimeout = 30s;
    /// In real time.
    Duration keepAlive = 15s;
};

struct HubResult {
    wire::Json value;
    QString error;
    /// The hub answered, and said no; otherwise the answer never came.
    bool refused = false;

    explicit operator bool() const { return error.isEmpty(); }
};

/// Reads the arguments of a call from the hub, on the worker thread, and yields what the main thread is
/// to do, if anything.
using HubAction = std::function<void()>;
using HubHandler = std::function<HubAction(const wire::Json &arguments)>;
using HubHandlers = std::map<std::string, HubHandler>;

} // namespace platform
