/*
 * Tests the panels that open over the hall: the player's record with its editable name, and the
 * notices. Opening one hides the rooms and the dock, and closing it brings them back, which many
 * checks here use as their sign. The peer's answers are set before the tap that asks for them, or
 * before the hall is entered where the data is fetched on the way in. Requests and host calls are
 * counted to show that a panel asks or reports no more often than it should.
 */
#include "lobby/LobbyFixture.h"

#include "common/UserData.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Lies outside both panels, so that a tap here closes the one that is open.
constexpr Point kBesideThePanels{20, 240};

class HallPanels : public LobbyFixture {
protected:
    // The round trip lets packets that are still on their way be handled, so that they cannot
    // arrive in the middle of a test.
    void SetUp() override {
        reachHall();
        roundTrip();
        takeHostCalls();
    }

    void openPlayerPanel() {
        game.tapPicture("hall_dock_userInfo.png");
        game.settleOn(SceneNames::kHall);
    }

    bool playerPanelIsShown() const { return game.findPicture("hall_uinfo_bg.png") != nullptr; }

    void expectRoomsAndDock(bool shown) {
        EXPECT_EQ(roomsAreShown(), shown);
        EXPECT_EQ(game.findPicture("hall_dock_help.png") != nullptr, shown);
    }
};

TEST_F(HallPanels, EarningAndExchangingAreTheHostsPages) {
    game.tapPicture("hall_dock_ZJB.png");
    game.tapPicture("hall_dock_QHF.png");
    EXPECT_THAT(takeHostCalls(), ElementsAre("startEarn()", "startExchange()"));
}

// The server's record says 女 but the panel must show 男, the sex already held. A second opening
// asks for nothing; after a trip to the background the panel is closed and the next opening asks
// again.
TEST_F(HallPanels, ThePlayerPanelReadsTheRecordOncePerVisitAndKeepsTheStoredSex) {
    UerInformation record = LobbyPeer::record("小红", 4321);
    record.set_bsex("女");
    peer.answer<GetDataForSever>(record);
    openPlayerPanel();
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"小红", "男", "4321", "10001"}));
    expectRoomsAndDock(false);

    game.tap({150, 100});
    EXPECT_TRUE(playerPanelIsShown());
    game.tap(kBesideThePanels);
    EXPECT_FALSE(playerPanelIsShown());
    expectRoomsAndDock(true);
    openPlayerPanel();
    EXPECT_TRUE(playerPanelIsShown());
    EXPECT_THAT(requests<GetDataForSever>(), SizeIs(1));

    game.visitBackground();
    game.settleOn(SceneNames::kHall);
    EXPECT_FALSE(playerPanelIsShown());
    expectRoomsAndDock(true);
    openPlayerPanel();
    EXPECT_THAT(requests<GetDataForSever>(), SizeIs(2));
    EXPECT_THAT(requests<GetDataForSQL>(), IsEmpty());
    EXPECT_THAT(takeHostCalls(), IsEmpty());
}

// With the flag set, the panel sends GetDataForSQL in place of GetDataForSever and clears the
// flag.
TEST_F(HallPanels, TheRefreshFlagMakesThePlayerPanelSync) {
    peer.answer<GetDataForSQL>(LobbyPeer::record("小明", 8000));
    UserData::setRefreshUserDataFlag(true);
    openPlayerPanel();
    EXPECT_TRUE(shows("8000"));
    EXPECT_FALSE(UserData::getRefreshUserDataFlag());
    EXPECT_THAT(requests<GetDataForSever>(), IsEmpty());
}

TEST_F(HallPanels, ATouchBesideThePanelHandsAChangedNameToTheHostOnce) {
    // A notice panel that has been closed lies where the name field is, and must not take its touches.
    game.tapPicture("hall_dock_notice.png");
    game.pressBack();
    openPlayerPanel();
    game.tap(game.find<TextInput>());
    game.pressBackspace();
    game.type("刚");
    peer.answer<GetDataForSQL>(LobbyPeer::record("小刚"));
    // The first touch beside the panel hands the new name over, and the panel is up again once the
    // answer has come. The second touch, with the name unchanged, closes it without another
    // Rename.
    game.tap(kBesideThePanels);
    game.settleOn(SceneNames::kHall);
    EXPECT_THAT(takeHostCalls(), ElementsAre("Rename(小刚)"));
    ASSERT_TRUE(playerPanelIsShown());
    EXPECT_EQ(game.find<TextInput>()->text(), "小刚");

    game.tap({310, 200});
    EXPECT_EQ(game.sceneName(), SceneNames::kHall) << "a room was opened through the panel";
    game.tap(kBesideThePanels);
    expectRoomsAndDock(true);
    EXPECT_THAT(takeHostCalls(), IsEmpty());
    EXPECT_THAT(requests<GetDataForSQL>(), SizeIs(1));
}

TEST_F(HallPanels, TheBackKeyClosesThePanelWithoutRenaming) {
    openPlayerPanel();
    game.tapPicture("modify.png");
    // The pointer is used again after the panel has closed, so the field must outlive its removal
    // from the screen.
    const TextInput* field = game.find<TextInput>();
    game.type("x");
    EXPECT_EQ(field->text(), "小明x");

    game.pressBack();
    EXPECT_FALSE(field->isAttached());
    expectRoomsAndDock(true);
    EXPECT_FALSE(game.findPicture("room_quit_bg.png"));
    game.tap(kBesideThePanels);
    EXPECT_THAT(takeHostCalls(), IsEmpty());
}

