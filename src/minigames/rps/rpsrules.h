#pragma once

namespace minigames::rps {

enum Hand { Rock, Paper, Scissors };
/// In the order of the status notes.
enum Result { Draw, Win, Loss };

Result judge(int player, int computer);

/// Points of a win after `streak` wins, which is capped at 3: 1, 2, 3, then 4.
inline int pointsAfter(int streak)
{
    return streak + 1;
}

/// The chat messages that a final score brings.
inline int chatsFor(int score)
{
    return score / 10;
}

} // namespace minigames::rps
