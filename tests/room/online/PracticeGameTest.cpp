#include "Messages.h"
#include "OnlineTable.h"
#include "lobby/account/LoginScene.h"
#include "practice_server/PracticeServer.h"
#include "room/items/RoomPlayerHUD.h"
#include "support/OwnNetwork.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <set>

using namespace std::chrono_literals;
using namespace support::buttons;

namespace {

constexpr const char* kIdentity = "the player's phone";

// Whole games against the practice server, whose computer players answer at once.
class PracticeGame : public OnlineTable, public testing::Test {
protected:
    void join() {
        connect(server.emplace(config).port(), config.address.c_str());
        CLoginRequest signIn;
        signIn.set_userimei(kIdentity);
        const auto reply = ask<SLoginReply>(signIn, MsgType::SLoginReply);
        LoginScene::setBid(static_cast<int>(reply.bid()));
        UserData::datashared()->setUserInformation(reply.userinfo());
        UserData::datashared()->SetLoged(true);

        auto rooms = signedRequest<CInHall>();
        room = ask<STableToGet>(rooms, MsgType::STableToGet).rooms(0);
        sitDown();
    }

    void TearDown() override {
        LoginScene::setBid(-1);
        EXPECT_EQ(takeIgnoredCount(), 0);
    }

    void sitDown() {
        pushTable(RoomScene::Online, static_cast<int>(room.ioverride()), room.commission());
        waitForTable();
        sync();
    }

    void startGame() {
        pressWhenShown(kReady);
        ASSERT_TRUE(stage.waitUntil([this] { return !player.hand().empty(); }));
    }

    // Looks at the table twice a second, and lets the player act, until the condition holds.
    void playUntil(const std::function<bool()>& done, const std::function<void()>& act) {
        const double deadline = stage.now() + 600;
        for (sync(); !done(); sync()) {
            ASSERT_LT(stage.now(), deadline) << "the game is stuck";
            act();
            stage.advance(0.5f);
        }
    }

    void answerBid(bool yes) {
        for (const std::string_view button : {yes ? kCall : kNoCall, yes ? kGrab : kNoGrab})
            if (player.canPress(button))
                return player.press(button);
    }

    void playGame(const std::function<void()>& act) {
        startGame();
        playUntil([this] { return player.seesResult(); }, act);
        expectTheServersBooks();
        player.closeResult();
    }

    void expectTheServersBooks() {
        EXPECT_EQ(player.result().totals.at(OwnSeat), std::to_string(server->coins(kIdentity).value()));
        EXPECT_NE(player.result().changes.at(OwnSeat), "0");
    }

    bool isLandlord() const { return table()->seatDisplay(OwnSeat)->getIsLandlord(); }

