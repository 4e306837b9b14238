/*
 * Tests the registration and password retrieval pages by typing into their fields and reading the
 * marks, dialogs and requests that result. Registration is judged on the page alone and sends
 * nothing. Retrieval connects by itself if it must, so its tests also cover a server that is
 * absent or silent and a connection that the hall takes over afterwards.
 */
#include "LobbyFixture.h"

#include "common/UserData.h"
#include "framework/widgets/ZQSimpleTextField.h"
#include "server/ZQServerProxy.h"

using namespace engine;

namespace {

constexpr std::string_view kMailSent =
    "操作成功，确认邮件将在稍后送达.如果输入邮箱与预留邮箱不同,将无法收到邮件";

class Forms : public LobbyFixture {
protected:
    // Replaces the texts of the page's fields, from the top.
    void fillIn(const std::vector<std::string>& texts) {
        // Relies on findAll giving the fields from the top down. There must be a text for every
        // field, since at throws when they run out, while surplus texts would go unnoticed.
        for (std::size_t row = 0; ZQSimpleTextField * field : game.findAll<ZQSimpleTextField>()) {
            game.tap(field);
            game.pressBackspace(static_cast<int>(field->getCharCount()));
            game.type(texts.at(row++) + "\n");
        }
    }

    // Beside each field: + for a tick, x for a cross, or a blank.
    std::string marks() {
        std::string shown;
        for (const ZQSimpleTextField* field : game.findAll<ZQSimpleTextField>()) {
            // A mark belongs to a field if it stands 40 above it, give or take less than 1: for a
            // field at y 200, a mark at 240. This is how marks of the same picture are told apart
            // by row.
            const auto isBeside = [field](const Sprite* mark) {
                return std::abs(mark->position().y - field->position().y - 40) < 1;
            };
            const auto has = [&](const char* picture) {
                return std::ranges::any_of(game.findPictures(picture), isBeside);
            };
            shown += has("error.png") ? 'x' : has("correct.png") ? '+' : ' ';
        }
        return shown;
    }

    void openRetrieval() {
        game.start();
        UserData::datashared()->serverPort = peer.port();
        game.open(SceneNames::kRetrievePassWord);
    }
    void closeDialog(std::string_view text) {
        game.awaitText(text);
        game.tapPicture("market_btn_buy.png");
        game.finishTransition();
    }
    void answerWith(std::uint32_t result) {
        SFindPassWord reply;
        reply.set_ret(result);
        peer.answer<CFindPassWord>(reply);
    }
};

TEST_F(Forms, RegistrationMarksEachRowAsItIsTyped) {
    game.open(SceneNames::kRegister);
    // The name rows probe both ends of the allowed length: five letters fail, six and ten pass,
    // eleven fail. Three Chinese characters pass and six fail, so the length is not a plain count
    // of characters. A repeated password that matches is still crossed when the password itself is
    // too short.
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{"", "", "", ""}, "    "},
        {{"abc", "abcde", "secret", ""}, "xx+x"},
        {{"a@example.com", "abcdef", "secret", "secreT"}, "+++x"},
        {{"a@example.com", "abcdefghij", "secret", "secret"}, "++++"},
        {{"", "abcdefghijk", "short", "short"}, " xxx"},
        {{"", "斗地主", "", "secret"}, " + x"},
        {{"", "斗地主斗地主", "", ""}, " x  "},
    };
    for (const auto& [texts, expected] : cases) {
        fillIn(texts);
        EXPECT_EQ(marks(), expected) << testing::PrintToString(texts);
        EXPECT_EQ(game.findLabel("请输入有效的用户名")->color() == Color(255, 0, 0), expected[1] == 'x');
        EXPECT_FALSE(shows("secret"));
    }
}

