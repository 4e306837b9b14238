/*
 * Tests the panels that open over a table: the player card, the sound settings and the match
 * report. The shared fixture opens a single-player table, and each test then opens its panel and
 * reads back labels, pictures, music volume or stored settings. While the card or the settings are
 * open, the table beneath must not react to touches; once they are closed it must react again. The
 * chat button serves as the probe for that.
 */
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "room/layers/SetupLayer.h"
#include "room/layers/UserInfomationInGameLayer.h"
#include "room/report/SettlementLayer.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::IsSupersetOf;

namespace {

class PanelTest : public support::TableFixture, public testing::Test {
protected:
    PanelTest() {
        pushTable(RoomScene::SinglePlayer);
        waitForTable();
    }

    // The chat button is the table's one control that works at any time.
    bool tableTakesTouches() {
        player.press(support::buttons::kChat);
        return stage.findPicture("room_chat_bg2.png");
    }

    // Two opposite corners are enough, since both rectangles are parallel to the axes.
    void expectInWindow(const Node* node) {
        const Rect window{Point{}, windowSize()};
        const Rect box = node->worldBox();
        EXPECT_TRUE(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()}))
            << testing::PrintToString(box);
    }
};

class PlayerCardTest : public PanelTest {
protected:
    static constexpr Point kOnCard{400, 180};
    static constexpr Point kBesideCard{60, 240};

    // The seat is also the index into names and part of the gold, so 7000, 7001 and 7002 tell
    // which seat's page is showing. The level is the same for each seat.
    PlayerCardTest() {
        const char* names[] = {"我", "一个特别特别特别长的名字", "上家"};
        for (const int seat : kAllSeats) {
            card().setUserName(names[seat], seat);
            card().setUserSex(seat == NextSeat ? "女" : "男", seat);
            card().setUserGold(std::to_string(7000 + seat), seat);
            card().setUserLevel("初出茅庐", seat);
        }
        table()->showUserInfoInGame();
    }

    RoomScene::UserInfomationInGameLayer& card() { return *table()->userInfoLayer; }
    bool isOpen() { return stage.findPicture("room_uinfo_bg.png"); }
};

TEST_F(PlayerCardTest, ATabShowsItsSeatsPageAndEmptyingASeatLeavesTheOthers) {
    EXPECT_TRUE(stage.findLabel("7000"));
    // Searched by a part of the name, as the label need not hold the whole of it. It must end
    // before the neighbouring tab begins.
    const Label* longName = stage.findLabelContaining("特别");
    EXPECT_LT(longName->worldBox().maxX(), stage.findLabel("上家")->worldBox().minX());

    stage.tap(longName);
    EXPECT_THAT(stage.texts(), IsSupersetOf({"7001", "女", "初出茅庐"}));
    EXPECT_FALSE(stage.findLabel("7000"));

    card().deleteUserDataForIdx(NextSeat);
    // The emptied seat's page is still the one in view, so even the level it shares with the other
    // seats must be gone.
    for (const char* text : {"特别", "7001", "女", "初出茅庐"})
        EXPECT_FALSE(stage.findLabelContaining(text)) << text;
    stage.tap(stage.findLabel("上家"));
    EXPECT_TRUE(stage.findLabel("7002"));
}

TEST_F(PlayerCardTest, ClosesOnlyOnATouchWhollyBesideItOrTheBackKey) {
    // One drag starts on the card and the other ends on it; neither may close it, because press
    // and release both have to lie beside it.
    stage.drag(kOnCard, kBesideCard);
    stage.drag(kBesideCard, kOnCard);
    EXPECT_TRUE(isOpen());
    stage.tap(kBesideCard);
    EXPECT_FALSE(isOpen());

    table()->showUserInfoInGame();
    EXPECT_FALSE(tableTakesTouches());
    table()->showUserInfoInGame();
    stage.pressBack();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(tableTakesTouches());
}

class SetupLayerTest : public PanelTest {
protected:
    // The panel is built by initNode before it is presented on the table. Each call creates a new
    // panel, which has to take its state from the stored settings.
    void open() {
        auto* panel = create<RoomScene::SetupLayer>();
        panel->initNode();
        panel->presentOnNode(table());
    }

