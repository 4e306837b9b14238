/*
 * Runs the built game as a separate process and judges it from outside, by its output, its exit
 * status and the files it leaves. The fixture's start() wraps the program in env, so that a test
 * decides the whole environment, and home stands in for the user's home folder. Expected failures
 * print one line that starts with the program's name, then end with status 2 for a bad option or 1
 * for a folder, accounts file or display that cannot be used.
 */
#include "support/Program.h"
#include "hosts/desktop/DeviceIdentity.h"
#include "support/ScriptedPeer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <future>
#include <map>

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

namespace {

struct DesktopProgram : testing::Test {
    // Starts the real program far from its assets, with an environment that holds nothing of the user's.
    Program start(const Words& options,
                  const Words& environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}) {
        // The order matters to env: its own options come first, then the assignments, then the
        // program, and what follows the program is passed on to it.
        Words words{"--chdir=/", "--ignore-environment", "HOME=" + home.path().string()};
        words.insert(words.end(), environment.begin(), environment.end());
        words.push_back(GAME_PROGRAM);
        words.insert(words.end(), options.begin(), options.end());
        return Program("/usr/bin/env", words);
    }

    TemporaryFolder home;
};

TEST_F(DesktopProgram, SignsInWithItsIdentityAndEndsCleanlyOnCtrlC) {
    // Declared before the server, so that it is destroyed after the server whose handler refers to
    // it.
    std::promise<std::string> identity;
    ScriptedPeer server;
    server.on<CLoginRequest>([&](const CLoginRequest& request) { identity.set_value(request.userimei()); });

    const auto data = home.path() / "data";
    Program game = start({"--server", "127.0.0.1:" + std::to_string(server.port()), "--data-dir", data});
    auto signIn = identity.get_future();
    // An assertion, since get() on the next line would block for ever if no sign-in came.
    ASSERT_EQ(signIn.wait_for(120s), std::future_status::ready);
    // Reads the id the game has stored; had it stored none, this call would make a new random one
    // and the two would differ.
    EXPECT_EQ(signIn.get(), desktop::loadOrCreateDeviceId(data));

    EXPECT_EQ(game.finish(SIGINT), 0);
    EXPECT_THAT(game.readAll(), testing::Not(HasSubstr("E/engine")));
    // With --data-dir given, the default folder below HOME must not be made as well.
    EXPECT_FALSE(std::filesystem::exists(home.path() / ".local/share/doudizhu"));
}

TEST_F(DesktopProgram, ABadOptionGetsOneLineAndStatus2) {
    // Ports run from 1 to 65535, so 0 and 65536 lie just outside. The value with a line break must
    // not split the message in two, and "hallscene" shows that the case of a scene's name counts.
    const Words cases[] = {{"--server", "example.com"},
                           {"--server", "1.2.3.4:"},
                           {"--server", "1.2.3.4:0"},
                           {"--server", "1.2.3.4:65536"},
                           {"--server", "1.2.3.4:80x"},
                           {"--server", "two\nlines"},
                           {"--server"},
                           {"--data-dir", ""},
                           {"--scene", "hallscene"},
                           {"--no-such-option"}};
    for (const Words& options : cases) {
        SCOPED_TRACE(options.back());
        Program game = start(options);
        EXPECT_THAT(game.readLine(), testing::AllOf(StartsWith("doudizhu: "), HasSubstr(options.front())));
        // A line is read with its line break, so an empty string means the output has ended, not
        // that a blank line came.
        EXPECT_EQ(game.readLine(), "");
        EXPECT_EQ(game.finish(), 2);
    }
}

TEST_F(DesktopProgram, AnUnknownSceneListsTheKnownOnes) {
    Program game = start({"--scene", "Nowhere"});
    EXPECT_THAT(game.readAll(), testing::ContainsRegex("LogoScene .*RoomScene .*HelpScene"));
}

TEST_F(DesktopProgram, DamagedAccountsAreReportedAndLeftAlone) {
    // The stream below is a temporary that closes at the end of its statement, so all 4096 bytes
    // are on disk before the game starts.
    const std::string rubbish(4096, '?');
    std::ofstream(home.path() / "accounts.db") << rubbish;

    Program game = start({"--data-dir", home.path()});
    EXPECT_THAT(game.readLine(), StartsWith("doudizhu: cannot keep the accounts in " + home.path().string()));
    EXPECT_EQ(game.finish(), 1);
    EXPECT_EQ(std::filesystem::file_size(home.path() / "accounts.db"), rubbish.size());
}

// Everything in the folder, and the mode of each.
std::map<std::string, std::filesystem::perms> contentOf(const std::filesystem::path& folder) {
    // Contents and sizes are not recorded: comparing two of these maps shows entries that came,
    // went or changed mode, but not a file rewritten in place.
    std::map<std::string, std::filesystem::perms> content;
    // The iterator does not descend into linked folders, and symlink_status describes a link
    // itself, so a link to nowhere is listed like the rest.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        content[entry.path().lexically_relative(folder)] = entry.symlink_status().permissions();
    return content;
}

