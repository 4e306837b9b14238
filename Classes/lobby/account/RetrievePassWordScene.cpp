/*
 * Shows the password recovery form and sends what was typed to the server as a CFindPassWord
 * request. The button leads to sendRequest(), at once if a connection is up and otherwise after
 * one has been made. A failed connection, a missing reply and a refusal each raise an alert and
 * leave the form in place; success raises a dialog that leads back to the scene below.
 */
#include "lobby/account/RetrievePassWordScene.h"

#include "engine/ui/Menu.h"
#include "framework/ZQSceneManager.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shared/TextFields.h"
#include "lobby/shared/Waiting.h"
#include "lobby/shared/WidePage.h"
#include "server/MsgType.pb.h"
#include "server/ZQServerProxy.h"

using namespace engine;

namespace {

constexpr const char* kWaitingCaption = "正在提交用户信息";
constexpr const char* kNoAnswer = "服务器连接超时！";
constexpr float kReplyTimeout = 10;
// The one value of ret() that counts as success; sendRequest() reports any other as a failed
// operation.
constexpr std::uint32_t kMailIsOnItsWay = 1;

Placement cornerAt(float x, float y) {
    return {.at = {x, y}, .anchor = anchor::kBottomLeft};
}

} // namespace

RetrievePassWordScene::RetrievePassWordScene()
    : LobbyScene({SceneNames::kRetrievePassWord, Entrance::CrossFade, 0.5f, Keys::AtOnce}) {}

void RetrievePassWordScene::onStateEnter(String* from, Object* context) {
    initNode();
    LobbyScene::onStateEnter(from, context);
}

void RetrievePassWordScene::initNode() {
    WidePage* page = addWidePage(this);
    page->add<Sprite>(cornerAt(495, 90), "retrieve_bg.png");
    page->add<Label>(cornerAt(600, 850), "找回密码", 70, "微软雅黑");
    page->add<Label>(cornerAt(600, 775), "请输入您的账号(登陆邮箱/用户名)", 40)->setColor(kHintColor);

    // Caption and field share the height y, with the field 120 to the right. The field is returned
    // because sendRequest() reads its text later.
    const auto addRow = [page](const char* caption, const char* placeholder, float y) {
        page->add<Label>(cornerAt(600, y), caption, 50);
        return page->addChild(textField(placeholder, 40, "textfield_bg.png", {0, 0, 570, 82}),
                              cornerAt(720, y));
    };
    accountField = addRow("账号", "请输入账号", 680);
    mailField = addRow("邮箱", "请输入预留邮箱确认身份", 480);

    page->add<Menu>({.at = {0, 0}})
        ->add<ImageMenuItem>(cornerAt(600, 280), "next_action_1.png", "next_action_2.png",
                             [this] { onNextActionTouch(); });
}

void RetrievePassWordScene::onNextActionTouch() {
    if (ZQServerProxy::shared()->isConnected())
        return sendRequest();
    // A null error means that the connection is up, and only then does the request go out.
    connectToServer({this, kWaitingCaption}, [this](const ZQNetError* error) {
        if (error)
            showAlert(this, kNoAnswer);
        else
            sendRequest();
    });
}

void RetrievePassWordScene::sendRequest() {
    CFindPassWord request;
    request.set_mail(mailField->getText());
    request.set_uname(accountField->getText());
    askServer<SFindPassWord>(
        {this, kWaitingCaption, kReplyTimeout}, request, [this](ZQNetError*, const SFindPassWord* reply) {
            // A missing reply is ruled out first, because the next test reads through the pointer.
            if (!reply)
                showAlert(this, kNoAnswer);
            else if (reply->ret() != kMailIsOnItsWay)
                showAlert(this, "操作失败！\n请仔细检查您输入的信息或网络状况！");
            else
                CustomUIHelper::defaultDialog(
                    "操作成功，确认邮件将在稍后送达.如果输入邮箱与预留邮箱不同,将无法收到邮件", this,
                    &RetrievePassWordScene::onRetreveTrueTouch)
                    ->presentOnNode(this);
        });
}

void RetrievePassWordScene::onRetreveTrueTouch(Object*, bool) {
    // The dialog's cancelled flag makes no difference here. With a null context,
    // LoginScene::onStateResume() leaves its fields as they are.
    ZQSceneManager::shared()->popSceneWithContext(nullptr);
}
