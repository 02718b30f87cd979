#pragma once

#include <array>

namespace wire {

/// The plus for places 1 to 3 of a daily board. The server pays no more than this.
inline constexpr std::array podiumPrizes{200, 150, 100};

} // namespace wire
