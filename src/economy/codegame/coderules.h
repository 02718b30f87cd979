#pragma once

#include <array>

namespace platform {
class Random;
}

namespace economy::coderules {

inline constexpr int length = 5;
using Code = std::array<int, length>;

/// Right digit in the right place, in the code elsewhere, or not in it.
enum class Mark { Empty, Right, Elsewhere, Absent };
using Marks = std::array<Mark, length>;

/// Five different digits, the first never 0.
Code GenerateUnique5DigitsArray(platform::Random &random);

Marks judge(const Code &code, const Code &guess);

} // namespace economy::coderules
