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

/// What `total` can still take before it passes the largest int.
constexpr int roomIn(int total)
{
    return int(INT_MAX - std::max(0LL, (long long)total));
}

/// Whether `amount` more fits in `total`. What would not fit is refused whole, and costs nothing.
constexpr bool fits(int total, long long amount)
{
    return amount <= 0 || total + amount <= INT_MAX;
}

/// Adds to `total` what of `amount` still fits, and returns that: the amount to show as credited.
constexpr int credit(int &total, long long amount)
{
    const int credited = int(std::clamp<long long>(amount, 0, roomIn(total)));
    total += credited;
    return credited;
}

} // namespace wire