    Slider* slider() { return stage.find<Slider>(); }
    // Taps where the thumb would stand for this value, so the slider is moved by a touch and not
    // by a setter.
    void slideTo(float value) { stage.tap(slider()->toWorld(slider()->thumbPosition(value))); }
    // Presses the same picture to mute and to unmute; it has to remain while set_chose_y.png marks
    // the muted state.
    void toggleMute() { player.press("set_chose_n.png"); }
    bool showsMuted() { return stage.findPicture("set_chose_y.png"); }
    static float volume() { return AudioPlayer::shared().musicVolume(); }
    static float storedVolume() { return Settings::shared().getFloat("Volume"); }
};

TEST_F(SetupLayerTest, TheSliderActsAtOnceAndIsStoredByTheBackKey) {
    open();
    expectInWindow(stage.findPicture("createroom_bg.png"));
    EXPECT_FLOAT_EQ(slider()->value(), 0.6f); // the volume of a first run
    // Opening the panel does not touch the music: it still plays at 1 although the slider stands
    // at 0.6.
    EXPECT_FLOAT_EQ(volume(), 1);
    EXPECT_FALSE(showsMuted());

    slideTo(0.99f);
    // The volume stops at 0.9 even when the slider is tapped at 0.99.
    EXPECT_FLOAT_EQ(volume(), 0.9f);
    // Nothing is stored yet, and a missing entry reads as 0. Only closing the panel writes the
    // volume.
    EXPECT_FLOAT_EQ(storedVolume(), 0);
    EXPECT_FALSE(tableTakesTouches());

    stage.pressBack();
    EXPECT_FALSE(slider());
    EXPECT_FLOAT_EQ(storedVolume(), 0.9f);
    EXPECT_TRUE(tableTakesTouches());
}

TEST_F(SetupLayerTest, MuteFreezesTheSliderAndUnmuteRestoresTheStoredVolume) {
    Settings::shared().setFloat("Volume", 0.7f);
    open();
    // 0.3 is heard but not stored, so unmuting below goes back to 0.7 and not to 0.3.
    slideTo(0.3f);
    toggleMute();
    slideTo(0.6f);
    // Muted music plays at 0.01, not 0, and the slider no longer changes it.
    EXPECT_FLOAT_EQ(volume(), 0.01f);

    toggleMute();
    EXPECT_FLOAT_EQ(volume(), 0.7f);
    slideTo(0.2f);
    EXPECT_NEAR(volume(), 0.2f, 0.01);

    toggleMute();
    stage.pressBack();
    // Closing while muted stores 0.01, and the new panel comes up muted with its slider still
    // frozen.
    EXPECT_FLOAT_EQ(storedVolume(), 0.01f);
    open();
    EXPECT_TRUE(showsMuted());
    slideTo(0.5f); // still muted
    EXPECT_FLOAT_EQ(volume(), 0.01f);
}

using MatchReportTest = PanelTest;

TEST_F(MatchReportTest, FitsTheWindowWithEachNumberOnItsCaptionsLine) {
    // The report is shown on an empty scene, so that no labels of the table get into the pairs
    // below.
    stage.run(create<Scene>());
    stage.show(create<SettlementLayer>());
    expectInWindow(stage.findPicture("match_report_bg.png"));

    std::vector<std::string> lines;
    const auto labels = stage.findAll<Label>();
    for (const Label* caption : labels)
        for (const Label* number : labels) {
            // Pairs a caption ending in a colon with labels to its right whose top edge is less
            // than 3 units away, unless the caption's font is more than 5 larger. A caption may
            // meet several labels on its line, so surplus pairs are expected and the check asks
            // only for a superset.
            const Rect left = caption->worldBox(), right = number->worldBox();
            if (caption->text().ends_with(':') && !number->text().ends_with(':') &&
                left.maxX() < right.minX() && caption->fontSize() <= number->fontSize() + 5 &&
                std::abs(left.maxY() - right.maxY()) < 3)
                lines.push_back(caption->text() + number->text());
        }
    EXPECT_THAT(lines, IsSupersetOf({"积分:31", "胜:32", "负:124", "积分:24", "胜:1", "负:2", "积分:3",
                                     "胜:3", "积分:1"}));
    EXPECT_EQ(stage.findPictures("match_report_win.png").size(), 2U);
    EXPECT_EQ(stage.findPictures("match_report_lose.png").size(), 1U);
}

} // namespace
