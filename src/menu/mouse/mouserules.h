#pragma once

#include <chrono>

namespace platform {
class Random;
}

namespace menu {

struct MouseReward {
    enum class Kind { Coins, Messages, Plus };

    Kind kind = Kind::Coins;
    int amount = 0;
};

/// The first mouse runs this long after the scene starts, and none after its first hour.
inline constexpr std::chrono::seconds firstMouseTime{5 * 60 + 1};
inline constexpr std::chrono::hours mouseSeason{1};

std::chrono::minutes drawMouseGap(platform::Random &random);
MouseReward drawMouseReward(platform::Random &random, bool vip, bool booster);

} // namespace menu
