#pragma once

#include <algorithm>
#include <climits>

namespace wire {

/// A score or count stops at the largest int, as the server's do, rather than wrapping round to negative.
constexpr int capped(long long value)
{
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace wire
