/*
 * Launches the application at its logo and follows the sign-in to each of its ends: the hall, a
 * refusal, a lost connection or a timeout. Tests that need the moment in between make the peer
 * ignore the sign-in request, wait for the progress text, and then send or withhold the reply
 * themselves. The login state and the sign-in id live in statics, which the tests read directly.
 */
#include "lobby/LobbyFixture.h"

#include "common/UserData.h"
#include "engine/platform/AudioPlayer.h"
#include "lobby/account/LoginScene.h"
#include "server/ZQServerProxy.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Logo : public LobbyFixture {
protected:
    void launch() {
        game.launch(peer.port());
        game.finishTransition();
    }

    void launchUntilSigningIn() {
        // Has to precede the launch, which sends the request by itself.
        peer.ignore<CLoginRequest>();
        launch();
        game.awaitText("正在登陆！");
        // The progress text alone doesn't prove that the peer has the request; the round trip
        // does.
        roundTrip();
    }
};

TEST_F(Logo, SignsInAsAGuestAndGivesWayToTheHall) {
    peer.answer<CLoginRequest>(LobbyPeer::signInReply(1, LobbyPeer::record("", 1234)));
    reachHall();

    const auto signIns = requests<CLoginRequest>();
    ASSERT_THAT(signIns, SizeIs(1));
    EXPECT_EQ(signIns[0].ver(), "1000001");
    EXPECT_EQ(signIns[0].userimei(), game.host().deviceId);
    EXPECT_EQ(signIns[0].siteuid(), "guest");
    EXPECT_FALSE(signIns[0].has_force());

    UserData* user = UserData::datashared();
    EXPECT_TRUE(user->GetLoged());
    EXPECT_EQ(user->getInformation()->uname(), "牌友");
    EXPECT_EQ(user->getInformation()->ibean(), 1234u);
    EXPECT_EQ(requests<CInHall>().at(0).bid(), LobbyPeer::kSignInId);
    // The hall has replaced the logo and isn't stacked on top of it.
    EXPECT_EQ(ZQSceneManager::shared()->sceneCount(), 1u);
    EXPECT_THAT(takeHostCalls(), ElementsAre("ClearViewBackground()"));
    EXPECT_TRUE(engine::AudioPlayer::shared().isMusicPlaying());
}

TEST_F(Logo, WithoutAServerSaysSoAndTheBackKeyQuits) {
    peer.setListening(false);
    launch();
    game.awaitText("服务器连接失败");

    peer.setListening(true);
    // The server is back for 20 seconds, yet no connection may be made: the failure is final until
    // the user acts.
    game.advance(20);
    EXPECT_TRUE(shows("服务器连接失败"));
    EXPECT_EQ(peer.connectionCount(), 0);
    game.pressBack();
    EXPECT_TRUE(hasQuit());
}

TEST_F(Logo, AConnectionThatEndsDuringTheSignInIsAFailure) {
    launchUntilSigningIn();
    peer.close();
    // A connection lost after it was made has its own text, different from that of one never made.
    game.awaitText("登陆失败！");
    EXPECT_FALSE(ProgressScene::shown());
}

TEST_F(Logo, AReturnFromTheBackgroundDoesNotSignInTwice) {
    launchUntilSigningIn();
    game.visitBackground();
    // requests() makes a round trip first, so a second sign-in sent on the return would be counted
    // here.
    EXPECT_THAT(requests<CLoginRequest>(), SizeIs(1));

    peer.send(LobbyPeer::signInReply());
    game.settleOn(SceneNames::kHall);
    EXPECT_TRUE(roomsAreShown());
}

CSChat chat() {
    CSChat message;
    message.set_message("路人:闲聊");
    return message;
}

TEST_F(Logo, AReplyUnderAHeapOfOtherMessagesStillSignsIn) {
    // The reply is queued behind 5000 chats, so the game must work through all of them to find it.
    peer.on<CLoginRequest>([this](const CLoginRequest&) {
        for (int i = 0; i < 5000; ++i)
            peer.send(chat());
        peer.send(LobbyPeer::signInReply());
    });
    reachHall();
    EXPECT_TRUE(UserData::datashared()->GetLoged());
}

