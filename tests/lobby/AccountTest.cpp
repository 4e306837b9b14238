/*
 * Drives the login scene against a scripted peer and checks what the player sees, what reaches the
 * server and the host, and what is stored. Tests start either at the panel of a signed-in player,
 * by way of the hall, or at the sign-in form, with nothing connected yet. The peer is told how to
 * answer before the tap that makes the scene ask. User data, settings, credentials, missions and
 * the server proxy are process-wide, so a value set there by a test reaches the scenes without
 * being passed to them.
 */
#include "LobbyFixture.h"

#include "common/UserData.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/MenuItem.h"
#include "framework/widgets/ZQSimpleTextField.h"
#include "lobby/account/LoggedLayer.h"
#include "lobby/account/LoginLayer.h"
#include "lobby/account/PurseLayer.h"
#include "lobby/hall/HallBaseLayer.h"
#include "lobby/missions/MissionScene.h"
#include "server/ZQServerProxy.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

namespace {

class Account : public LobbyFixture {
protected:
    // The day count and the missions are statics that outlive the fixture. Without this reset, the
    // days of a reward test or the missions pushed by another would be the starting state of the
    // next test in the same process.
    ~Account() override {
        LoginScene::setLogindays(1);
        MissionScene::missionDataVec.clear();
    }

    static UserData& user() { return *UserData::datashared(); }
    static bool isConnected() { return ZQServerProxy::shared()->isConnected(); }

    // Signing in on the way to the hall is what makes the scene show the panel instead of the
    // form. Host calls made on the way are dropped, so that a test sees only those it causes.
    LoginScene* openPanel() {
        reachHall();
        takeHostCalls();
        return game.open<LoginScene>(SceneNames::kLogin);
    }
    // The port is set before the scene opens, but no connection is made here. Tests rely on this
    // when they count connections from 0.
    LoginScene* openForm() {
        user().serverPort = peer.port();
        return game.open<LoginScene>(SceneNames::kLogin);
    }
    void popScene(Object* context = nullptr) {
        ZQSceneManager::shared()->popSceneWithContext(context);
        game.finishTransition();
    }

    // Null while hidden.
    LoginScene::LoginLayer* form() const { return game.find<LoginScene::LoginLayer>(); }
    LoginScene::LoggedLayer* panel() const { return game.find<LoginScene::LoggedLayer>(); }

    // Works by taps and keys, as a player would, so the form must be up and uncovered. The old
    // text is deleted first, one backspace for each counted character, because typing adds to what
    // a field already holds.
    void fillIn(std::string_view account, std::string_view password) {
        for (const auto& [field, text] : {std::pair{form()->getAccountField(), account},
                                          std::pair{form()->getPassWordField(), password}}) {
            game.tap(field);
            game.pressBackspace(static_cast<int>(field->getCharCount()));
            game.type(text);
        }
    }
    std::vector<std::string> fields() const {
        return {form()->getAccountField()->getText(), form()->getPassWordField()->getText()};
    }
    // Gives the account, then the password. The callback writes to a local vector, so it has to
    // run before load returns. If it did not run at all, the result would have one element and the
    // comparisons with two would fail.
    static std::vector<std::string> remembered() {
        std::vector values{Settings::shared().getString("account")};
        CredentialStore::shared().load("password",
                                       [&](const std::string& secret) { values.push_back(secret); });
        return values;
    }

