#include "platform/random.h"

#include <gmock/gmock.h>

#include <map>

namespace platform {

namespace {

// A shuffle that swaps each place with any place, not only the later ones, favours some orders.
TEST(Random, ShufflesIntoEveryOrderAlike)
{
    Random random(7);
    std::map<std::vector<int>, int> seen;
    constexpr int runs = 6000;
    for (int run = 0; run < runs; ++run) {
        std::vector<int> list{1, 2, 3};
        random.shuffle(list);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto &[order, count] : seen)
        EXPECT_NEAR(count, runs / 6, runs / 60) << ::testing::PrintToString(order);

    QList<int> empty;
    random.shuffle(empty);
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace

} // namespace platform
