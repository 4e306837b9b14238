#include "support/Program.h"
#include "hosts/desktop/DeviceIdentity.h"
#include "support/ScriptedPeer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <future>

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

namespace {

struct DesktopProgram : testing::Test {
    // Starts the real program far from its assets, with an environment that holds nothing of the user's.
    Program start(const Words& options,
                  const Words& environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}) {
        Words words{"--chdir=/", "--ignore-environment", "HOME=" + home.path().string()};
        words.insert(words.end(), environment.begin(), environment.end());
        words.push_back(GAME_PROGRAM);
        words.insert(words.end(), options.begin(), options.end());
        return Program("/usr/bin/env", words);
    }

    TemporaryFolder home;
};

TEST_F(DesktopProgram, SignsInWithItsIdentityAndEndsCleanlyOnCtrlC) {
    std::promise<std::string> identity;
    ScriptedPeer server;
    server.on<CLoginRequest>([&](const CLoginRequest& request) { identity.set_value(request.userimei()); });

    const auto data = home.path() / "data";
    Program game = start({"--server", "127.0.0.1:" + std::to_string(server.port()), "--data-dir", data});
    auto signIn = identity.get_future();
    ASSERT_EQ(signIn.wait_for(120s), std::future_status::ready);
    EXPECT_EQ(signIn.get(), desktop::loadOrCreateDeviceId(data));

    EXPECT_EQ(game.finish(SIGINT), 0);
    EXPECT_THAT(game.readAll(), testing::Not(HasSubstr("E/engine")));
    EXPECT_FALSE(std::filesystem::exists(home.path() / ".local/share/doudizhu"));
}

TEST_F(DesktopProgram, ABadOptionGetsOneLineAndStatus2) {
    const Words cases[] = {{"--server", "example.com"},
                           {"--server", "1.2.3.4:"},
                           {"--server", "1.2.3.4:0"},
                           {"--server", "1.2.3.4:65536"},
                           {"--server", "1.2.3.4:80x"},
                           {"--server", "two\nlines"},
                           {"--server"},
                           {"--data-dir", "/dev/null/folder"},
                           {"--data-dir", ""},
                           {"--scene", "hallscene"},
                           {"--no-such-option"}};
    for (const Words& options : cases) {
        SCOPED_TRACE(options.back());
        Program game = start(options);
        EXPECT_THAT(game.readLine(), testing::AllOf(StartsWith("doudizhu: "), HasSubstr(options.front())));
        EXPECT_EQ(game.readLine(), "");
        EXPECT_EQ(game.finish(), 2);
    }
}

TEST_F(DesktopProgram, AnUnknownSceneListsTheKnownOnes) {
    Program game = start({"--scene", "Nowhere"});
    EXPECT_THAT(game.readAll(), testing::ContainsRegex("LogoScene .*RoomScene .*HelpScene"));
}

TEST_F(DesktopProgram, DamagedAccountsAreReportedAndLeftAlone) {
    const std::string rubbish(4096, '?');
    std::ofstream(home.path() / "accounts.db") << rubbish;

    Program game = start({"--data-dir", home.path()});
    EXPECT_THAT(game.readLine(), StartsWith("doudizhu: cannot keep the accounts in " + home.path().string()));
    EXPECT_EQ(game.finish(), 1);
    EXPECT_EQ(std::filesystem::file_size(home.path() / "accounts.db"), rubbish.size());
}

TEST_F(DesktopProgram, HelpNeedsNoDisplayButPlayingDoes) {
    Program help = start({"--help"}, {});
    EXPECT_THAT(help.readAll(), HasSubstr("--server ADDRESS[:PORT]"));
    EXPECT_EQ(help.finish(), 0);

    Program game = start({}, {"SDL_VIDEODRIVER=x11"});
    EXPECT_THAT(game.readAll(), HasSubstr("no display"));
    EXPECT_EQ(game.finish(), 1);
}

} // namespace
