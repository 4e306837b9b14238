/*
 * Signs in with the device's id through one request whose reply is used twice. The store function
 * puts a success into the shared user data and needs no scene, while the reply handler picks a
 * callback or a dialog for the player. Both go by the reply's result code, and only SignedIn
 * counts as success.
 */
#include "lobby/shared/GuestSignIn.h"

#include "common/BuildVersion.h"
#include "common/HostBridge.h"
#include "common/UserData.h"
#include "lobby/account/LoginScene.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shared/Waiting.h"
#include "server/MsgType.pb.h"
#include "server/ZQServerProxy.h"

namespace {

// These are compared with the reply's result code. The later two get 2 and 3 by counting on from
// 1, so an entry put between them would shift the meaning of the codes.
enum Result : std::uint32_t { SignedIn = 1, AccountAbnormal, SignedInElsewhere };

CLoginRequest guestRequest(Force force) {
    CLoginRequest request;
    request.set_ver(BuildVersion::versionString());
    request.set_userimei(getDeviceId());
    request.set_siteuid("guest");
    // Without force the field is left unset rather than set to false.
    if (force == Force::Yes)
        request.set_force(true);
    return request;
}

// The server honours only the latest id, so it is stored even if the scene that asked is gone.
void store(const MessageLite& message) {
    // The cast is unchecked, so this function may be used only with requests that are answered by
    // an SLoginReply.
    const auto& reply = static_cast<const SLoginReply&>(message);
    if (reply.ret() != SignedIn)
        return;
    LoginScene::setBid(static_cast<int>(reply.bid()));
    UserData::datashared()->setUserInformation(reply.userinfo());
    UserData::datashared()->SetLoged(true);
}

} // namespace

void signInAsGuest(engine::Node* scene, Force force, std::function<void()> onSignedIn,
                   std::function<void()> onUnanswered) {
    const auto onReply = [scene, onSignedIn = std::move(onSignedIn), onUnanswered = std::move(onUnanswered)](
                             ZQNetError* error, const SLoginReply* reply) {
        // Tested before the missing reply, because a timeout is told by the caller's callback,
        // while other failures without a reply get the dialog below.
        if (error && error->getCode() == ZQNetErrorTimeout) {
            // Whatever the server sends later on this connection answers nothing that is still asked.
            ZQServerProxy::shared()->disconnect();
            return onUnanswered();
        }
        if (!reply)
            return showMessage(scene, "登陆失败！");
        // A result other than the three named ones leads to no callback and no dialog, so a caller
        // cannot count on hearing back in every case.
        switch (reply->ret()) {
        case SignedIn: return onSignedIn();
        case AccountAbnormal: return showMessage(scene, "账号异常！");
        case SignedInElsewhere: return showAlert(scene, "该账号已在其它地方登陆，请确认密码信息是否泄漏！");
        default: return;
        }
    };
    askServer<SLoginReply>({.node = scene, .caption = "正在登陆！", .timeout = kSignInTimeout, .keep = store},
                           guestRequest(force), onReply);
}