    // Sends nothing by itself: the reply goes out when the scene asks with CGetDayMoney.
    void answerReward(std::uint32_t days, bool taken = false) {
        SGetDayMoney reply;
        reply.set_idaynum(days);
        reply.set_isget(taken);
        peer.answer<CGetDayMoney>(reply);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    void awaitReward() {
        ASSERT_TRUE(game.waitUntil([&] { return game.find<PurseLayer>() != nullptr; }));
    }

    // Collects the boxes of buttons, text fields and the labels that hang directly from the panel.
    // Other labels are left out, since one that belongs to a button would overlap that button and
    // fail the check.
    void expectControlsOnScreenAndApart() const {
        std::vector<Rect> boxes;
        for (const Node* node : game.shownNodes()) {
            const bool isLoneLabel = dynamic_cast<const Label*>(node) && node->parent() == panel();
            if (dynamic_cast<const MenuItem*>(node) || dynamic_cast<const ZQSimpleTextField*>(node) ||
                isLoneLabel)
                boxes.push_back(node->worldBox());
        }
        // Without this, a scene that shows no controls would pass, as the loop below would have
        // nothing to compare.
        ASSERT_THAT(boxes, Not(IsEmpty()));
        const Rect window{{}, windowSize()};
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            // The union equals the window only if the box lies wholly inside it. In a window 800
            // wide, a box from 790 to 810 would stretch the union to 810.
            EXPECT_EQ(window.united(*box), window);
            // Stops short of the box itself, so each pair is compared once and no box with itself.
            // Three boxes make three comparisons.
            for (auto other = boxes.begin(); other != box; ++other)
                EXPECT_FALSE(box->intersects(*other)) << testing::PrintToString(std::pair{*box, *other});
        }
    }
};

// The row "abc" with an empty password is wrong in both fields and gets the password's complaint,
// which is what shows the order of the checks.
TEST_F(Account, TheFormChecksThePasswordFirstAndRemembersOnlyWhatPasses) {
    constexpr const char* kBadPassword = "密码使用了非法字符！";
    constexpr const char* kBadAccount = "账号使用了非法字符！";
    constexpr struct {
        const char* account;
        const char* password;
        const char* complaint;
    } kCases[]{{"123", "", kBadPassword},
               {"123", "密码", kBadPassword},
               {"abc", "", kBadPassword},
               {"12a", "secret", kBadAccount},
               {"账号", "secret", kBadAccount}};

    openForm();
    expectControlsOnScreenAndApart();
    // Starts from a type other than OwnAccount, so that a form which changed the type before
    // checking its fields would be caught.
    user().setLoginType(UserData::Guest);
    for (const auto& [account, password, complaint] : kCases) {
        fillIn(account, password);
        game.tapPicture("login_btn.png");
        EXPECT_TRUE(shows(complaint)) << account << '/' << password;
        // The complaint has to go before the next row, which uses the same form and may look for
        // the same text.
        game.pressBack();
    }
    EXPECT_THAT(remembered(), ElementsAre("", ""));
    EXPECT_EQ(user().getLoginType(), UserData::Guest);

    // An empty account passes where an empty password does not. The pair is stored and a
    // connection is made, but no sign-in request follows.
    fillIn("", "secret");
    game.tapPicture("login_btn.png");
    game.settleOn(SceneNames::kLogin);
    EXPECT_THAT(remembered(), ElementsAre("", "secret"));
    EXPECT_EQ(user().getLoginType(), UserData::OwnAccount);
    EXPECT_THAT(requests<CLoginRequest>(), IsEmpty());
    EXPECT_EQ(peer.connectionCount(), 1);
}

TEST_F(Account, ThePasswordIsKeptByTheCredentialStoreAndReachesNoFileOrLog) {
    openForm();
    // The last tilde is taken back by the backspace, which leaves the eight characters that the
    // eight asterisks stand for. The tildes at both ends let the pattern below catch a fragment of
    // the password as well as its middle.
    fillIn("10086", "~hunter~~");
    game.pressBackspace();
    EXPECT_TRUE(shows("********"));
    game.tapPicture("login_btn.png");
    game.settleOn(SceneNames::kLogin);
    popScene();

    std::string written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.dataDirectory()))
        if (std::ifstream file(entry.path()); entry.is_regular_file())
            written.append(std::istreambuf_iterator<char>(file), {});
    // Finding the account proves that the scan reads the files where the form's values are kept.
    // Otherwise the absence of the password would prove nothing.
    EXPECT_THAT(written, HasSubstr("10086"));
    for (const support::LogLine& line : game.takeLog())
        written += line.text;
    EXPECT_THAT(written, Not(testing::ContainsRegex("hunter|~")));

    Settings::shared().reload();
    openForm();
    EXPECT_THAT(fields(), ElementsAre("10086", "~hunter~"));

    popScene();
    // After this reset the password is gone while the account is still filled in, because the
    // account comes from Settings and not from this store.
    CredentialStore::shared().reset(/*useKeyring=*/false);
    openForm();
    EXPECT_THAT(fields(), ElementsAre("10086", ""));
}

TEST_F(Account, OnlyAReturnFromRegisteringRefillsTheForm) {
    // The stored pair differs from the typed one, so that a refilled form can be told from an
    // untouched one.
    Settings::shared().setString("account", "42");
    CredentialStore::shared().store("password", "old");
    openForm();
    fillIn("7", "new");

    for (const char* context : {"SetUpLogout", "Register"}) {
        // In the first round this confirms the typing, in the second that the return with
        // "SetUpLogout" changed nothing. The return with "Register" is checked after the loop.
        EXPECT_THAT(fields(), ElementsAre("7", "new"));
        game.open(SceneNames::kAbout);
        popScene(create<String>(context));
    }
    EXPECT_THAT(fields(), ElementsAre("42", "old"));
}

