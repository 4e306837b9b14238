/*
 * Plays the real program through its window, from a new player's guide to a deal and out again,
 * then opens the accounts it left to see what leaving cost. The steps build on each other, so each
 * is an assertion that ends the test.
 */
#include "hosts/desktop/DeviceIdentity.h"
#include "practice_server/PracticeServer.h"
#include "support/WindowPlayer.h"

#include <gmock/gmock.h>

namespace {

TEST(RealWindow, ANewPlayerGoesFromTheGuideToADealAndQuits) {
    const TemporaryFolder data;
    const support::VirtualScreen screen;
    const support::WindowPlayer player(screen);
    Program game = screen.start(GAME_PROGRAM, {"--data-dir", data.path()});

    ASSERT_TRUE(player.readGuide());
    ASSERT_TRUE(player.enterFirstRoom());
    ASSERT_TRUE(player.getReadyAndBeDealt());
    ASSERT_TRUE(player.leaveTable());
    ASSERT_TRUE(player.quitFromHall());
    const std::string output = game.readAll();
    EXPECT_EQ(game.finish(), 0) << output;
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("E/engine")));

    // Leaving a running game has its price, and the next start finds it paid.
    const practice::Config accounts{.dataDir = data.path()};
    // The accounts are opened after the game has ended; the id in the folder names the player.
    const auto coins = practice::PracticeServer(accounts).coins(desktop::loadOrCreateDeviceId(data.path()));
    EXPECT_THAT(coins, testing::Optional(testing::Lt(accounts.startingCoins)));
}

} // namespace
