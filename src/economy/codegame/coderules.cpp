/*
 * Draws the secret code and marks guesses against it, keeping no state of its own.
 */
#include "economy/codegame/coderules.h"

#include "platform/random.h"

#include <algorithm>
#include <vector>

namespace economy::coderules {

Code GenerateUnique5DigitsArray(platform::Random &random)
{
    std::vector<int> pool{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Code code{};
    for (int i = 0; i < length; ++i) {
        // Index 0 holds the digit 0, so the first draw starts at index 1; erasing each drawn digit
        // rules out repeats.
        const int at = random.range(i == 0 ? 1 : 0, int(pool.size()));
        code[i] = pool[at];
        pool.erase(pool.begin() + at);
    }
    return code;
}

// Code 1 2 3 4 5 and guess 1 5 6 7 8 give Right, Elsewhere and three times Absent.
Marks judge(const Code &code, const Code &guess)
{
    Marks marks{};
    for (int j = 0; j < length; ++j) {
        if (guess[j] == code[j])
            marks[j] = Mark::Right;
        else
            marks[j] = std::ranges::count(code, guess[j]) > 0 ? Mark::Elsewhere : Mark::Absent;
    }
    return marks;
}

} // namespace economy::coderules
