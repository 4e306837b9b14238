#include "lobby/shared/Waiting.h"

#include "common/UserData.h"
#include "framework/ZQSceneProtocol.h"
#include "lobby/shared/ProgressScene.h"
#include "server/ZQProtoCall.h"
#include "server/ZQServerProxy.h"

using namespace engine;

namespace {

bool isInLiveScene(const Node* node) {
    while (node->parent())
        node = node->parent();
    if (const auto* scene = dynamic_cast<const ZQSceneProtocol*>(node))
        return !scene->hasLeft();
    return node->isOnStage();
}

// Puts the overlay up, and gives the callback that ends the wait.
template <class... Outcome>
auto beginWait(const Wait& wait, std::function<void(Outcome...)> handler) {
    Weak<ProgressScene> overlay;
    if (wait.caption) {
        ProgressScene::Show(wait.caption, wait.node);
        overlay = ProgressScene::shown();
    }
    return bindWeak(wait.node, [node = wait.node, overlay, handler = std::move(handler)](Outcome... outcome) {
        if (overlay == ProgressScene::shown())
            ProgressScene::Hid();
        if (isInLiveScene(node))
            handler(outcome...);
    });
}

} // namespace

void connectToServer(const Wait& wait, std::function<void(ZQNetError*)> handler) {
    UserData* user = UserData::datashared();
    user->SetLoged(false);
    ZQServerProxy::shared()->connect(user->serverAddress.c_str(),
                                     static_cast<std::uint16_t>(user->serverPort),
                                     beginWait(wait, std::move(handler)));
}

void askServer(const Wait& wait, const MessageLite& request, int replyType,
               ReplyHandler<MessageLite> handler) {
    const auto endWait = beginWait(wait, std::move(handler));
    ZQProtoCallWithRpy::call(wait.timeout, request, replyType,
                             [keep = wait.keep, endWait](ZQNetError* error, const MessageLite* reply) {
                                 if (reply && keep)
                                     keep(*reply);
                                 endWait(error, reply);
                             });
}
