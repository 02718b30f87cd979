/*
 * Checks the outcome of all nine pairs of hands, the points a winning streak earns and the
 * messages a score is worth.
 */
#include "minigames/rps/rpsrules.h"

#include <gmock/gmock.h>

namespace minigames::rps {

TEST(RockPaperScissors, EachHandBeatsOneAndLosesToTheOther)
{
    const struct {
        Hand player, computer;
        Result result;
    } cases[] = {
        {Rock, Scissors, Win}, {Paper, Rock, Win},      {Scissors, Paper, Win},
        {Rock, Paper, Loss},   {Paper, Scissors, Loss}, {Scissors, Rock, Loss},
        {Rock, Rock, Draw},    {Paper, Paper, Draw},    {Scissors, Scissors, Draw},
    };
    for (const auto &[player, computer, result] : cases)
        EXPECT_EQ(judge(player, computer), result) << player << " " << computer;
}

TEST(RockPaperScissors, StreaksScoreUpToFourAndTenPointsMakeAMessage)
{
    int score = 0;
    // Before the five wins the streak is 0, 1, 2, 3 and 3, because it is capped at 3.
    for (int streak = 0, win = 0; win < 5; ++win, streak = std::min(streak + 1, 3))
        score += pointsAfter(streak);
    EXPECT_EQ(score, 1 + 2 + 3 + 4 + 4);
    // Only whole tens count: 69 gives 6, and 5 gives none.
    EXPECT_EQ(chatsFor(69), 6);
    EXPECT_EQ(chatsFor(71), 7);
    EXPECT_EQ(chatsFor(5), 0);
}

} // namespace minigames::rps