TEST_F(Account, TheGuestButtonConnectsOrSaysThatItCannot) {
    openForm();
    peer.setListening(false);
    game.tapPicture("login_visiter_btn.png");
    game.awaitText("服务器连接失败！");
    EXPECT_EQ(ProgressScene::shown(), nullptr);
    // The login type is set even though the connection failed.
    EXPECT_EQ(user().getLoginType(), UserData::Guest);
    game.pressBack();

    peer.setListening(true);
    game.tapPicture("login_visiter_btn.png");
    game.settleOn(SceneNames::kLogin);
    // The second tap finds the connection already made, so the count stays at 1. The earlier
    // failed try is not in it, as the peer was not listening then.
    game.tapPicture("login_visiter_btn.png");
    EXPECT_THAT(requests<CLoginRequest>(), IsEmpty());
    EXPECT_EQ(peer.connectionCount(), 1);
}

TEST_F(Account, ThePlatformPollWaitsForTheHostAndConnectsOnlyOnSuccess) {
    LoginScene* scene = openForm();
    // The failing grade goes first. After grade 1 the connection stays up, and the check that
    // grade 2 makes none could not hold.
    for (const int grade : {2, 1}) {
        game.host().loginGrade = 0;
        // The test schedules the poll itself under the scene's key, so isScheduled tells whether
        // OnSchedule has ended it. With grade 0 it must still be there after three frames.
        scene->schedule(LoginScene::kPlatformPoll, 0, [scene](float seconds) { scene->OnSchedule(seconds); });
        game.step(3);
        EXPECT_TRUE(scene->isScheduled(LoginScene::kPlatformPoll));

        game.host().loginGrade = grade;
        game.step();
        EXPECT_FALSE(scene->isScheduled(LoginScene::kPlatformPoll));
        game.settleOn(SceneNames::kLogin);
        EXPECT_EQ(isConnected(), grade == 1);
    }
}

// The switch is the settings page's mute: it is stored, and switching it on again plays the stored volume.
TEST_F(Account, TheSoundSwitchIsTheStoredMute) {
    Settings::shared().setFloat("Volume", 0.3f);
    openForm();
    AudioPlayer& audio = AudioPlayer::shared();
    EXPECT_FALSE(game.findPicture("music_off.png"));
    // The tap goes to music_on.png in both states, and only music_off.png comes and goes with the
    // mute. The second round shows the volume returning from 0 to 0.3. The odd number of taps
    // leaves the sound off for the reopened form below.
    for (const bool off : {true, false, true}) {
        game.tapPicture("music_on.png");
        EXPECT_EQ(game.findPicture("music_off.png") != nullptr, off);
        EXPECT_EQ(Settings::shared().getBool("isMute"), off);
        EXPECT_FLOAT_EQ(audio.musicVolume(), off ? 0 : 0.3f);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), off ? 0 : 0.3f);
    }
    popScene();
    openForm();
    EXPECT_TRUE(game.findPicture("music_off.png"));
}

TEST_F(Account, TheFormLeadsToItsScenesAndKeepsTheBackKeyAfterwards) {
    openForm();
    const auto visit = [&](const Node* button, std::string_view scene) {
        game.tap(button);
        game.settleOn(scene);
        popScene();
    };
    visit(game.findPicture("login_quicksignup_btn.png"), SceneNames::kRegister);
    visit(game.findLabel("找回密码"), SceneNames::kRetrievePassWord);
    visit(game.findPicture("login_single_btn.png"), SceneNames::kRoom);
    EXPECT_EQ(peer.connectionCount(), 0);

    // Other scenes have covered the form three times by now. That the key ends in EscGame shows
    // that the form has it again.
    game.pressBack();
    EXPECT_THAT(takeHostCalls(), ElementsAre("EscGame()"));
    EXPECT_FALSE(AudioPlayer::shared().isMusicPlaying());
}

