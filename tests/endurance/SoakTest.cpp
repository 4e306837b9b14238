/*
 * Plays whole games at one table after another and checks that nothing piles up. Two warm-up
 * tables come first, then the counts of nodes, objects, threads, descriptors and heap bytes are
 * taken as the baseline. After every further table the counts must match it, or for threads not
 * exceed it, while the heap is compared once, at the end, with some slack. The census of objects
 * by class serves only to explain a failure.
 */
#include "WholeGame.h"
#include "engine/core/ObjectCensus.h"
#include "engine/graphics/SpriteFrame.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <set>

using namespace support::buttons;

// The sanitizers bring an allocator of their own, and this with it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr unsigned kWarmUpGames = 10;
constexpr unsigned kGamesAtOneTable = 5;
// What the last few messages and the caches of pictures and glyphs may differ by.
constexpr std::size_t kHeapSlack = std::size_t{256} * 1024;

// Reading /proc/self/fd opens a descriptor that is counted too, but in the baseline and the later
// counts alike, so comparing them still holds.
std::ptrdiff_t entriesOf(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

std::size_t heapBytes() {
    // A weak symbol that nothing defines has a null address, so this asks whether a sanitizer is
    // linked in.
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks.
    return heap.uordblks + heap.hblkhd;
}

// The classes whose count of live objects differs, with both counts.
std::string changesBetween(const std::map<std::string, std::size_t>& before,
                           const std::map<std::string, std::size_t>& after) {
    std::string changes;
    auto count = [](const auto& census, const std::string& name) {
        const auto found = census.find(name);
        return found == census.end() ? 0 : found->second;
    };
    std::set<std::string> names;
    for (const auto* census : {&before, &after})
        for (const auto& [name, _] : *census)
            names.insert(name);
    for (const std::string& name : names)
        if (count(before, name) != count(after, name))
            changes += name + " " + std::to_string(count(before, name)) + " → " +
                       std::to_string(count(after, name)) + ", ";
    return changes.empty() ? "no class changed" : changes;
}

class Soak : public testing::Test, protected WholeGame {
protected:
    Soak() : WholeGame(1, 1'000'000) {}

    void playGame(bool wantsLandlord) {
        ASSERT_TRUE(liveUntil([this] { return player.canPress(kReady); }));
        player.press(kReady);
        // The condition also does the playing: each time it is asked it presses an offered bid or
        // follows the prompt, and it holds once the result shows.
        ASSERT_TRUE(liveUntil([&] {
            for (const std::string_view bid :
                 {wantsLandlord ? kCall : kNoCall, wantsLandlord ? kGrab : kNoGrab})
                if (player.canPress(bid))
                    player.press(bid);
            if (player.isOwnTurn())
                player.followPrompt();
            return player.seesResult();
        }));
        ASSERT_EQ(player.result().totals.at(0), std::to_string(server.coins(game.host().deviceId).value()));
        player.closeResult();
    }

    // From the hall and back to it.
    void playAtOneTable() {
        game.enterRoom(0);
        for (unsigned played = 0; played < kGamesAtOneTable; ++played)
            ASSERT_NO_FATAL_FAILURE(playGame(played % 2 == 0));
        game.pressBack();
        game.settleOn(SceneNames::kHall);
        game.takeLog();
        game.takeSounds();
    }
};

// SOAK_GAMES asks for a longer run.
TEST_F(Soak, GameAfterGameUsesNothingUp) {
    game.reachHall(server.port());
    for (unsigned played = 0; played < kWarmUpGames; played += kGamesAtOneTable)
        ASSERT_NO_FATAL_FAILURE(playAtOneTable());
    engine::trackNewObjects();
    // Replaced after every table, unlike the baselines below, so a failure names the classes that
    // changed since the last table only.
    auto census = engine::liveNewObjects();
    const std::size_t nodes = game.liveNodes();
    const std::size_t objects = game.liveObjects();
    const std::size_t heap = heapBytes();
    const auto threads = entriesOf("/proc/self/task");
    const auto descriptors = entriesOf("/proc/self/fd");
    const auto sheets = engine::SpriteFrameCache::shared().sheetNames();
    const auto textures = engine::TextureCache::shared().names();

    // With the default of 30 games, tables start at 10, 15, 20 and 25. A number that is not a
    // multiple of five is rounded up to a whole table, and 10 or fewer leaves only the heap to
    // check.
    for (unsigned played = kWarmUpGames; played < setting("SOAK_GAMES", 30); played += kGamesAtOneTable) {
        SCOPED_TRACE(played);
        ASSERT_NO_FATAL_FAILURE(playAtOneTable());
        ASSERT_EQ(game.liveNodes(), nodes);
        ASSERT_EQ(entriesOf("/proc/self/fd"), descriptors);
        // A send worker may still be on its way out, and the request that it sends is held until its
        // completion has run on the engine's thread.
        ASSERT_TRUE(game.waitUntil([&] { return entriesOf("/proc/self/task") <= threads; }));
        ASSERT_TRUE(game.waitUntil([&] { return game.liveObjects() == objects; }))
            << game.liveObjects() << " objects where there were " << objects << "; since the last table "
            << changesBetween(census, engine::liveNewObjects()) << "; sheets "
            << testing::PrintToString(engine::SpriteFrameCache::shared().sheetNames()) << " were "
            << testing::PrintToString(sheets) << "; textures "
            << testing::PrintToString(engine::TextureCache::shared().names()) << " were "
            << testing::PrintToString(textures);
        census = engine::liveNewObjects();
    }
    std::cout << "heap after the warm-up: " << heap << " bytes; at the end: " << heapBytes() << '\n';
    // Adding the slack on this side, rather than subtracting the baseline on the other, keeps the
    // unsigned numbers from wrapping when the heap has shrunk.
    EXPECT_LT(heapBytes(), heap + kHeapSlack);
}

} // namespace
