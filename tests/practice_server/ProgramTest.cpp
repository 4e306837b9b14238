#include "practice_server/Database.h"
#include "support/ServerProgram.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

using namespace testing;
namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

// The accounts' folder and the files in it, with their modes.
std::map<std::string, fs::perms> modesIn(const fs::path& folder) {
    std::map<std::string, fs::perms> modes{{".", fs::status(folder).permissions()}};
    for (const auto& entry : fs::directory_iterator(folder))
        modes[entry.path().filename()] = entry.symlink_status().permissions();
    return modes;
}

// The umask of the tests' process, which a program started from it takes over, for as long as this lives.
class Umask {
public:
    explicit Umask(mode_t mask) : _usual(umask(mask)) {}
    ~Umask() { umask(_usual); }

private:
    mode_t _usual;
};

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

TEST(ProgramTest, OnlyTheOwnerCanReadTheAccountsWhateverTheUmask) {
    constexpr auto kFile = fs::perms::owner_read | fs::perms::owner_write;
    const std::map<std::string, fs::perms> kPrivate{{".", fs::perms::owner_all},
                                                    {"accounts.db", kFile},
                                                    {"accounts.db-shm", kFile},
                                                    {"accounts.db-wal", kFile}};
    for (const mode_t mask : {022, 000}) {
        SCOPED_TRACE(mask);
        const TemporaryFolder folder;
        const fs::path data = folder.path() / "new" / "data";
        const Umask permissive(mask);
        ServerProgram made({"--port", "0", "--data-dir", data});
        SocketPlayer(made.port()).signIn("phone");
        EXPECT_EQ(modesIn(data), kPrivate);
        // A kill leaves the log and the index behind; files from an earlier version were readable by all. A
        // folder that is there is the user's choice, and stays as it is.
        made.finish(SIGKILL);
        for (const auto& [name, mode] : kPrivate)
            fs::permissions(data / name, fs::perms::group_read | fs::perms::others_read,
                            fs::perm_options::add);

        ServerProgram tightened({"--port", "0", "--data-dir", data});
        EXPECT_EQ(SocketPlayer(tightened.port()).signIn("phone").userinfo().ibean(), 5000u);
        auto afterRestart = kPrivate;
        afterRestart["."] |= fs::perms::group_read | fs::perms::others_read;
        EXPECT_EQ(modesIn(data), afterRestart);
    }
}

TEST(ProgramTest, RefusesAccountsOfAnotherLayoutAndLeavesThemAsTheyAre) {
    const struct {
        const char* table;
        const char* fault;
    } others[] = {
        {"CREATE TABLE notes (text TEXT)", R"(it has no table "accounts")"},
        {"CREATE TABLE accounts (id INTEGER PRIMARY KEY, identity TEXT, name TEXT)",
         R"(its table "accounts" has no column "coins")"},
        {"CREATE TABLE accounts (id INTEGER PRIMARY KEY, identity TEXT, name TEXT, coins INTEGER, "
         "reward_day INTEGER, reward_streak INTEGER, email TEXT NOT NULL)",
         R"(its column "email" needs a value that the server does not give)"},
    };
    for (const auto& [table, fault] : others) {
        SCOPED_TRACE(fault);
        const TemporaryFolder folder;
        const fs::path file = folder.path() / "accounts.db";
        std::ofstream{file};
        practice::Database(file).execute(table);
        const std::string before = contentOf(file);

        ServerProgram refused({"--port", "0", "--data-dir", folder.path()});
        // Fatal, for a server that has started would never end its output.
        ASSERT_EQ(refused.firstLine(), "practice-server: cannot keep the accounts in " +
                                           folder.path().string() +
                                           ": accounts.db has another layout and is left as it is (" + fault +
                                           "): move it away to start with no accounts\n");
        EXPECT_EQ(refused.readAll(), "");
        EXPECT_EQ(refused.finish(), 1);
        EXPECT_EQ(contentOf(file), before);
    }

    // A file of this layout, without the write-ahead log and with a column more, is still read.
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "accounts.db";
    std::ofstream{file};
    practice::Database accounts(file);
    accounts.execute(
        "CREATE TABLE accounts (id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE, name TEXT NOT "
        "NULL, coins INTEGER NOT NULL, reward_day INTEGER NOT NULL DEFAULT 0, reward_streak INTEGER "
        "NOT NULL DEFAULT 0, note TEXT NOT NULL DEFAULT '')");
    accounts.execute("INSERT INTO accounts (id, identity, name, coins) VALUES (1001, 'phone', 'me', 1234)");
    ServerProgram accepted({"--port", "0", "--data-dir", folder.path()});
    SocketPlayer phone(accepted.port());
    const auto record = phone.signIn("phone").userinfo();
    EXPECT_EQ(record.ibean(), 1234u);
    EXPECT_EQ(record.bsex(), "男");
    EXPECT_EQ(SocketPlayer(accepted.port()).signIn("tablet").userinfo().ibean(), 5000u);

    // It gets the column of the sex, which it lacked, and keeps what it held.
    UerInformation described;
    described.set_iseat(phone.signInId);
    described.set_uname("她");
    described.set_bsex("女");
    phone.sendAsItIs(described);
    EXPECT_EQ(phone.ask<UerInformation>(GetDataForSever()).bsex(), "女");
    auto stored = accounts.query("SELECT name, coins, sex FROM accounts WHERE id = 1001");
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.text(0), "她");
    EXPECT_EQ(stored.integer(1), 1234);
    EXPECT_EQ(stored.integer(2), 1);
}