// The QQ row has a sex too, yet its photo follows the login type, while for the guest 女 picks the
// female photo. The texts of the first and last rows differ in one character, 陆 against 录, so
// neither can pass for the other.
TEST_F(Account, ThePanelShowsThePlayerByLoginType) {
    constexpr struct {
        unsigned type;
        const char* sex;
        const char* text;
        const char* photo;
    } kCases[]{{UserData::OwnAccount, "", "游客登陆", "room_photo_defaultmale.png"},
               {UserData::QQ, "女", "QQ登陆", "qq_log.png"},
               {UserData::SinaWeibo, "", "微博登陆", "weibo_log.png"},
               {UserData::RenRen, "", "人人登陆", "renren_log.png"},
               {UserData::Guest, "女", "游客登录", "room_photo_defaultfemale.png"}};

    openPanel();
    EXPECT_EQ(form(), nullptr);
    // Sixty wide letters strain the layout, which must still keep the controls apart and on the
    // screen.
    const std::string longName(60, 'W');
    user().getInformation()->set_uname(longName);
    for (const auto& [type, sex, text, photo] : kCases) {
        user().setLoginType(type);
        user().getInformation()->set_bsex(sex);
        // The record is changed behind the panel's back; the trip to the background and back comes
        // before its new values are looked for.
        game.visitBackground();
        EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({longName, "2000", text}));
        EXPECT_NE(game.findPicture(photo), nullptr) << photo;
        expectControlsOnScreenAndApart();
    }
}

TEST_F(Account, ThePanelLeadsToThePlayerTheTableAndTheHall) {
    openPanel();
    game.tapPicture("room_photo_defaultmale.png");
    game.settleOn(SceneNames::kPlayerInfo);
    popScene();

    game.tapPicture("login_gamebegin_btn.png");
    game.settleOn(SceneNames::kRoom);
    EXPECT_TRUE(game.advanceUntil([&] { return !requests<CInRoom>().empty(); }, 5));
    popScene();

    game.tapPicture("login_gamehall_btn.png");
    // The way to the hall leads through the loading scene. This is checked before any time passes,
    // since that scene then gives way to the hall.
    EXPECT_EQ(game.sceneName(), SceneNames::kLoading);
    EXPECT_TRUE(game.advanceUntil([&] { return game.sceneName() == SceneNames::kHall; }));
}

TEST_F(Account, SigningOutNeedsAConnectionAndBringsTheFormBack) {
    openPanel();
    ZQServerProxy::shared()->disconnect();
    game.tapPicture("login_logout_btn.png");
    // Without a connection the button must leave the player signed in, as the server could not be
    // told.
    EXPECT_TRUE(user().GetLoged());

    game.connect(peer.port());
    game.tapPicture("login_logout_btn.png");
    // Waits for both, because the form can be up before the peer has read the packet.
    ASSERT_TRUE(game.waitUntil([&] { return form() && !peer.received<CLogout>().empty(); }));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(isConnected());
    ASSERT_THAT(peer.received<CLogout>(), SizeIs(1));
    EXPECT_EQ(peer.received<CLogout>()[0].bid(), LobbyPeer::kSignInId);
}

TEST_F(Account, TheRulesTakeOneTouchAndNoMore) {
    openPanel();
    for (int opening = 0; opening < 2; ++opening) {
        game.tapPicture("login_help_btn.png");
        EXPECT_TRUE(shows("游戏规则"));
        // The touch lands on the hall button but is used up by closing the rules, so the scene
        // does not change. The second round shows that the rules can be opened again after a trip
        // to the background.
        game.tapPicture("login_gamehall_btn.png");
        EXPECT_FALSE(shows("游戏规则"));
        EXPECT_EQ(game.sceneName(), SceneNames::kLogin);
        game.visitBackground();
    }
}

TEST_F(Account, TheSceneTakesMissionsUntilItIsLeftAndLeavesNothingBehind) {
    const auto pushMissions = [&](int count) {
        CQuest missions;
        while (missions.quests_size() < count)
            missions.add_quests();
        peer.send(missions);
        // The round trip comes before any check, so that the pushed packet has been handled by
        // then.
        roundTrip();
    };
    reachHall();
    const std::size_t nodes = game.liveNodes();
    // This reference keeps the scene alive after it is popped. The second push thus shows that
    // leaving the scene stops it from taking missions, not merely its destruction.
    Ref scene = game.open<LoginScene>(SceneNames::kLogin);
    pushMissions(2);
    EXPECT_THAT(MissionScene::missionDataVec, SizeIs(2));

    // The rules and a reward board are left open on purpose, so that the node count below also
    // covers what they created.
    game.tapPicture("login_help_btn.png");
    PurseLayer::create()->addPurseLayerInNode(scene);
    popScene();
    pushMissions(3);
    EXPECT_THAT(MissionScene::missionDataVec, SizeIs(2));

    // The last hold has to go before the nodes are counted, or the scene itself would be in the
    // count.
    scene = nullptr;
    game.settleOn(SceneNames::kHall);
    EXPECT_EQ(game.liveNodes(), nodes);
    game.tapPicture("hall_dock_help.png");
    EXPECT_EQ(game.sceneName(), SceneNames::kHelp);
}

