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

// Each seat shows at most one bubble and one expression: a newer one takes the older one's place, so that
// a flood of chat costs no more than one chat. The tags are these plus the seat.
constexpr int kFirstBubbleTag = 10;
constexpr int kFirstExpressionTag = 20;
constexpr int kPlateTag = 1;
constexpr std::string_view kDisplayEnd = "display end";

// The latest texts are kept for the chat panel; older ones are forgotten.
constexpr std::size_t kHistoryLength = 100;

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

// A text on a dark plate, which may lie over white cards. Both fade in.
Label* addBubble(Node& layer, int tag) {
    auto* label = layer.add<Label>({.anchor = anchor::kTop, .tag = tag}, std::string_view(), kBubbleTextSize);
    label->setDimensions({windowSize().width / 3, windowSize().height * 5 / 9});
    auto* plate = label->add<NineSliceSprite>({.z = -1, .tag = kPlateTag}, "room_chat_bubble.png");
    for (Node* part : std::initializer_list<Node*>{label, plate}) {
        part->setOpacity(0);
        part->runAction(actions::fadeIn(kBubbleFadeTime));
    }
    return label;
}

// Shows the text at the point, with the plate fitted around it, and keeps both inside the window.
void fillBubble(Label& label, const std::string& text, Point at) {
    label.setText(text);
    label.setPosition(at);
    auto& plate = static_cast<NineSliceSprite&>(*label.childByTag(kPlateTag));
    plate.setPosition(label.textRect().center());
    plate.setPreferredSize(label.textRect().size + kBubblePadding);

    const Rect box = plate.worldBox();
    label.setPosition(at +
                      Point{std::min(0.0f, windowSize().width - box.maxX()), std::max(0.0f, -box.minY())});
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
    AnimationBase(name, frames, windowSize().center(), OwnSeat);
    CSChat chat = chatOf(ExpressionChat, name);
    chat.set_fps(frames);
    sendOneWay(chat);
}

void RoomScene::msgLayer::showCommand(const std::string& text) {
    CommandBase(text, windowSize().center(), OwnSeat);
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
    const SeatIndex seat = relativeSeat(static_cast<int>(chat.bid()), ownSeat);
    const Point at = scene->baseLayer->getPlayer(seat)->position();
    if (chat.type() == ExpressionChat)
        AnimationBase(chat.message(), chat.fps(), at, seat);
    else if (chat.type() == TextChat)
        CommandBase(chat.message(), at, seat);
}

void RoomScene::msgLayer::AnimationBase(const std::string& name, unsigned frames, Point at, SeatIndex seat) {
    const Array<SpriteFrame> found = framesOf(name, frames);
    if (found.empty())
        return;
    setChatButtonEnabled(false);

    auto* sprite = static_cast<Sprite*>(childByTag(kFirstExpressionTag + seat));
    if (sprite) {
        sprite->stopAllActions();
        sprite->setFrame(found.front().get());
    } else {
        sprite = add<Sprite>({.tag = kFirstExpressionTag + seat}, found.front().get());
    }
    sprite->setPosition(clearOfEdges(at, kLeftEdge, kRightEdge));
    sprite->runAction(actions::repeatForever(actions::animate(create<Animation>(found, kFrameTime))));
    // The timer is the sprite's, so that it cannot outlive its display and cut a later one short.
    sprite->scheduleOnce(kDisplayEnd, kExpressionTime, [this] { OnSchedule(); });
}

// A bubble that takes an older one's place goes on fading in from where that one was, and then stays for
// the whole time of a new one.
void RoomScene::msgLayer::CommandBase(const std::string& text, Point at, SeatIndex seat) {
    setChatButtonEnabled(false);
    std::vector<std::string>& history = scene->baseLayer->chatHistory;
    history.push_back(text);
    if (history.size() > kHistoryLength)
        history.erase(history.begin(), history.end() - kHistoryLength);

    Label* label = static_cast<Label*>(childByTag(kFirstBubbleTag + seat));
    if (!label)
        label = addBubble(*this, kFirstBubbleTag + seat);
    fillBubble(*label, text, clearOfEdges(at, kLeftBubbleX, kRightBubbleX));
    label->scheduleOnce(kDisplayEnd, kBubbleFadeTime + kBubbleHoldTime, [this] { actionCallback(); });
}

void RoomScene::msgLayer::actionCallback() {
    setChatButtonEnabled(true);
    removeAllChildren();
}

void RoomScene::msgLayer::setChatButtonEnabled(bool enabled) {
    scene->baseLayer->getToolBar()->setRoomChatEnable(enabled);
}
