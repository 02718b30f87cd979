#pragma once

#include "wire/record.h"

namespace wire {

/// In a local server's data directory: the text messages that it would have sent, one JSON line each.
inline constexpr char outboxFileName[] = "outbox.jsonl";

struct TextMessage {
    std::string to;
    std::string text;
    WIRE_RECORD(to, text)
};

} // namespace wire
