#pragma once

#include "wire/json.h"

namespace wire {

/// As `parse`, but a bare word such as True, or an id without quotes, is read as text.
/// Game and server both read envelopes with this, so that they cannot disagree on what one says.
std::optional<Json> parseLenient(std::string_view text);

} // namespace wire