    TemporaryFolder folder;
    practice::Config config{.dataDir = folder.path(),
                            .thinkTime = 0ms,
                            .bidTimeout = 1h,
                            .playTimeout = 1h,
                            .shuffleSeed = 1,
                            .log = [](const std::string&) {}};
    std::optional<practice::PracticeServer> server;
    STableToGet::RoomType room;
};

TEST_F(PracticeGame, GamesByHandAsLandlordAndAsFarmerEndOnTheServersBooks) {
    join();
    std::set<bool> roles;
    for (const bool wantsLandlord : {true, false, true, false}) {
        playGame([&] {
            answerBid(wantsLandlord);
            if (player.isOwnTurn()) {
                roles.insert(isLandlord());
                player.followPrompt();
            }
        });
    }
    EXPECT_EQ(roles.size(), 2U);
}

TEST_F(PracticeGame, TrusteeshipPlaysWholeGames) {
    join();
    for (int game = 0; game < 2; ++game) {
        bool handedOver = false;
        playGame([&] {
            if (!std::exchange(handedOver, true)) {
                player.press(kTrusteeship);
                answerBid(true);
            }
        });
        EXPECT_FALSE(table()->threeRoomLogic->isTrusteeshipCard());
    }
}

TEST_F(PracticeGame, TheClocksFinishAGameThatNobodyTouches) {
    join();
    playGame([] {});
}

// As when the game has been in the background: whole rounds arrive at once, the own moves among them.
TEST_F(PracticeGame, TheServerPlaysForASilentPlayerUntilTheCoinsRunShort) {
    constexpr std::string_view kKicked = "由于金币不足，您已被踢出此房间！";
    config.bidTimeout = config.playTimeout = 1ms;
    // The entry coins of the room: from his third turn on the server plays for him as well as it can, and the
    // first game that he loses sends him away.
    config.startingCoins = 200;
    join();
    for (int game = 0; game < 30 && !stage.findLabel(kKicked); ++game) {
        // The whole game may arrive within one frame, so the hand need never be seen.
        pressWhenShown(kReady);
        ASSERT_TRUE(stage.waitUntil([this] { return server->coins(kIdentity) != ownRecord().ibean(); }));
        sync();
        EXPECT_EQ(player.cardsLeft(OwnSeat), std::ssize(player.hand()));
        waitForResult();
        expectTheServersBooks();
        player.closeResult();
    }
    confirm(kKicked);
    EXPECT_TRUE(waitForLobby());
}

TEST_F(PracticeGame, AnEscapeCostsWhatTheServerBooksAndTheNextTableWorks) {
    join();
    startGame();
    playUntil([this] { return player.isOwnTurn(); }, [this] { answerBid(true); });
    player.followPrompt();
    stage.pressBack();
    player.press("leave.png");
    ASSERT_TRUE(waitForLobby());
    sync();
    EXPECT_LT(server->coins(kIdentity), config.startingCoins);
    EXPECT_EQ(ownRecord().ibean(), server->coins(kIdentity));

    sitDown();
    EXPECT_EQ(player.hand(), "");
    startGame();
}

TEST_F(PracticeGame, TwoPeopleChatUntilOneEscapes) {
    join();
    SocketPlayer friendly(server->port());
    friendly.signIn("a friend's phone");
    friendly.enter(0);
    friendly.send(messages::chat(0, 1, "朋友:你好"));
    ASSERT_TRUE(stage.waitUntil([this] { return stage.findLabelContaining("你好"); }));

    pressWhenShown(kChat);
    stage.tap(stage.findPicture("expression1.png"));
    EXPECT_EQ(friendly.await<CSChat>().type(), 2U);
    pressWhenShown(kChat);
    player.press("room_chat_btn_2.png");
    const std::string phrase = UserData::datashared()->getMsgTalk()->messagetalk(0);
    stage.tap(stage.findLabel(phrase));
    EXPECT_EQ(friendly.await<CSChat>().message(), ownRecord().uname() + ':' + phrase);

    friendly.ready();
    startGame();
    friendly.disconnect();
    ASSERT_TRUE(stage.waitUntil([this] { return player.seesResult(); }));
    expectTheServersBooks();
    player.closeResult();
    startGame();
}

TEST_F(PracticeGame, ACutConnectionLeadsBackToTheLobby) {
    join();
    startGame();
    server->cutConnections();
    ASSERT_TRUE(stage.waitUntil([this] { return stage.findLabel("网络连接中断！"); }));
    confirm("网络连接中断！");
    EXPECT_TRUE(waitForLobby());
    EXPECT_FALSE(UserData::datashared()->GetLoged());
}

// The server's machine loses its address after the deal, and no packet says so. Only the keep-alive can find
// that out: these frames are of no length, so the table's own watch cannot run out.
class VanishedServer : public PracticeGame, public testing::WithParamInterface<bool> {};

TEST_P(VanishedServer, IsFoundOutAndTheTableGoesBackToTheLobby) {
    namespace network = support::network;
    if (!network::enterOwn())
        GTEST_SKIP() << "this process may not make a network of its own";
    ZQServerProxy::shared()->setKeepAlive({.idleSeconds = 1, .intervalSeconds = 1, .probes = 2});
    config.address = network::kRemote;
    join();
    startGame();
    sync();

    network::dropRemote();
    const auto dropped = std::chrono::steady_clock::now();
    // When the game sends something, the system retransmits it and gets no acknowledgement.
    if (GetParam())
        sendOneWay(signedRequest<CNotice>());
    ASSERT_TRUE(stage.waitUntil([this] { return stage.findLabel("网络连接中断！"); }, 30s));
    RecordProperty("noticed_ms", static_cast<int>((std::chrono::steady_clock::now() - dropped) / 1ms));
    EXPECT_FALSE(ZQServerProxy::shared()->isConnected());
    confirm("网络连接中断！");
    EXPECT_TRUE(waitForLobby());
}

INSTANTIATE_TEST_SUITE_P(Game, VanishedServer, testing::Bool(), [](const auto& sends) {
    return sends.param ? "WhileWhatTheGameSentIsUnacknowledged" : "WhileTheGameHasNothingToSay";
});

// The server plays for the two others at its usual pace, which is the slowest that it goes: it gives each the
// full time for his first two turns. The game's clock runs ten times as fast as the server's, so the server's
// waits take ten times as long at the table as they take here.
TEST_F(PracticeGame, AServerThatPlaysForSilentPeopleKeepsTheConnection) {
    constexpr int kPace = 10;
    const practice::Config usual;
    config.thinkTime = usual.thinkTime / kPace;
    config.bidTimeout = usual.bidTimeout / kPace;
    config.playTimeout = usual.playTimeout / kPace;
    join();
    std::vector<std::unique_ptr<SocketPlayer>> silent;
    for (const char* identity : {"a sleeping phone", "another sleeping phone"}) {
        silent.push_back(std::make_unique<SocketPlayer>(server->port()));
        silent.back()->signIn(identity);
        silent.back()->enter(0);
        silent.back()->ready();
    }
    pressWhenShown(kReady);

    const auto start = std::chrono::steady_clock::now();
    const double startTime = stage.now();
    while (!player.seesResult()) {
        ASSERT_LT(stage.now(), startTime + 1200) << "the game is stuck";
        ASSERT_TRUE(ZQServerProxy::shared()->isConnected());
        const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
        stage.advance(static_cast<float>(startTime + kPace * passed.count() - stage.now()));
    }
    EXPECT_FALSE(stage.findLabel("网络连接中断！"));
    expectTheServersBooks();
}

} // namespace
