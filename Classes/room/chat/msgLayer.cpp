#include "room/chat/msgLayer.h"

#include "common/RoomChatSound.h"
#include "common/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "room/Requests.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/online/ThreeRoomLogic.h"
#include "server/MsgType.pb.h"

#include <algorithm>

using namespace engine;

namespace {

enum ChatKind : std::uint32_t { TextChat = 1, ExpressionChat = 2 };

constexpr std::string_view kExpressionSheet = "chat/expression.plist";
constexpr std::string_view kExpressionPicture = "chat/expression.png";

constexpr float kFrameTime = 0.1f;
constexpr float kExpressionTime = 2;
constexpr float kBubbleFadeTime = 2;
constexpr float kBubbleHoldTime = 2;

constexpr float kBubbleTextSize = 30;
constexpr Size kBubblePadding{24, 16};

// Fractions of the window. A display beyond an edge moves to a fixed place on that side.
constexpr float kLeftEdge = 250.0f / 1920;
constexpr float kRightEdge = 1650.0f / 1920;
constexpr float kLeftBubbleX = 350.0f / 1920;
constexpr float kRightBubbleX = 1550.0f / 1920;
constexpr float kMovedY = 650.0f / 1080;

Point clearOfEdges(Point at, float leftX, float rightX) {
    const Size window = windowSize();
    if (at.x > kRightEdge * window.width)
        return window.at(rightX, kMovedY);
    if (at.x < kLeftEdge * window.width)
        return window.at(leftX, kMovedY);
    return at;
}

Array<SpriteFrame> framesOf(const std::string& name, unsigned count) {
    Array<SpriteFrame> frames;
    for (unsigned i = 1; i <= count; ++i)
        if (SpriteFrame* frame = SpriteFrameCache::shared().find(format("%s_%u.png", name.c_str(), i)))
            frames.emplace_back(frame);
    return frames;
}

// Puts a dark plate behind the text, which may lie over white cards, and keeps both inside the window.
Node* addBubblePlate(Label* label) {
    auto* plate =
        label->add<NineSliceSprite>({.at = label->textRect().center(), .z = -1}, "room_chat_bubble.png");
    plate->setPreferredSize(label->textRect().size + kBubblePadding);

    const Rect box = plate->worldBox();
    label->setPosition(label->position() +
                       Point{std::min(0.0f, windowSize().width - box.maxX()), std::max(0.0f, -box.minY())});
    return plate;
}

CSChat chatOf(ChatKind kind, const std::string& message) {
    CSChat chat;
    chat.set_type(kind);
    chat.set_message(message);
    return chat;
}

void requestPhrases() {
    auto request = signedRequest<CMessageTalk>();
    const auto store = [](ZQNetError* error, MessageLite* reply) {
        if (!error)
            UserData::datashared()->setMsgTalk(*static_cast<SMessageTalk*>(reply));
    };
    ZQProtoCallWithRpy::call(ZQProtoCallWithRpy::kNoTimeout, request, MsgType::SMessageTalk, store);
}

} // namespace

RoomScene::msgLayer::msgLayer(RoomScene* table) : scene(table) {
    initNodes();
}

RoomScene::msgLayer::~msgLayer() {
    releaseNodes();
}

void RoomScene::msgLayer::initNodes() {
    SpriteFrameCache::shared().addSheet(kExpressionSheet, kExpressionPicture);
    ZQProtoDispatcher::shared()->addDelegate(this, MsgType::CSChat);
}

void RoomScene::msgLayer::releaseNodes() {
    SpriteFrameCache::shared().removeSheet(kExpressionSheet);
}

void RoomScene::msgLayer::onEnterStage() {
    Layer::onEnterStage();
    if (!UserData::datashared()->getMsgTalk())
        requestPhrases();
}

void RoomScene::msgLayer::showAnimation(const std::string& name, unsigned frames) {
    AnimationBase(name, frames, windowSize().center());
    CSChat chat = chatOf(ExpressionChat, name);
    chat.set_fps(frames);
    sendOneWay(chat);
}

void RoomScene::msgLayer::showCommand(const std::string& text) {
    CommandBase(text, windowSize().center());
    RoomChatSound::shared()->playMsgSound(text);
    sendOneWay(chatOf(TextChat, UserData::datashared()->getInformation()->uname() + ':' + text));
}

bool RoomScene::msgLayer::onReceivedMessage(ZQProtoDispatcher*, int type, MessageLite* message) {
    if (type != MsgType::CSChat || (scene->threeRoomLogic && scene->threeRoomLogic->awaitsSeat()))
        return false;
    if (auto& chat = static_cast<CSChat&>(*message); MessageGate::admit(chat))
        showReceived(chat);
    return true;
}

// From the server, `bid` is the sender's seat.
void RoomScene::msgLayer::showReceived(const CSChat& chat) {
    const auto ownSeat = static_cast<int>(UserData::datashared()->getInformation()->iseat());
    const Point at =
        scene->baseLayer->getPlayer(relativeSeat(static_cast<int>(chat.bid()), ownSeat))->position();
    if (chat.type() == ExpressionChat)
        AnimationBase(chat.message(), chat.fps(), at);
    else if (chat.type() == TextChat)
        CommandBase(chat.message(), at);
}

void RoomScene::msgLayer::AnimationBase(const std::string& name, unsigned frames, Point at) {
    const Array<SpriteFrame> found = framesOf(name, frames);
    if (found.empty())
        return;
    setChatButtonEnabled(false);

    auto* sprite = add<Sprite>({.at = clearOfEdges(at, kLeftEdge, kRightEdge)}, found.front().get());
    sprite->runAction(actions::repeatForever(actions::animate(create<Animation>(found, kFrameTime))));
    // The timer is the sprite's, so that it cannot outlive its display and cut a later one short.
    sprite->scheduleOnce(kExpressionTime, [this] { OnSchedule(); });
}

void RoomScene::msgLayer::CommandBase(const std::string& text, Point at) {
    setChatButtonEnabled(false);
    scene->baseLayer->chatHistory.push_back(text);

    auto* label = add<Label>({.at = clearOfEdges(at, kLeftBubbleX, kRightBubbleX), .anchor = anchor::kTop},
                             text, kBubbleTextSize);
    label->setDimensions({windowSize().width / 3, windowSize().height * 5 / 9});
    Node* plate = addBubblePlate(label);
    for (Node* part : std::initializer_list<Node*>{label, plate}) {
        part->setOpacity(0);
        part->runAction(actions::fadeIn(kBubbleFadeTime));
    }
    label->scheduleOnce(kBubbleFadeTime + kBubbleHoldTime, [this] { actionCallback(); });
}

void RoomScene::msgLayer::actionCallback() {
    setChatButtonEnabled(true);
    removeAllChildren();
}

void RoomScene::msgLayer::setChatButtonEnabled(bool enabled) {
    scene->baseLayer->getToolBar()->setRoomChatEnable(enabled);
}