TEST_F(DesktopProgram, ADataFolderThatCannotBeKeptGetsOneLineAndStatus1BeforeAnythingStarts) {
    const auto file = home.path() / "file";
    std::ofstream(file) << "not a folder";
    const auto linked = home.path() / "linked";
    std::filesystem::create_directory(linked);
    std::filesystem::create_symlink(file, linked / "device-id");
    // The data folder is in turn a file, a path below a file, the default place under an
    // XDG_DATA_HOME that is a file, and a real folder whose device-id is a link. Some lines stop
    // before the reason that follows, hence the match on the start alone.
    const struct {
        Words options;
        std::string environment;
        std::string line;
    } cases[] = {
        {{"--data-dir", file},
         "",
         "cannot keep the game's files in " + file.string() + ": it is not a folder"},
        {{"--data-dir", file / "data"}, "", "cannot keep the game's files in " + (file / "data").string()},
        {{},
         "XDG_DATA_HOME=" + file.string(),
         "cannot keep the game's files in " + file.string() + "/doudizhu"},
        {{"--data-dir", linked}, "", (linked / "device-id").string() + " is a symbolic link"},
    };
    // Taken once all the obstacles are in place; each case must leave exactly this, so no case can
    // disturb the next.
    const auto before = contentOf(home.path());
    for (const auto& [options, environment, line] : cases) {
        SCOPED_TRACE(line);
        Words variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
        if (!environment.empty())
            variables.push_back(environment);
        Program game = start(options, variables);
        EXPECT_THAT(game.readLine(), StartsWith("doudizhu: " + line));
        EXPECT_EQ(game.readLine(), "");
        EXPECT_EQ(game.finish(), 1);
        EXPECT_EQ(contentOf(home.path()), before);
    }
}

// A read-only mount stops the superuser too, which a folder's mode does not. It takes a mount namespace of
// its own, which some machines do not allow.
TEST_F(DesktopProgram, AReadOnlyDataFolderGetsOneLineAndStatus1) {
    // Being mapped to root in a user namespace of its own lets an ordinary user mount there.
    const Words isolated{"--user", "--map-root-user", "--mount"};
    Words trial = isolated;
    trial.push_back("true");
    if (Program("/usr/bin/unshare", trial).finish() != 0)
        GTEST_SKIP() << "no mount namespace can be made here";

    const auto data = home.path() / "data";
    std::filesystem::create_directory(data);
    // A well-formed id with the right mode leaves nothing to create or repair, so the refusal
    // comes from the read-only mount alone.
    const std::string id(32, '5');
    std::ofstream(data / "device-id") << id << '\n';
    std::filesystem::permissions(data / "device-id",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto before = contentOf(home.path());

    // The game behind a read-only view of the folder, once with the practice server and once with another.
    for (const Words& server : {Words{}, Words{"--server", "127.0.0.1:1"}}) {
        Words words = isolated;
        // The first word after the script becomes $0, here the data folder, and the rest become
        // "$@", the game's command line. The && keeps the game from running on a writable folder
        // if the mount fails, and exec puts the game in the shell's place, so its exit status is
        // the one seen.
        words.insert(words.end(), {"sh", "-c", R"(mount --bind -o ro "$0" "$0" && exec "$@")", data,
                                   "/usr/bin/env", "--chdir=/", "--ignore-environment",
                                   "HOME=" + home.path().string(), "SDL_VIDEODRIVER=offscreen",
                                   "SDL_AUDIODRIVER=dummy", GAME_PROGRAM, "--data-dir", data});
        words.insert(words.end(), server.begin(), server.end());
        Program game("/usr/bin/unshare", words);
        EXPECT_EQ(game.readLine(),
                  "doudizhu: cannot keep the game's files in " + data.string() + ": Read-only file system\n");
        EXPECT_EQ(game.readLine(), "");
        EXPECT_EQ(game.finish(), 1);
        EXPECT_EQ(contentOf(home.path()), before);
    }
}

TEST_F(DesktopProgram, HelpNeedsNoDisplayButPlayingDoes) {
    Program help = start({"--help"}, {});
    EXPECT_THAT(help.readAll(), HasSubstr("--server ADDRESS[:PORT]"));
    EXPECT_EQ(help.finish(), 0);

    // The environment starts empty, so x11 is asked for with no DISPLAY to connect to.
    Program game = start({}, {"SDL_VIDEODRIVER=x11"});
    EXPECT_THAT(game.readAll(), HasSubstr("no display"));
    EXPECT_EQ(game.finish(), 1);
}

} // namespace