// A day is worth 200 coins: 3 days bring 600, and 2000 becomes 2600. Seven days pay 1400 but light
// only five pictures. UINT32_MAX - 199 plus 200 would pass the 32-bit limit by one, so the total
// stops at UINT32_MAX. In the last row the reward alone, 429496729600, exceeds 32 bits, and the
// summary must still show it in full.
TEST_F(Account, TheDailyRewardFollowsTheDaysAndStopsAtTheLargestCount) {
    constexpr struct {
        std::uint32_t coins;
        std::uint32_t days;
        std::size_t lit;
        const char* summary;
        std::uint32_t total;
    } kCases[]{{2000, 0, 0, "你已连续登陆0天，获得0金币奖励", 2000},
               {2000, 3, 3, "你已连续登陆3天，获得600金币奖励", 2600},
               {2000, 7, 5, "你已连续登陆7天，获得1400金币奖励", 3400},
               {UINT32_MAX - 199, 1, 1, "你已连续登陆1天，获得200金币奖励", UINT32_MAX},
               {5, 1U << 31, 5, "你已连续登陆2147483648天，获得429496729600金币奖励", UINT32_MAX}};

    openPanel();
    for (const auto& [coins, days, lit, summary, total] : kCases) {
        // Set in every round, because the round before has added its reward to the same record.
        user().getInformation()->set_ibean(coins);
        answerReward(days);
        game.tapPicture("common_bag.png");
        awaitReward();
        EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({summary, "1000金币", std::to_string(total)}));
        EXPECT_THAT(game.findPictures("daily_ward.png"), SizeIs(lit));
        EXPECT_EQ(user().getInformation()->ibean(), total);
        // Closes the board. If it stayed, awaitReward would find it at once in the next round,
        // before the new reply had come.
        game.tapPicture("daily_reward_bg.png");
    }
    EXPECT_EQ(peer.received<CGetDayMoney>().at(0).bid(), LobbyPeer::kSignInId);
}

TEST_F(Account, ARefusedRewardChangesNothing) {
    openPanel();
    answerReward(3, /*taken=*/true);
    game.tapPicture("common_bag.png");
    game.awaitText("今天的奖励已经被领取！");
    game.pressBack();

    // Now the peer hangs up instead of answering, so the same tap ends in the message about the
    // lost connection.
    peer.on<CGetDayMoney>([this](const auto&) { peer.close(); });
    game.tapPicture("common_bag.png");
    game.awaitText("已断开连接！");
    // Both are the starting values: the three days in the refused reply were neither paid nor
    // counted.
    EXPECT_EQ(user().getInformation()->ibean(), 2000U);
    EXPECT_EQ(LoginScene::Logindays(), 1U);
}

TEST_F(Account, ARewardThatArrivesUnderAnotherSceneIsModalOnTheReturn) {
    openPanel();
    game.tapPicture("common_bag.png");
    game.open(SceneNames::kAbout);
    SGetDayMoney reply;
    reply.set_idaynum(2);
    // The other scene is already on top when the reply goes out, and the second round trip has it
    // handled before that scene is popped.
    roundTrip();
    peer.send(reply);
    roundTrip();
    popScene();
    game.step(2);

    // Neither the back key nor a touch in the corner closes the board, and the key does not reach
    // the panel, where it would call EscGame.
    game.pressBack();
    game.tap({5, 5});
    EXPECT_NE(game.find<PurseLayer>(), nullptr);
    EXPECT_THAT(takeHostCalls(), IsEmpty());

    game.tapPicture("login_logout_btn.png"); // It lies under the board.
    EXPECT_EQ(game.find<PurseLayer>(), nullptr);
    EXPECT_THAT(requests<CLogout>(), IsEmpty());
    game.pressBack();
    EXPECT_THAT(takeHostCalls(), ElementsAre("EscGame()"));
}

TEST_F(Account, TheHallCanAskForTheRewardToo) {
    reachHall();
    answerReward(2);
    // Calls the hall's handler directly. Two days on top of 2000 coins make the 2400 expected
    // below.
    game.find<HallScene::BaseLayer>()->onBagTouched(nullptr);
    awaitReward();
    EXPECT_TRUE(shows("2400"));
}

} // namespace
