#include "lobby/LobbyFixture.h"
#include "lobby/hall/HallScene.h"

#include "common/UserData.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Settings.h"
#include "lobby/account/LoginScene.h"
#include "lobby/hall/HallSceneGameAreaItem.h"
#include "room/RoomScene.h"
#include "server/ZQServerProxy.h"

#include <atomic>

using namespace engine;
using testing::SizeIs;

namespace {

constexpr std::string_view kInterrupted = "网络连接中断！";
// A place on the second room's button. Tapping it while something covers the hall shows whether
// the touch gets through, as a room would then open.
constexpr Point kSecondRoom{310, 265};

// Takes the table's place, to see what the hall hands over.
class TableStandIn : public support::BlankScene {
public:
    String* name() override { return create<String>(SceneNames::kRoom); }
    // Casts to a reference, so an object of another type throws instead of leaving an empty
    // context behind.
    void onStateEnter(String*, Object* given) override {
        context = dynamic_cast<RoomScene::Context&>(*given);
    }

    RoomScene::Context context;
};

// The peer ends its first connection right after it has answered the request.
template <class Request, class Reply>
void cutAfterAnswering(LobbyPeer& peer, const Reply& reply) {
    // The flag is shared by all copies of the handler, and exchange yields true only once. Later
    // requests are therefore answered without a cut, which lets the hall recover.
    peer.on<Request>([&peer, reply, first = std::make_shared<std::atomic<bool>>(true)](const Request&) {
        peer.send(reply);
        if (first->exchange(false))
            peer.close();
    });
}

class HallFixture : public LobbyFixture {
protected:
    void awaitCut() {
        ASSERT_TRUE(game.waitUntil([this] {
            // Before the first connection the other two conditions hold as well, so the count is
            // needed to tell a cut from a connection not yet made.
            return peer.connectionCount() > 0 && !peer.hasClient() && !ZQServerProxy::shared()->isConnected();
        }));
    }

    // Counts instead of merely looking, because two dialogs on top of each other would look like
    // one to shows.
    std::ptrdiff_t interruptions() const { return std::ranges::count(game.texts(), kInterrupted); }

    // Both are shown, and the first is drawn later.
    bool drawnAbove(std::string_view top, std::string_view below) const {
        // The nodes come in drawing order, so a later position means drawn above. A picture that
        // is not shown gives the end position and with it false.
        const auto nodes = game.shownNodes();
        const auto upper = std::ranges::find(nodes, game.findPicture(top));
        const auto lower = std::ranges::find(nodes, game.findPicture(below));
        return upper != nodes.end() && lower != nodes.end() && upper > lower;
    }

    void expectNewHall(const Weak<Scene>& old) {
        // The new scene has the same name as the old, so the wait is for a different object. The
        // old one must then be gone: a hall kept alive would leave the weak reference set.
        ASSERT_TRUE(game.waitUntil([&] { return ZQSceneManager::shared()->currentScene() != old; }));
        game.settleOn(SceneNames::kHall);
        game.step();
        EXPECT_FALSE(old);
        EXPECT_TRUE(roomsAreShown());
        EXPECT_FALSE(shows(kInterrupted));
    }
};

class Hall : public HallFixture {
protected:
    // Registered in the constructor, before any test can open a room.
    Hall() { game.addScene<TableStandIn>(SceneNames::kRoom); }

