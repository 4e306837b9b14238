/*
 * Plays the lobby's settings, mission, player-information and loading scenes through a driven game
 * and compares what they show, what is heard and what reaches the test peer. Most tests go through
 * reachHall() first, then open a page by its scene name, touch pictures and labels found on the
 * screen, and look at the scene they land on. Settings, AudioPlayer, UserData and ZQSceneManager
 * are shared objects, so a page's effect can be read from outside the page. Traffic to the peer
 * takes time, hence the waits before its received messages are counted.
 */
#include "LobbyFixture.h"

#include "common/UserData.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Slider.h"
#include "framework/widgets/ZQSimpleTextField.h"
#include "lobby/missions/MissionScene.h"
#include "lobby/pages/PlayerInfoLayers.h"
#include "server/ZQServerProxy.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

// Adds the two things that these tests repeat. goBack() also plays the transition to its end, so
// that the next check meets the scene below and not a change still under way.
class Pages : public LobbyFixture {
protected:
    void goBack() {
        game.pressBack();
        game.finishTransition();
    }
    static float volume() { return AudioPlayer::shared().musicVolume(); }
};

TEST_F(Pages, TheBackKeyClosesEachAndLeavesTheHallAsItWas) {
    reachHall();
    game.visitBackground(); // makes the resume scene, which stays
    game.settleOn(SceneNames::kHall);
    // Counted after the first visit to the background, since the resume scene made there would
    // otherwise look like nodes that the first page left behind.
    const std::size_t nodes = game.liveNodes();
    for (const auto name : {SceneNames::kSetUp, SceneNames::kMission, SceneNames::kPlayerInfo}) {
        game.open(name);
        // The visit happens while the page is open, so nodes that a pause and a return add to the
        // page must go with it too.
        game.visitBackground();
        goBack();
        game.settleOn(SceneNames::kHall);
        EXPECT_EQ(game.liveNodes(), nodes) << name;
    }
    // An equal node count does not show that the hall still takes touches; entering a room from it
    // does.
    game.tapPicture("room_level1.png");
    EXPECT_EQ(game.sceneName(), SceneNames::kRoom);
}

TEST_F(Pages, SettingsChangeTheSoundAtOnceAndAreShownAgain) {
    reachHall();
    const float before = volume();
    game.open(SceneNames::kSetUp);
    EXPECT_EQ(volume(), before);

    // slideTo() reads the slider's value at every call, so each drag starts where the thumb stands
    // at that moment and ends where it would stand for the wanted value.
    auto* slider = game.find<Slider>();
    const auto slideTo = [&](float value) {
        game.drag(slider->toWorld(slider->thumbPosition(slider->value())),
                  slider->toWorld(slider->thumbPosition(value)));
    };
    slideTo(1);
    // The far end of the slide is heard as 0.98, not as 1, and the unmuting below has to come back
    // to exactly that.
    EXPECT_FLOAT_EQ(volume(), 0.98f);
    // One button turns mute on and off: the first tap silences 0.98 to 0, the second brings 0.98
    // back, the third silences it again and leaves the tick on the page.
    game.tapPicture("affirm_button_bg.png");
    EXPECT_EQ(volume(), 0);
    game.tapPicture("affirm_button_bg.png");
    EXPECT_FLOAT_EQ(volume(), 0.98f);
    game.tapPicture("affirm_button_bg.png");
    EXPECT_TRUE(game.findPicture("correct.png"));
    slideTo(0.5f); // is heard, so mute is off
    EXPECT_NEAR(volume(), 0.5f, 0.01f);
    EXPECT_FALSE(game.findPicture("correct.png"));
    // The page is left muted with the slider near 0.5. What is heard (0) and what the slider must
    // show on the next visit (0.5) therefore differ, and a page that took its slider from the
    // audible volume would fail below.
    game.tapPicture("affirm_button_bg.png");
    EXPECT_EQ(volume(), 0);

    game.tap(game.findLabel("关于"));
    game.settleOn(SceneNames::kAbout);
    // The first step back closes the about page, the second the settings below it.
    goBack();
    goBack();
    EXPECT_EQ(game.sceneName(), SceneNames::kHall);
    EXPECT_TRUE(Settings::shared().getBool("isMute"));

    game.open(SceneNames::kSetUp);
    EXPECT_NEAR(game.find<Slider>()->value(), 0.5f, 0.01f);
    EXPECT_TRUE(game.findPicture("correct.png"));
}

