/*
 * Checks how a data folder keeps its device id: 32 hex digits in a file that its owner alone may
 * read and write. The tests call loadOrCreateDeviceId on real folders below a temporary home, then
 * look at what it left on disk. Damaged contents, a pipe and a symbolic link must each end in a
 * std::runtime_error.
 */
#include "hosts/desktop/DeviceIdentity.h"
#include "hosts/desktop/DataFolder.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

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
    desktop::prepareDataFolder(folder);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    const std::string id = loadOrCreateDeviceId(folder);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(fs::status(file).permissions(), kPrivate);
    // Another folder gets another id, so the value cannot be derived from the machine or the user.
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
        // Each id is compared with a fresh read of the stored one, so all eight must equal the
        // file's and hence each other.
        const std::string id = game.get();
        EXPECT_EQ(id, loadOrCreateDeviceId(home.path()));
    }
}

TEST_F(DeviceIdentity, ADamagedFileIsReportedAndLeftAlone) {
    fs::create_directories(folder);
    std::ofstream(file) << "0123";
    EXPECT_THROW(loadOrCreateDeviceId(folder), std::runtime_error);
    EXPECT_EQ(fs::file_size(file), 4u);

    fs::remove(file);
    // Opening a pipe to read normally blocks until a writer comes, so a plain open would hang
    // here.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_THROW(loadOrCreateDeviceId(folder), std::runtime_error) << "without waiting for a writer";
}

TEST_F(DeviceIdentity, ALinkIsRefusedAndWhatItPointsToIsLeftAlone) {
    const fs::path elsewhere = home.path() / "elsewhere";
    const std::string id(32, 'a');
    std::ofstream(elsewhere) << id << '\n';
    // Mode 0744 differs from the 0600 a load sets, so a change made through the link would show.
    fs::permissions(elsewhere, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    const fs::perms before = fs::status(elsewhere).permissions();
    fs::create_directories(folder);

    // The first target holds a valid id, so the link alone is the reason to refuse; the second
    // would come into being if a new id were written through the link.
    for (const fs::path& target : {elsewhere, home.path() / "missing"}) {
        SCOPED_TRACE(target);
        fs::remove(file);
        fs::create_symlink(target, file);
        try {
            loadOrCreateDeviceId(folder);
            ADD_FAILURE() << "the link was followed";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("device-id is a symbolic link"));
        }
        EXPECT_TRUE(fs::is_symlink(file));
    }
    EXPECT_EQ(fs::status(elsewhere).permissions(), before);
    EXPECT_FALSE(fs::exists(home.path() / "missing"));
}

} // namespace