// Silence names this class in a function pointer, while the class needs Silence complete for its
// base.
class LogoSilence;

// A server that never answers the sign-in, in one of these ways. Each is given every second of the wait.
struct Silence {
    const char* name;
    void (*keepSilent)(LogoSilence& test, int second);
};

// The using declarations make protected members public, because the lambdas in the parameters are
// not members of the test.
class LogoSilence : public Logo, public testing::WithParamInterface<Silence> {
public:
    using Logo::peer;
    using Logo::roundTrip;
};

TEST_P(LogoSilence, EndsAfterFifteenSecondsAsAFailedConnection) {
    launchUntilSigningIn();
    // Fourteen whole seconds and a half make 14.5, just short of the limit. The further second
    // below brings it to 15.5, past it.
    for (int second = 0; second < 15; ++second) {
        GetParam().keepSilent(*this, second);
        game.advance(second < 14 ? 1 : 0.5f);
    }
    EXPECT_TRUE(shows("正在登陆！"));

    game.advance(1);
    // The whole list is compared, so the progress text must be gone too.
    EXPECT_THAT(game.texts(), ElementsAre("服务器连接失败"));
    EXPECT_FALSE(ZQServerProxy::shared()->isConnected());
    EXPECT_FALSE(UserData::datashared()->GetLoged());
    game.pressBack();
    EXPECT_TRUE(hasQuit());
}

INSTANTIATE_TEST_SUITE_P(
    Servers, LogoSilence,
    testing::Values(Silence{"Silent", [](LogoSilence&, int) {}},
                    Silence{"HalfAPacket",
                            [](LogoSilence& test, int second) {
                                const std::string reply = encodePacket(LobbyPeer::signInReply()).value();
                                // The first half is sent once and the rest never follows: bytes
                                // that complete no message don't count as an answer.
                                if (second == 0)
                                    test.peer.sendBytes(std::string_view(reply).substr(0, reply.size() / 2));
                            }},
                    // The round trip brings each second's chats in before that second passes.
                    Silence{"OtherMessagesAllTheTime",
                            [](LogoSilence& test, int) {
                                // Complete messages of another kind, and the answered round trip,
                                // must not restart the wait either.
                                for (int i = 0; i < 200; ++i)
                                    test.peer.send(chat());
                                test.roundTrip();
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
    std::uint32_t result;
    std::vector<std::string> texts;
};

class LogoRefusal : public Logo, public testing::WithParamInterface<Refusal> {};

TEST_P(LogoRefusal, StoresNothingAndLeavesTheLogoShowing) {
    // A known value in the static id, so that the check below can tell whether a refused reply
    // stored one.
    LoginScene::setBid(-1);
    launchUntilSigningIn();
    peer.send(LobbyPeer::signInReply(GetParam().result));
    game.settleOn(SceneNames::kLogo);
    EXPECT_EQ(game.texts(), GetParam().texts);
    EXPECT_EQ(LoginScene::Getbid(), -1);
    EXPECT_FALSE(UserData::datashared()->GetLoged());

    // A refusal with a text needs one back key to dismiss it and a second to quit. Result 4 shows
    // no text, so its first back key already quits.
    if (!GetParam().texts.empty())
        game.pressBack();
    EXPECT_THAT(game.texts(), IsEmpty());
    EXPECT_FALSE(hasQuit());
    game.pressBack();
    EXPECT_TRUE(hasQuit());
}

INSTANTIATE_TEST_SUITE_P(Results, LogoRefusal,
                         testing::Values(Refusal{2, {"账号异常！"}},
                                         Refusal{3, {"该账号已在其它地方登陆，请确认密码信息是否泄漏！"}},
                                         Refusal{4, {}}));

} // namespace
