/*
 * Lets one seeded monkey after another loose on the game until the budget of events is spent or a
 * check fails, then requires that the coverage of all runs together names the hall, a room and a
 * recovery.
 */
#include "Monkey.h"

#include <gmock/gmock.h>

namespace {

constexpr unsigned kLongestRun = 2000;

// MONKEY_SEED and MONKEY_EVENTS ask for other or longer runs.
TEST(MonkeyTest, NothingAPersonDoesBreaksTheGame) {
    unsigned seed = setting("MONKEY_SEED", 1);
    for (unsigned left = setting("MONKEY_EVENTS", 20'000); left > 0 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        {
            Monkey monkey(seed);
            left -= monkey.runWild(std::min(left, kLongestRun));
            monkey.recover();
        }
        // The braces end the monkey's life first, so a node still counted here has outlived it.
        EXPECT_EQ(engine::Node::liveCount(), 0u);
    }

    std::cout << "up to seed " << seed - 1 << ": " << testing::PrintToString(Monkey::coverage) << '\n';
    for (const char* place : {"HallScene", "RoomScene", "recovered"})
        EXPECT_TRUE(Monkey::coverage.contains(place)) << place;
}

} // namespace
