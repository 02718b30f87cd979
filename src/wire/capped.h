#pragma once

#include <algorithm>
#include <climits>

namespace wire {

/// A score or count stops at the largest int, as the server's do, rather than wrapping round to negative.
constexpr int capped(long long value)
{
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

/// `total` and `amount` together, held within an int.
constexpr int cappedSum(int total, long long amount)
{
    return capped(total + amount);
}

} // namespace wire