// A small disk of its own takes a mount namespace, which some machines do not allow. The log and the shared
// index fail in other ways than the file itself, depending on where the space ends.
TEST(ProgramTest, SaysThatTheDiskIsFull) {
    const std::vector<std::string> isolated{"--user", "--map-root-user", "--mount"};
    std::vector<std::string> trial = isolated;
    trial.push_back("true");
    if (Program("/usr/bin/unshare", trial).finish() != 0)
        GTEST_SKIP() << "no mount namespace can be made here";

    const TemporaryFolder folder;
    for (const int freeKiB : {0, 16, 48}) {
        SCOPED_TRACE(freeKiB);
        std::vector<std::string> words = isolated;
        words.insert(words.end(), {"sh", "-c",
                                   R"(mount -t tmpfs -o size=64k tmpfs "$0" && mkdir "$0/data" &&
                         head -c $(( (64 - $1) * 1024 )) /dev/zero > "$0/filler" && exec "$2" --port 0 --data-dir "$0/data")",
                                   folder.path(), std::to_string(freeKiB), PRACTICE_SERVER_PROGRAM});
        Program program("/usr/bin/unshare", words);
        EXPECT_EQ(program.readLine(), "practice-server: cannot keep the accounts in " +
                                          folder.path().string() + "/data: the disk is full\n");
        EXPECT_EQ(program.finish(), 1);
    }
}

TEST(ProgramTest, WritesOneLineForEachBadInputAndNothingElse) {
    using namespace std::string_literals;
    const TemporaryFolder folder;
    ServerProgram program({"--port", "0", "--data-dir", folder.path()});
    const std::string bad[] = {
        "BF\0\14\x11\x34\0\0\0\0IT"s,        // a required field unset
        "BF\0\15\0\x20\0\0\0\0\x08IT"s,      // a number cut short
        "BF\0\16\0\x20\0\0\0\0\x0A\x05IT"s,  // a text cut short
        "BF\0\16\0\x20\0\0\0\0\x0F\0IT"s,    // no such wire type
        "BF\0\14\x11\x2A\0\0\0\0IT"s,        // no class has the type
        "BF\0\14\0\4\0\0\0\0ITBX\0\14\0\4"s, // the second without BF
    };
    for (const std::string& bytes : bad) {
        SocketPlayer client(program.port());
        client.sendBytes(bytes);
        EXPECT_EQ(client.receive(), nullptr);
    }
    EXPECT_EQ(program.finish(SIGTERM), 0);
    // The log keeps to its rate: each bad input has a line of its own, or is counted among those left out.
    const std::string output = program.readAll();
    size_t told = 0;
    size_t leftOut = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("practice-server: closed the connection of "))
            ++told;
        else if (std::smatch count;
                 std::regex_match(line, count, std::regex("practice-server: left out (\\d+) more lines? .*")))
            leftOut += std::stoul(count[1]);
        else
            ADD_FAILURE() << "another line: " << line;
    }
    EXPECT_EQ(told + leftOut, std::size(bad)) << output;
    EXPECT_GT(told, 0u) << output;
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
