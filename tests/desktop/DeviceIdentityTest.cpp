#include "hosts/desktop/DeviceIdentity.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>

using desktop::loadOrCreateDeviceId;
namespace fs = std::filesystem;

namespace {

struct DeviceIdentity : testing::Test {
    TemporaryFolder home;
    fs::path folder = home.path() / "not/yet/made";
    fs::path file = folder / "device-id";
};

TEST_F(DeviceIdentity, IsRandomKeptAndPrivate) {
    constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    const std::string id = loadOrCreateDeviceId(folder);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(fs::status(file).permissions(), kPrivate);
    EXPECT_NE(loadOrCreateDeviceId(home.path()), id);

    fs::permissions(file, fs::perms::all);
    EXPECT_EQ(loadOrCreateDeviceId(folder), id);
    EXPECT_EQ(fs::status(file).permissions(), kPrivate);
}

TEST_F(DeviceIdentity, GamesStartedTogetherAgreeOnOne) {
    std::vector<std::future<std::string>> games;
    for (int game = 0; game < 8; ++game)
        games.push_back(std::async(std::launch::async, loadOrCreateDeviceId, home.path()));
    for (auto& game : games) {
        const std::string id = game.get();
        EXPECT_EQ(id, loadOrCreateDeviceId(home.path()));
    }
}

TEST_F(DeviceIdentity, ADamagedFileIsReportedAndLeftAlone) {
    fs::create_directories(folder);
    std::ofstream(file) << "0123";
    EXPECT_THROW(loadOrCreateDeviceId(folder), std::runtime_error);
    EXPECT_EQ(fs::file_size(file), 4u);
}

} // namespace
