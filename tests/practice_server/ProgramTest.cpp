#include "support/ServerProgram.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

using namespace testing;

namespace {

TEST(ProgramTest, SaysWhyItCannotStart) {
    const TemporaryFolder folder;
    const std::string data = folder.path();
    const ServerProgram running({"--port", "0", "--data-dir", data});
    const std::string takenPort = std::to_string(running.port());
    std::ofstream(data + "/file") << "not a folder";
    std::filesystem::create_directory(data + "/damaged");
    std::ofstream(data + "/damaged/accounts.db") << "not a database";

    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--port", takenPort, "--data-dir", data}, "cannot listen on 127.0.0.1 port " + takenPort},
        {{"--listen", "nowhere", "--data-dir", data}, "cannot listen on nowhere"},
        {{"--port", "0", "--data-dir", data + "/file/below"}, "cannot keep the accounts in " + data},
        {{"--port", "0", "--data-dir", data + "/damaged"}, "not a database"},
        {{"--port", "70000", "--data-dir", data}, "--port"},
    };
    for (const auto& [arguments, reason] : cases) {
        ServerProgram program(arguments);
        ASSERT_THAT(program.firstLine(), HasSubstr(reason));
        EXPECT_GT(program.finish(), 0);
    }
}

TEST(ProgramTest, EveryResultShownSurvivesAKill) {
    const TemporaryFolder folder;
    const std::vector<std::string> arguments{"--port", "0", "--data-dir", folder.path(), "--think-ms", "0"};
    ServerProgram killed(arguments);
    SocketPlayer player(killed.port());
    player.signIn("phone");
    player.enter(0);
    player.playGame();
    killed.finish(SIGKILL);

    ServerProgram restarted(arguments);
    const auto record = SocketPlayer(restarted.port()).signIn("phone").userinfo();
    EXPECT_EQ(static_cast<int>(record.ibean()), player.table.coins[player.table.seat]);
    EXPECT_EQ(restarted.finish(SIGTERM), 0);
}

} // namespace
