#pragma once

#include "lobby/account/LoginHiddenMenuDelegate.h"
#include "lobby/shared/LobbyScene.h"
#include "server/ZQProtoDispatcher.h"

#include <functional>
#include <string>

class ZQModalDialog;
class ZQNetError;

// The account scene: the sign-in form or, while the player is signed in, the signed-in panel. Its class-wide
// members keep what the server has said about this run's sign-in.
class LoginScene : public LobbyScene, public LoginHiddenMenuDelegate, public ZQProtoMsgDelegate {
public:
    class BaseLayer;
    class LoginLayer;
    class LoggedLayer;
    class HelpLayer;

    // The key of the timer that runs OnSchedule().
    static constexpr std::string_view kPlatformPoll = "platform sign-in";

    // The sign-in id, -1 until a sign-in succeeds. Requests carry its 32 bits as an unsigned number.
    // These stay inline, so that the table can read the id without linking the lobby.
    static int Getbid() { return bid; }
    static void setBid(int id) { bid = id; }

    // The consecutive days of signing in that the daily reward last reported.
    static unsigned Logindays() { return logindays; }
    static void setLogindays(unsigned days) { logindays = days; }

    LoginScene();

    void onStateEnter(engine::String* from, engine::Object* context) override;
    void onStateResume(engine::String* from, engine::Object* context) override;
    void onStateLeave(engine::String* to) override;
    void onBackKey() override;

    // Show the form, or the panel, in place of the other.
    void changeLoginLayer();
    void changeLoggedLayer();

    // The completion gets null on success, and at once if there is a connection already.
    void connectServerWithCompletion(std::function<void(ZQNetError*)> completion);
    // Where every sign-in of this scene ends. It sends nothing: the logo scene signs the player in.
    void login(const std::string& /*account*/, const std::string& /*password*/) {}

    void onSinaLogin() override {}
    void onQQLogin() override {}
    void onRenRenLogin() override {}
    void onGuestLogin() override;
    // Asks the host how its sign-in with an outside platform is going, and ends the timer once it is over.
    void OnSchedule(float seconds);

    bool onReceivedMessage(ZQProtoDispatcher* dispatcher, int type, MessageLite* message) override;
    void onQuitDialog(ZQModalDialog* dialog, bool cancelled);

private:
    void initNodes();
    void releaseNodes();
    void presentBaseLayer();
    void presentLoginLayer();
    void connectAndLogin(std::string account = {}, std::string password = {});

    static inline int bid = -1;
    static inline unsigned logindays = 1;

    // All are children of the scene, or null.
    BaseLayer* baseLayer = nullptr;
    LoggedLayer* loggedLayer = nullptr;
    LoginLayer* loginLayer = nullptr;
    HelpLayer* helpLayer = nullptr;
};
