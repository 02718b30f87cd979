#pragma once

#include "wire/timetext.h"

namespace tournaments {

/// The server time that each daily game read when it was last opened. Its scores and its board go by it.
struct BoardDates {
    std::optional<wire::Time> tournament;
    std::optional<wire::Time> axe;
};

} // namespace tournaments
