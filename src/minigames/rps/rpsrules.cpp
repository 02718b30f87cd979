#include "minigames/rps/rpsrules.h"

namespace minigames::rps {

Result judge(int player, int computer)
{
    if (player == computer)
        return Draw;
    // Each hand beats the one before it: paper rock, scissors paper, rock scissors.
    return (player + 2) % 3 == computer ? Win : Loss;
}

} // namespace minigames::rps