TEST_F(Forms, RegistrationSendsNothingAndIsLeftByTheBackKey) {
    reachHall();
    const std::size_t nodes = game.liveNodes();
    game.open(SceneNames::kRegister);
    // The first tap sets the tick and the second removes it.
    for (const bool ticked : {true, false}) {
        game.tapPicture("affirm_button_bg.png");
        EXPECT_EQ(game.findPicture("correct.png") != nullptr, ticked);
    }
    game.tapPicture("register_button_1.png");
    game.tap(game.findLabel("《服务条款》"));
    EXPECT_TRUE(requests<CRegister>().empty());

    game.pressBack();
    game.settleOn(SceneNames::kHall);
    EXPECT_EQ(game.liveNodes(), nodes);
}

TEST_F(Forms, RetrievalConnectsSendsTheFieldsAndClosesOnlyOnSuccess) {
    openRetrieval();
    fillIn({"小明", "a@example.com"});
    answerWith(2);
    game.tapPicture("next_action_1.png");
    closeDialog("操作失败！\n请仔细检查您输入的信息或网络状况！");
    EXPECT_EQ(game.sceneName(), SceneNames::kRetrievePassWord);

    // The failure left the page and its fields as they were, so the second request carries the
    // same texts without new typing, over the same connection.
    answerWith(1);
    game.tapPicture("next_action_1.png");
    closeDialog(kMailSent);
    EXPECT_EQ(game.sceneName(), support::Game::kBlankScene);

    const auto sent = requests<CFindPassWord>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].uname(), "小明");
    EXPECT_EQ(sent[1].mail(), "a@example.com");
    EXPECT_EQ(peer.connectionCount(), 1);
}

TEST_F(Forms, RetrievalReportsAnAbsentOrSilentServer) {
    openRetrieval();
    peer.setListening(false);
    game.tapPicture("next_action_1.png");
    closeDialog("服务器连接超时！");

    peer.setListening(true);
    game.tapPicture("next_action_1.png");
    // Game time may only be advanced once the request has arrived, or the limit would not be
    // measured from a request in progress. The steps of 9.9 and 0.2 seconds then enclose a limit
    // of ten.
    ASSERT_TRUE(game.waitUntil([&] { return !peer.received<CFindPassWord>().empty(); }));
    roundTrip();
    game.advance(9.9f);
    EXPECT_TRUE(shows("正在提交用户信息"));
    game.advance(0.2f);
    EXPECT_TRUE(shows("服务器连接超时！"));
    EXPECT_FALSE(ProgressScene::shown());
}

// The server answers nothing on a connection that is not signed in, as the peer does here.
TEST_F(Forms, TheHallSignsInOnAConnectionThatRetrievalMade) {
    constexpr std::uint32_t kNewId = 78;
    reachHall();
    const Weak<Scene> hall = game.scene();
    game.open(SceneNames::kRetrievePassWord);
    peer.close();
    ASSERT_TRUE(game.waitUntil([] { return !ZQServerProxy::shared()->isConnected(); }));
    answerWith(1);
    SLoginReply second = LobbyPeer::signInReply();
    second.set_bid(kNewId);
    peer.answer<CLoginRequest>(second);
    // Rooms are given only for the new id. A hall that still used the id of its first sign-in
    // would get no list.
    peer.on<CInHall>([this](const CInHall& request) {
        if (request.bid() == kNewId)
            peer.send(LobbyPeer::rooms());
    });
    game.tapPicture("next_action_1.png");
    closeDialog(kMailSent);

    // The hall is replaced by a new scene of the same name, so the name alone would not show the
    // change.
    ASSERT_TRUE(game.waitUntil([&] { return ZQSceneManager::shared()->currentScene() != hall; }));
    game.settleOn(SceneNames::kHall);
    EXPECT_TRUE(roomsAreShown());
    // Eleven seconds are long enough for a room list left unanswered to be reported as an
    // interruption.
    game.advance(11);
    game.step();
    EXPECT_FALSE(shows("网络连接中断！"));
    EXPECT_TRUE(requests<CLoginRequest>().at(1).force());
    EXPECT_EQ(peer.received<CInHall>().back().bid(), kNewId);
}

} // namespace