    void comeBack() {
        ZQSceneManager::shared()->popSceneWithContext(nullptr);
        game.finishTransition();
    }
};

TEST_F(Hall, TheGuideTakesTwoTouchesOnTheFirstRunOnly) {
    Settings::shared().setBool("isFirstPlay", true);
    reachHall();
    // Reading the settings again shows that the flag was stored when the guide was shown, not
    // after its last page.
    Settings::shared().reload();
    EXPECT_FALSE(Settings::shared().getBool("isFirstPlay", true));

    EXPECT_TRUE(game.findPicture("game_gide_1.jpg"));
    game.tap(kSecondRoom);
    // The trip to the background must neither skip a page of the guide nor start it over.
    game.visitBackground();
    game.settleOn(SceneNames::kHall);
    EXPECT_FALSE(game.findPicture("game_gide_1.jpg"));
    EXPECT_TRUE(game.findPicture("game_gide_2.jpg"));
    // The three taps fall on the same spot: the first two turn the guide's pages, and only the
    // third reaches the room beneath.
    game.tap(kSecondRoom);
    EXPECT_FALSE(game.findPicture("game_gide_2.jpg"));
    EXPECT_EQ(game.sceneName(), SceneNames::kHall);

    game.tap(kSecondRoom);
    EXPECT_EQ(game.sceneName(), SceneNames::kRoom);
}

TEST_F(Hall, ShowsTheRoomsThatTheListHasUpToFour) {
    reachHall();
    EXPECT_TRUE(shows("准入金:4000"));
    for (const auto& [listed, shown] : {std::pair{0u, 0u}, {2u, 2u}, {6u, 4u}}) {
        // The hall asks for its rooms again when it returns from the background, so the changed
        // answer takes effect on the next line. Of six listed rooms four are shown.
        peer.answer<CInHall>(LobbyPeer::rooms(listed));
        game.visitBackground();
        game.settleOn(SceneNames::kHall);
        EXPECT_THAT(game.findAll<HallSceneGameAreaItem>(), SizeIs(shown));
        EXPECT_THAT(game.findPictures("hall_room_enterLimit_bg.png"), SizeIs(shown));
    }
}

TEST_F(Hall, ARoomOpensWithItsSumsForAPlayerWhoHasItsEntryCoins) {
    reachHall();
    struct Case {
        int room, baseCoins;
        float commission;
    };
    for (const auto& [room, baseCoins, commission] : {Case{0, 10, 0.05f}, Case{1, 20, 0}}) {
        game.enterRoom(room);
        const auto* table = dynamic_cast<TableStandIn*>(game.scene());
        ASSERT_TRUE(table);
        EXPECT_EQ(table->context.mode, RoomScene::Online);
        EXPECT_EQ(table->context.roomIndex, room);
        EXPECT_EQ(table->context.baseCoins, baseCoins);
        EXPECT_EQ(table->context.commission, commission);
        // The hall must have let go of the proxy by now, or it would stand in the way of a table
        // that wants the packets.
        EXPECT_EQ(ZQServerProxy::shared()->getDelegate(), nullptr);
        comeBack();
        game.settleOn(SceneNames::kHall);
    }
    // One request on entering and one on each of the two returns. The notices are asked for only
    // once.
    EXPECT_THAT(requests<CInHall>(), SizeIs(3));
    EXPECT_THAT(requests<CNotice>(), SizeIs(1));

    // One coin short of the 2000 with which the same room opened above.
    UserData::datashared()->getInformation()->set_ibean(1999);
    game.enterRoom(1);
    EXPECT_EQ(game.sceneName(), SceneNames::kHall);
    EXPECT_TRUE(shows("您的金币余额不足，无法进入该房间"));
}

TEST_F(Hall, ARoomButtonThatIsDraggedOffFlipsAndOpensNothing) {
    reachHall();
    const Node* button = game.findAll<HallSceneGameAreaItem>().at(1);
    game.press(kSecondRoom);
    game.advance(0.2f);
    // The button narrows as it flips. After the finger has left it, scale and skew must return to
    // exactly 1 and 0, with no remainder of the animation.
    EXPECT_LT(button->scaleX(), 0.3f);
    game.moveTo({400, 460});
    game.lift({400, 460});
    game.advance(0.5f);
    EXPECT_EQ(button->scaleX(), 1);
    EXPECT_EQ(button->skewY(), 0);
    EXPECT_EQ(game.sceneName(), SceneNames::kHall);
}

TEST_F(Hall, ATitledRoomButtonLinesItsFiguresUp) {
    const auto* button = game.show(HallSceneGameAreaItem::create("新手场", 12, 300));
    EXPECT_THAT(game.texts(), testing::ElementsAre("新手场", "在线", "12", "人", "底注:", "300", "金币"));
    // The unit starts where the number ends, so its place depends on how wide the number is.
    EXPECT_FLOAT_EQ(game.findLabel("人")->boundingBox().minX(), game.findLabel("12")->boundingBox().maxX());
    // The 300 is kept as the entry coins, although the button shows it after 底注. The base coins
    // read 9999, which is not passed in here.
    EXPECT_EQ(button->getEnterCoins(), 300u);
    EXPECT_EQ(button->getBaseCoins(), 9999u);
}

TEST_F(Hall, TheBackKeyAsksBeforeQuitting) {
    reachHall();
    game.visitBackground();
    game.settleOn(SceneNames::kHall);

    game.pressBack();
    // A second press must not stack another panel: one tap on continue.png below is enough to
    // clear the screen.
    game.pressBack();
    game.tapPicture("hall_dock_help.png");
    EXPECT_EQ(game.sceneName(), SceneNames::kHall);
    game.tapPicture("continue.png");
    EXPECT_FALSE(game.findPicture("room_quit_bg.png"));

    // The hall has not kept a hold on the key while another scene is on top.
    game.tapPicture("hall_dock_help.png");
    game.settleOn(SceneNames::kHelp);
    game.pressBack();
    game.settleOn(SceneNames::kHall);
    EXPECT_FALSE(game.findPicture("room_quit_bg.png"));

    game.pressBack();
    game.tapPicture("leave.png");
    EXPECT_TRUE(hasQuit());
    game.step();
    EXPECT_FALSE(AudioPlayer::shared().isMusicPlaying());
}

// What the back key opens is seen and answered, whatever the hall shows when it comes.
TEST_F(Hall, TheQuitPanelOpensAboveTheGuideAndAPlayerPanelThatComesLater) {
    Settings::shared().setBool("isFirstPlay", true);
    reachHall();
    game.pressBack();
    EXPECT_TRUE(drawnAbove("room_quit_bg.png", "game_gide_1.jpg"));
    // With the quit panel up, this touch must not turn the guide's page.
    game.tap(kSecondRoom);
    EXPECT_TRUE(game.findPicture("game_gide_1.jpg"));
    game.tapPicture("continue.png");
    EXPECT_FALSE(game.findPicture("room_quit_bg.png"));
    game.tap(kSecondRoom);
    game.tap(kSecondRoom);
    EXPECT_FALSE(game.findPicture("game_gide_2.jpg"));

    // The record is held back so that the quit panel opens first. It is then sent by hand, and the
    // player panel arrives late but must come in underneath.
    peer.ignore<GetDataForSever>();
    game.tapPicture("hall_dock_userInfo.png");
    game.pressBack();
    peer.send(LobbyPeer::record());
    ASSERT_TRUE(game.waitUntil([this] { return game.findPicture("hall_uinfo_bg.png") != nullptr; }));
    EXPECT_TRUE(drawnAbove("room_quit_bg.png", "hall_uinfo_bg.png"));
    game.tapPicture("leave.png");
    EXPECT_TRUE(hasQuit());
}

TEST_F(Hall, AQuitPanelLeftUpTakesNoTouchesFromAPageOnTop) {
    reachHall();
    game.pressBack();
    game.open(SceneNames::kSetUp);
    game.tap(game.findLabel("关于"));
    game.settleOn(SceneNames::kAbout);
    // Two presses, one to leave each page. If the quit panel below took the key, the hall would
    // not be reached.
    for (int page = 0; page < 2; ++page) {
        game.pressBack();
        game.finishTransition();
    }
    game.settleOn(SceneNames::kHall);

    // Back in the hall the panel is still up, and still the only thing that answers.
    game.tap(kSecondRoom);
    EXPECT_EQ(game.sceneName(), SceneNames::kHall);
    game.tapPicture("continue.png");
    EXPECT_FALSE(game.findPicture("room_quit_bg.png"));
    game.tap(kSecondRoom);
    EXPECT_EQ(game.sceneName(), SceneNames::kRoom);
}

// The desktop program opens the page it was started with over the hall, whatever the hall shows.
TEST_F(Hall, AHallLeftWithItsQuitPanelOpenLeavesTheTouchesToTheSceneAbove) {
    reachHall();
    game.pressBack();
    ASSERT_TRUE(game.findPicture("room_quit_bg.png"));

    // Puts a second hall over the first, by way of the loading scene. The quit panel stays behind
    // in the first one, so the room in the second must answer.
    ZQSceneManager::shared()->pushSceneWithNameAndContext(SceneNames::kLoading,
                                                          create<String>(SceneNames::kHall));
    game.settleOn(SceneNames::kLoading);
    game.advance(1.5f);
    game.settleOn(SceneNames::kHall);
    ASSERT_TRUE(roomsAreShown());
    game.tap(kSecondRoom);
    EXPECT_EQ(game.sceneName(), SceneNames::kRoom);
}

TEST_F(Hall, TheRefreshFlagRereadsTheRecordOnce) {
    reachHall();
    peer.answer<GetDataForSQL>(LobbyPeer::record("小明", 9000));
    UserData::setRefreshUserDataFlag(true);
    // The flag stays cleared after the first return, so the second must not ask again.
    for (int visit = 0; visit < 2; ++visit) {
        game.visitBackground();
        game.settleOn(SceneNames::kHall);
    }
    const auto reads = requests<GetDataForSQL>();
    ASSERT_THAT(reads, SizeIs(1));
    EXPECT_EQ(reads[0].imei(), game.host().deviceId);
    EXPECT_EQ(UserData::datashared()->getInformation()->ibean(), 9000u);
    EXPECT_FALSE(game.findPicture("hall_uinfo_bg.png"));
}

TEST_F(Hall, ARoomListThatNeverComesIsReportedAndAskedForAgainWithoutReconnecting) {
    reachHall();
    peer.ignore<CInHall>();
    game.visitBackground();
    roundTrip();
    // 9.5 seconds and then one more enclose the limit: still reading at 9.5, given up by 10.5.
    game.advance(9.5f);
    EXPECT_TRUE(shows("正在读取大厅信息"));
    game.advance(1);
    EXPECT_FALSE(ProgressScene::shown());
    EXPECT_FALSE(roomsAreShown());
    ASSERT_TRUE(shows(kInterrupted));

    peer.answer<CInHall>(LobbyPeer::rooms());
    game.tapPicture("market_btn_buy.png");
    EXPECT_FALSE(shows(kInterrupted));
    EXPECT_TRUE(game.waitUntil([this] { return roomsAreShown(); }));
    // The entry, the request that got no answer and the repeat. The connection never broke, so
    // there is still only one sign-in.
    EXPECT_THAT(requests<CInHall>(), SizeIs(3));
    EXPECT_THAT(requests<CLoginRequest>(), SizeIs(1));
}

TEST_F(Hall, ASignInThatOutlivesItsHallStillGivesTheId) {
    reachHall();
    peer.ignore<CLoginRequest>();
    auto* hall = game.open<HallScene>(SceneNames::kHall);
    // Starts a sign-in whose reply is withheld until this second hall has been popped. The id must
    // be taken over all the same.
    hall->autoLogin();
    ZQSceneManager::shared()->popSceneWithContext(nullptr);

    SLoginReply reply = LobbyPeer::signInReply();
    reply.set_bid(LobbyPeer::kSignInId + 1);
    peer.send(reply);
    roundTrip();
    EXPECT_EQ(LoginScene::Getbid(), LobbyPeer::kSignInId + 1);
}

TEST_F(Hall, EveryAnswerTriesAgainUntilTheServerIsBack) {
    reachHall();
    const Weak<Scene> hall = game.scene();
    peer.setListening(false);
    peer.close();
    game.awaitText(kInterrupted);

    // The dialog is answered by the back key, then by a touch beside it, then by its button. Each
    // answer tries again, and the first two fail because the peer is not listening.
    game.pressBack();
    game.awaitText(kInterrupted);
    game.tap({5, 5});
    game.awaitText(kInterrupted);

    SLoginReply second = LobbyPeer::signInReply();
    second.set_bid(78);
    peer.answer<CLoginRequest>(second);
    peer.setListening(true);
    game.tapPicture("market_btn_buy.png");
    expectNewHall(hall);
    EXPECT_TRUE(requests<CLoginRequest>().at(1).force());
    EXPECT_EQ(requests<CInHall>().back().bid(), 78u);

    // The new hall watches the connection in its turn.
    peer.close();
    game.awaitText(kInterrupted);
}

TEST_F(Hall, APacketShorterThanItsHeaderAndTrailerIsABreak) {
    using namespace std::string_literals;
    reachHall();
    // The suffix keeps the zero bytes. A plain literal would end at the first of them, right after
    // BF.
    peer.sendBytes(encodePacket(SNotice()).value() + "BF\0\5\0\4\0\0\0\0IT"s);
    game.awaitText(kInterrupted);
}

TEST_F(Hall, ABreakDuringTheRoomListIsReportedOnce) {
    peer.ignore<CInHall>();
    // Started by hand, because the room list that completes an ordinary entry never comes here.
    game.launch(peer.port());
    game.finishTransition();
    game.awaitText("正在读取大厅信息");
    game.finishTransition();
    roundTrip();
    peer.close();
    game.settleOn(SceneNames::kHall);
    // Gives a second report three frames in which to appear, so that the count means something.
    game.step(3);
    EXPECT_EQ(std::ranges::count(game.texts(), kInterrupted), 1);
}

TEST_F(Hall, ABreakWhileAnotherSceneIsOnTopIsFoundOnTheWayBack) {
    reachHall();
    const Weak<Scene> hall = game.scene();
    game.enterRoom(0);
    peer.close();
    ASSERT_TRUE(game.waitUntil([] { return !ZQServerProxy::shared()->isConnected(); }));
    comeBack();
    game.awaitText(kInterrupted);

    // The dialog came up before the hall took the keys.
    game.pressBack();
    EXPECT_FALSE(game.findPicture("room_quit_bg.png"));
    expectNewHall(hall);
}

TEST_F(Hall, ACutAsTheHallComesBackFromAnotherSceneIsReported) {
    reachHall();
    game.enterRoom(0);
    // Set only after the first room list has been answered, so that the cut falls on the request
    // made by the return.
    cutAfterAnswering<CInHall>(peer, LobbyPeer::rooms());
    // Does not finish the transition as comeBack does, so the cut is awaited while the hall is
    // still on its way back.
    ZQSceneManager::shared()->popSceneWithContext(nullptr);
    awaitCut();
    game.settleOn(SceneNames::kHall);
    game.awaitText(kInterrupted);
    EXPECT_EQ(interruptions(), 1);
}

TEST_F(Hall, AnUnansweredSecondSignInFailsAsAConnectionDoes) {
    reachHall();
    const Weak<Scene> hall = game.scene();
    peer.ignore<CLoginRequest>();
    peer.close();
    game.awaitText(kInterrupted);
    game.pressBack();
    game.awaitText("正在登陆！");
    roundTrip();
    // 14.5 seconds and then one more enclose the limit for a sign-in. Running out of it also drops
    // the connection, so the next answer starts from a fresh one.
    game.advance(14.5f);
    EXPECT_TRUE(shows("正在登陆！"));

    game.advance(1);
    EXPECT_FALSE(ProgressScene::shown());
    EXPECT_EQ(interruptions(), 1);
    EXPECT_FALSE(ZQServerProxy::shared()->isConnected());
    peer.answer<CLoginRequest>(LobbyPeer::signInReply());
    game.pressBack();
    expectNewHall(hall);
    // The first entry, the sign-in that got no answer, and the one that succeeded.
    EXPECT_EQ(peer.connectionCount(), 3);
}

// The moments at which the server can cut the connection on the way into the hall.
struct Cut {
    // Also becomes the name of the test, so it may hold only letters, digits and underscores, and
    // must differ from the others.
    const char* after;
    void (*arrange)(LobbyPeer& peer);
};

class HallCut : public Hall, public testing::WithParamInterface<Cut> {};

TEST_P(HallCut, IsReportedOnceAndTheAnswerReconnects) {
    // Has to come before the launch, as the first sign-in is itself one of the moments to be cut.
    GetParam().arrange(peer);
    game.launch(peer.port());
    game.finishTransition();
    awaitCut();
    game.settleOn(SceneNames::kHall);
    game.awaitText(kInterrupted);
    game.step(3);
    EXPECT_EQ(interruptions(), 1);

    const Weak<Scene> hall = game.scene();
    game.tapPicture("market_btn_buy.png");
    expectNewHall(hall);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, HallCut,
    testing::Values(
        Cut{"TheSignIn",
            [](LobbyPeer& peer) { cutAfterAnswering<CLoginRequest>(peer, LobbyPeer::signInReply()); }},
        Cut{"TheRoomList", [](LobbyPeer& peer) { cutAfterAnswering<CInHall>(peer, LobbyPeer::rooms()); }},
        Cut{"TheNotices",
            [](LobbyPeer& peer) { cutAfterAnswering<CNotice>(peer, LobbyPeer::notices({"第一条"})); }}),
    [](const auto& info) { return std::string(info.param.after); });

// Ways for the connection to be gone when the table asks for a seat.
struct Loss {
    const char* how;
    void (*arrange)(LobbyPeer& peer);
};

// The hall with the real table.
class HallAndTable : public HallFixture, public testing::WithParamInterface<Loss> {};

TEST_P(HallAndTable, ATableWithoutAConnectionSaysSoAndLeadsBackToTheHall) {
    reachHall();
    const Weak<Scene> hall = game.scene();
    // Arranged only once the hall is up, so that the hall has been entered normally.
    GetParam().arrange(peer);
    game.enterRoom(0);
    ASSERT_EQ(game.sceneName(), SceneNames::kRoom);
    // The table reports the loss first. Its answer leads back to the hall, which finds the
    // connection still missing and reports it in its turn; only the answer to that one reconnects.
    game.awaitText(kInterrupted);
    game.step(3);
    EXPECT_EQ(interruptions(), 1);

    game.advance(0.2f);
    game.tapPicture("market_btn_buy.png");
    game.settleOn(SceneNames::kHall);
    game.awaitText(kInterrupted);
    EXPECT_EQ(interruptions(), 1);
    game.tapPicture("market_btn_buy.png");
    expectNewHall(hall);
}

// In the first case the proxy already knows of the loss when the table opens. In the second the
// connection looks sound until the request for a seat has gone out.
INSTANTIATE_TEST_SUITE_P(Losses, HallAndTable,
                         testing::Values(Loss{"DisconnectedBefore",
                                              [](LobbyPeer&) { ZQServerProxy::shared()->disconnect(); }},
                                         Loss{"CutOnTheRequest",
                                              [](LobbyPeer& peer) {
                                                  peer.on<CInRoom>([&peer](const CInRoom&) { peer.close(); });
                                              }}),
                         [](const auto& info) { return std::string(info.param.how); });

TEST_F(Hall, ARefusedSecondSignInLeavesTheOldHall) {
    reachHall();
    const Weak<Scene> hall = game.scene();
    // The peer still accepts the new connection, but the reply carries a result of 2, so the hall
    // must report the account and stay, instead of being replaced.
    peer.answer<CLoginRequest>(LobbyPeer::signInReply(2));
    peer.close();
    game.awaitText(kInterrupted);
    game.pressBack();
    game.awaitText("账号异常！");
    EXPECT_EQ(game.scene(), hall);
}

} // namespace