TEST_F(HallPanels, OnlyAFailedSyncIsToldToThePlayer) {
    peer.ignore<GetDataForSever>();
    peer.ignore<GetDataForSQL>();
    for (const bool syncs : {false, true}) {
        UserData::setRefreshUserDataFlag(syncs);
        game.tapPicture("hall_dock_userInfo.png");
        EXPECT_TRUE(shows(syncs ? "更新用户信息！" : "正在获取个人信息..."));
        roundTrip();
        game.advance(10.5f);
        EXPECT_FALSE(ProgressScene::shown());
        EXPECT_FALSE(playerPanelIsShown());
        EXPECT_EQ(shows("服务器连接错误..."), syncs);
        // A failed sync leaves a message that takes one touch to close. A failed plain read leaves
        // nothing, so its round needs one touch fewer.
        if (syncs)
            game.tap(kBesideThePanels);
        game.tap(kBesideThePanels);
        expectRoomsAndDock(true);
    }
}

TEST_F(HallPanels, NoticesArePagesThatSnap) {
    game.tapPicture("hall_dock_notice.png");
    expectRoomsAndDock(false);
    const auto* pages = game.find<ScrollView>();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->scrollSize(), Size(1200, 240));
    EXPECT_EQ(game.findLabel("第一条")->color(), colors::kYellow);
    EXPECT_EQ(game.findLabel("第二条")->color(), colors::kWhite);

    game.visitBackground();
    game.settleOn(SceneNames::kHall);
    roundTrip();
    // Unlike the player's panel, the notices stay open through the background, and the same scroll
    // view must survive, since the pointer taken earlier is used below.
    expectRoomsAndDock(false);
    // The finger moves 270 to the left, but the pages come to rest at -400, not at -270.
    game.drag({550, 240}, {280, 240});
    game.advance(0.3f);
    EXPECT_EQ(pages->offset(), Point(-400, 0));

    game.tap(kBesideThePanels);
    EXPECT_FALSE(shows("第二条"));
    expectRoomsAndDock(true);
}

using LongTexts = LobbyFixture;

// Uses the plain lobby fixture, because the long texts have to be set as answers before the hall
// is reached, and HallPanels goes there in its set-up.
TEST_F(LongTexts, ReadFromTheirBeginning) {
    std::string name = "开头";
    std::string notice = "公告开头。";
    for (int part = 0; part < 40; ++part) {
        name += "很长的名字";
        notice += "这条公告很长，写满了好几行字。";
    }
    const UerInformation record = LobbyPeer::record(name);
    peer.answer<CLoginRequest>(LobbyPeer::signInReply(1, record));
    peer.answer<GetDataForSever>(record);
    peer.answer<CNotice>(LobbyPeer::notices({"短公告", notice}));
    reachHall();
    roundTrip();

    game.tapPicture("hall_dock_notice.png");
    const float pageTop = game.find<ScrollView>()->worldBox().maxY();
    // The top of the long notice must meet the top of the page; if it were placed as the short one
    // is, its beginning could lie out of sight.
    EXPECT_NEAR(game.findLabel(notice)->worldBox().maxY(), pageTop, 0.5f);
    const Label* shortNotice = game.findLabel("短公告");
    EXPECT_EQ(shortNotice->position().y, 100);
    EXPECT_LT(shortNotice->worldBox().maxY(), pageTop);
    game.pressBack();

    game.tapPicture("hall_dock_userInfo.png");
    game.settleOn(SceneNames::kHall);
    TextInput* field = game.find<TextInput>();
    const auto showsItsBeginning = [&] {
        // Must be a true prefix: a field that showed the whole name would not test the cutting at
        // all.
        return field->shownText().size() < name.size() && name.starts_with(field->shownText());
    };
    EXPECT_TRUE(showsItsBeginning()) << field->shownText();
    game.tap(field);
    game.type("尾");
    // While typing, the field shows the end of the name, where the new character goes. Leaving it
    // by the back key brings the beginning back.
    EXPECT_TRUE(field->shownText().ends_with("很长的名字尾")) << field->shownText();
    game.pressBack();
    EXPECT_TRUE(showsItsBeginning()) << field->shownText();
}

using LateNotices = LobbyFixture;

TEST_F(LateNotices, AreShownAtTheNextOpeningEvenIfTheirListsDiffer) {
    peer.ignore<CNotice>();
    reachHall();
    game.tapPicture("hall_dock_notice.png");
    EXPECT_TRUE(game.findPicture("hall_notice_bg.png"));
    EXPECT_FALSE(game.find<ScrollView>());
    game.pressBack();

    SNotice notice = LobbyPeer::notices({"迟到"});
    // One more word count, 0, with no notice to go with it.
    notice.add_detailwordcount(0);
    // Before it, a packet of the notices' type whose body is cut short.
    peer.sendBytes(std::string("BF\x00\x0E\x11\x31\0\0\0\0\x0A\x05IT", 14));
    peer.send(notice);
    roundTrip();
    game.tapPicture("hall_dock_notice.png");
    EXPECT_TRUE(shows("迟到"));
    // The damaged packet is dropped with a log line, and the good one behind it on the same
    // connection is still read.
    EXPECT_THAT(game.takeLog(), testing::Contains(testing::Field(&support::LogLine::text,
                                                                 testing::HasSubstr("dropped a packet"))));
}

} // namespace