// One stored state of the sound and its expected effect. An empty volume means that the key is not
// written at all, which is not the same as a stored 0. The shown and the heard volume differ only
// under mute: 0.3 with mute shows 0.3 and plays 0.
struct StoredSound {
    std::optional<float> volume;
    bool mute;
    float shownVolume;
    float heard;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it when a case
// fails.
void PrintTo(const StoredSound& stored, std::ostream* out) {
    *out << "Volume " << (stored.volume ? std::to_string(*stored.volume) : "absent") << ", isMute "
         << stored.mute;
}

class StartSound : public Pages, public testing::WithParamInterface<StoredSound> {};

// What the settings page shows is what plays from the start.
TEST_P(StartSound, PlaysWhatThePagesShow) {
    const StoredSound& stored = GetParam();
    // Both values have to be stored before reachHall() starts the game, as the sound is checked
    // before the settings page is ever opened.
    if (stored.volume)
        Settings::shared().setFloat("Volume", *stored.volume);
    Settings::shared().setBool("isMute", stored.mute);
    reachHall();
    EXPECT_FLOAT_EQ(volume(), stored.heard);
    EXPECT_FLOAT_EQ(AudioPlayer::shared().effectsVolume(), stored.heard);
    EXPECT_TRUE(AudioPlayer::shared().isMusicPlaying());

    game.open(SceneNames::kSetUp);
    EXPECT_FLOAT_EQ(game.find<Slider>()->value(), stored.shownVolume);
    EXPECT_EQ(game.findPicture("correct.png") != nullptr, stored.mute);
    // Checked a second time because building the page sets its slider and tick, which must not
    // change the volume.
    EXPECT_FLOAT_EQ(volume(), stored.heard);
}

// With nothing stored the volume is 0.6. The last case keeps a stored 0 at 0, so it must not be
// taken for an absent value.
INSTANTIATE_TEST_SUITE_P(Pages, StartSound,
                         testing::Values(StoredSound{std::nullopt, false, 0.6f, 0.6f},
                                         StoredSound{0.3f, false, 0.3f, 0.3f},
                                         StoredSound{0.3f, true, 0.3f, 0}, StoredSound{0, false, 0, 0}));

TEST_F(Pages, SigningOutTellsTheServerAndShowsTheSignInForm) {
    game.start();
    game.open(SceneNames::kSetUp);
    game.tapPicture("login_logout_btn.png");
    EXPECT_EQ(game.sceneName(), SceneNames::kSetUp) << "there is nobody to tell";

    game.connect(peer.port());
    // Set by hand, so that the check at the end sees the flag go from true to false.
    UserData::datashared()->SetLoged(true);
    game.open(SceneNames::kSetUp);
    game.tapPicture("login_logout_btn.png");
    game.settleOn(SceneNames::kLogin);
    // The sign-in scene replaces the whole stack; a count of two would mean that an old scene
    // still lay beneath it.
    EXPECT_EQ(ZQSceneManager::shared()->sceneCount(), 1u);
    EXPECT_TRUE(game.waitUntil([&] { return peer.received<CLogout>().size() == 1; }));
    EXPECT_FALSE(ZQServerProxy::shared()->isConnected());
    EXPECT_FALSE(UserData::datashared()->GetLoged());
}

// With the hall below, no account scene is on the stack to return to.
TEST_F(Pages, ASignOutOverTheHallStaysOne) {
    reachHall();
    game.open(SceneNames::kSetUp);
    game.tapPicture("login_logout_btn.png");
    game.settleOn(SceneNames::kLogin);
    // Twenty seconds give a late reconnection or a notice of the lost connection time to appear.
    // The single login request is the one that led to the hall, so a second would mean that the
    // game had signed in again by itself.
    game.advance(20);
    game.step();
    EXPECT_EQ(ZQSceneManager::shared()->sceneCount(), 1u);
    EXPECT_TRUE(shows("找回密码")) << "the sign-in form";
    EXPECT_FALSE(shows("网络连接中断！"));
    EXPECT_THAT(peer.received<CLoginRequest>(), testing::SizeIs(1));
    EXPECT_FALSE(ZQServerProxy::shared()->isConnected());
    EXPECT_FALSE(UserData::datashared()->GetLoged());
}

TEST_F(Pages, ASignOutWhosePageWasLeftChangesNothing) {
    reachHall();
    game.open(SceneNames::kSetUp);
    // The tap and the back key in one frame: the send's completion can come no earlier than the next.
    const Point button = game.findPicture("login_logout_btn.png")->worldBox().center();
    TouchDispatcher::shared().begin(button);
    TouchDispatcher::shared().end(button);
    KeyDispatcher::shared().press(Key::Back);
    game.finishTransition();
    // Without a logout that really went out, the checks below would pass for the wrong reason. The
    // round trip then leaves time for its completion, which must not disconnect the player now
    // that the page is gone.
    ASSERT_TRUE(game.waitUntil([&] { return peer.received<CLogout>().size() == 1; }));
    roundTrip();
    game.settleOn(SceneNames::kHall);
    EXPECT_TRUE(ZQServerProxy::shared()->isConnected());
    EXPECT_TRUE(UserData::datashared()->GetLoged());
    EXPECT_TRUE(roomsAreShown());
}

TEST_F(Pages, LoadingGivesWayToTheNamedSceneAfterASecond) {
    reachHall();
    // The string names the scene to come next and also decides which loading picture is shown.
    game.open(SceneNames::kLoading, create<String>(SceneNames::kHall));
    EXPECT_TRUE(game.findPicture("loading_text_hall.png"));
    // The back key must not cut the loading short: at 0.9 seconds the scene still stands, at 1.1
    // it has gone.
    game.pressBack();
    game.advance(0.9f);
    EXPECT_EQ(game.sceneName(), SceneNames::kLoading);
    game.advance(0.2f);
    EXPECT_EQ(game.sceneName(), SceneNames::kHall);
    // The new hall takes the loading scene's place above the first hall, which makes two scenes
    // and not three.
    EXPECT_EQ(ZQSceneManager::shared()->sceneCount(), 2u);
}

// Nothing opens the table so; the table it makes has no context, and goes back as the loading scene would.
TEST_F(Pages, LoadingTheTableLeadsBackToTheSceneBelow) {
    reachHall();
    game.open(SceneNames::kLoading, create<String>(SceneNames::kRoom));
    EXPECT_TRUE(game.findPicture("loading_text_room.png"));
    game.advance(1.1f);
    EXPECT_EQ(game.sceneName(), SceneNames::kRoom);
    game.finishTransition();
    game.settleOn(SceneNames::kHall);
    EXPECT_EQ(ZQSceneManager::shared()->sceneCount(), 1u);
    EXPECT_TRUE(roomsAreShown());
    game.pressBack();
    EXPECT_TRUE(game.findPicture("room_quit_bg.png")) << "the hall has the back key";
}

TEST_F(Pages, LoadingWithoutAUsableNameReturnsToTheSceneBelow) {
    game.start();
    // The contexts are a null string and a name that belongs to no scene. Each must bring exactly
    // one message box that names the function, so the boxes are taken away in every round.
    for (const auto& [context, function] : {std::pair{Ref<String>(), "onStateEnter"},
                                            {makeRef<String>("NoScene"), "loadingTextWithSceneName"}}) {
        game.open(SceneNames::kLoading, context);
        game.advance(1.5f);
        EXPECT_EQ(game.sceneName(), support::Game::kBlankScene);
        EXPECT_THAT(game.takeMessageBoxes(),
                    ElementsAre(testing::Field(&support::MessageBox::text, HasSubstr(function))));
    }
}

TEST_F(Pages, MissionsListWhatTheServerSent) {
    CQuest quests;
    for (unsigned games = 1; games <= 9; ++games) {
        QuestItem* quest = quests.add_quests();
        quest->set_questdetail(format("完成%u局游戏", games));
        quest->set_playcount(games);
        quest->set_moneyget(100 * games);
    }
    MissionScene::setQuests(&quests);
    // The first quest is marked as done by hand; the second keeps its count of 0 out of 2 and its
    // reward of 100 * 2 = 200.
    MissionScene::missionDataVec[0].finished = true;

    game.open(SceneNames::kMission);
    game.tap(game.findLabel("每日任务"));
    EXPECT_THAT(game.texts(), IsSupersetOf({"完成1局游戏", "已完成", "0 / 2", "200", "进行中..."}));
    EXPECT_FALSE(shows("完成9局游戏"));
    game.drag({400, 50}, {400, 380});
    EXPECT_TRUE(shows("完成9局游戏"));
    // The list is static and would otherwise be carried into later tests.
    MissionScene::missionDataVec.clear();
}

TEST_F(Pages, ThePlayersFormChangesThePhotoAndSendsTheNameAndTheSex) {
    reachHall();
    game.open(SceneNames::kPlayerInfo);
    EXPECT_TRUE(game.findPicture("room_photo_defaultmale.png"));
    // The last unchosen mark is the one for the female sex. Choosing it must clear the other mark,
    // so one chosen mark remains.
    game.tap(game.findPictures("set_chose_n.png").back());
    EXPECT_TRUE(game.findPicture("room_photo_defaultfemale.png"));
    EXPECT_EQ(game.findPictures("set_chose_y.png").size(), 1u);

    game.tap(game.find<ZQSimpleTextField>());
    // The last character of the old name gives way to the typed one, and the line break ends the
    // entry.
    game.pressBackspace();
    game.type("红\n");
    game.tap(game.findLabel("保存"));
    EXPECT_EQ(game.sceneName(), SceneNames::kHall);

    const auto saved = requests<UerInformation>();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].uname(), "小红");
    EXPECT_EQ(saved[0].iseat(), LobbyPeer::kSignInId);
    EXPECT_EQ(saved[0].ibean(), LobbyPeer::record().ibean());
    EXPECT_EQ(saved[0].bsex(), "女");
    EXPECT_EQ(UserData::datashared()->getInformation()->uname(), "小红");

    // It opens again with the name, the sex and the photo that were chosen.
    game.open(SceneNames::kPlayerInfo);
    EXPECT_EQ(game.find<ZQSimpleTextField>()->getText(), "小红");
    EXPECT_TRUE(game.findPicture("room_photo_defaultfemale.png"));
    EXPECT_FALSE(game.findPicture("room_photo_defaultmale.png"));
    // Saved again untouched, the form must send the sex it was opened with and not fall back to a
    // default; at(1) is the second request.
    game.tap(game.findLabel("保存"));
    EXPECT_EQ(requests<UerInformation>().at(1).bsex(), "女");
}

TEST_F(Pages, LevelTitlesChangeAtTheirBounds) {
    game.open(SceneNames::kPlayerInfo);
    auto* form = game.find<PlayerInfoScene::InfoLayer>();
    // Each bound is tried on both sides: 10 still has the first title and 11 the second, and
    // 223457 is the last score below the highest title.
    for (const auto& [score, title] : {std::pair{0u, "入门小弟"},
                                       {10, "入门小弟"},
                                       {11, "斗地主新手"},
                                       {16, "斗地主新手"},
                                       {17, "斗地主爱好者"},
                                       {223457, "世界冠军"},
                                       {223458, "斗地主传奇"}}) {
        form->levelName(score);
        EXPECT_EQ(form->levelText, title) << score;
    }
}

} // namespace
