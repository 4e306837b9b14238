/*
 * Builds the table's layers, creates the room logic that the entry context asks for, and handles
 * the back key, the result panels and leaving. The constructor makes the main layers and schedules
 * those for played cards; `onStateEnter` shows the stake and adds the single-player or the online
 * logic. That logic works through this object's fields, so the layers have to be there before it.
 * The ways out check `hasLeft`, so that the scene is popped once.
 */
#include "room/RoomScene.h"

#include "common/RoomCardSound.h"
#include "common/UserData.h"
#include "engine/scene/Transition.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/ZQSceneManager.h"
#include "framework/ZQSceneNames.h"
#include "framework/widgets/ZQDialog.h"
#include "room/Requests.h"
#include "room/RoomLogic.h"
#include "room/chat/RoomChat.h"
#include "room/chat/msgLayer.h"
#include "room/items/RoomCardAnimation.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"
#include "room/layers/FoursomeCardLayer.h"
#include "room/layers/ResultPanels.h"
#include "room/layers/UserInfomationInGameLayer.h"
#include "room/online/ThreeRoomLogic.h"
#include "server/MsgType.pb.h"
#include "server/MsgTypeNumbers.h"
#include "server/ZQProtoCall.h"

using namespace engine;

namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kHandLayersDelay = 1;
constexpr float kRecordTimeout = 10;

// From low to high: the result, the card animation, then the overlays for the player card and the
// messages.
constexpr int kSettlementZ = 10;
constexpr int kAnimationZ = 100;
constexpr int kAnimationTag = 100;
constexpr int kOverlayZ = 1000;

// For parts whose `create` takes no scene. They get their pointer back to the table before they
// are added to it.
template <class Part>
Part* createFor(RoomScene* scene) {
    Part* part = Part::create();
    part->scene = scene;
    return part;
}

} // namespace

RoomScene::RoomScene() {
    initNodes();
}

RoomScene::~RoomScene() {
    // The children go while this object's fields still exist, since layers hold a plain pointer
    // back to it.
    releaseNodes();
}

void RoomScene::initNodes() {
    baseLayer = addChild(createFor<BaseLayer>(this));

    cardLayer = createFor<CardLayer>(this);
    foursomeCardLayer = createFor<FoursomeCardLayer>(this);
    cardLayerMultiplex = add<LayerMultiplex>({}, std::vector<Node*>{cardLayer, foursomeCardLayer});

    userInfoLayer = create<UserInfomationInGameLayer>(this);
    userInfoMultiplex =
        add<LayerMultiplex>({.z = kOverlayZ}, std::vector<Node*>{userInfoLayer, create<Layer>()});
    userInfoLayer->drawOrHideUserInfo(false);

    messageLayer = add<msgLayer>({.z = kOverlayZ}, this);

    // Until this has run, cards and signs meant for the seats are dropped and the back key does
    // nothing.
    scheduleOnce(kHandLayersDelay, [this] { initPlayerHandLayer(); });
}

void RoomScene::releaseNodes() {
    removeAllChildren();
}

void RoomScene::initPlayerHandLayer() {
    for (Ref<Layer>& layer : handForLayers)
        layer = add<Layer>();
    handLayersReady = true;
}

Scene* RoomScene::transition(bool) {
    return create<FadeTransition>(kFadeTime, this);
}

String* RoomScene::name() {
    return create<String>(SceneNames::kRoom);
}

void RoomScene::onStateEnter(String*, Object* entryContext) {
    const auto* given = dynamic_cast<const Context*>(entryContext);
    // Any other context, or none, means that there is no game to set up. The scene is still on its
    // way in, so the flag leaves the return to `onEnterTransitionEnd`.
    if (!given) {
        leavesOnArrival = true;
        return;
    }

    RoomCardSound::GetCardSound()->startBackgroundMusic();
    context = *given;
    // Single-player games have a fixed stake, so whatever the opener passed is replaced by 20.
    if (context.mode == SinglePlayer)
        context.baseCoins = RoomLogic::kBaseCoins;
    baseLayer->showBaseCoins(context.baseCoins);
    baseLayer->changeBasicDouble(1);
    ResultPanel::forgetGame();

    if (context.mode == SinglePlayer)
        createSinglePlayerLogic();
    else if (context.mode == Online)
        createOnlineLogic();

    ZQKeypadDispatcher::shared()->pushDelegate(this);
    commission = context.commission;
}

void RoomScene::createSinglePlayerLogic() {
    roomLogic = RoomLogic::create(this);
    // Replaces the constructor's `NotStarted`, so that the hand layer's first entry finds the
    // logic ready. This is set before the logic joins the table.
    roomLogic->playState = RoomLogic::kReadyToStart;
    logicKind = SinglePlayer;
    addChild(roomLogic);
}

void RoomScene::createOnlineLogic() {
    threeRoomLogic = ThreeRoomLogic::create(this);
    cardAnimation = addChild(RoomCardAnimation::create(), {.z = kAnimationZ, .tag = kAnimationTag});
    threeRoomLogic->playState = ThreeRoomLogic::kReadyToStart;
    // The logic gets its base coins and room before `addChild` puts it on the table.
    threeRoomLogic->setIntialVaule(context.baseCoins);
    threeRoomLogic->setRoomIndex(context.roomIndex);
    // From here on `seatDisplay` looks seats up in the online way.
    logicKind = Online;
    addChild(threeRoomLogic);
}

void RoomScene::onEnterTransitionEnd() {
    ZQSceneProtocol::onEnterTransitionEnd();
    // `exchange` clears the flag as it is read, so that it can cause one departure only.
    if (std::exchange(leavesOnArrival, false) && !hasLeft())
        ZQSceneManager::shared()->popSceneWithContext(nullptr);
}

void RoomScene::onStateResume(String*, Object*) {
    // The scene takes keys only while it is in front: it is pushed on entering and resuming, and
    // popped on suspending and leaving.
    ZQKeypadDispatcher::shared()->pushDelegate(this);
}

void RoomScene::onStateSuspend(String*) {
    ZQKeypadDispatcher::shared()->popDelegate(this);
}

void RoomScene::onStateLeave(String*) {
    ZQKeypadDispatcher::shared()->popDelegate(this);
}

void RoomScene::onBackKey() {
    if (!handLayersReady)
        return;
    // An open player card is only closed, and the table stays. The single-player logic asks the
    // player first. The online logic decides by its return value: false keeps the player at the
    // table. With no logic at all, the scene is left at once.
    if (userInfoShown)
        userInfoLayer->drawOrHideUserInfo(false);
    else if (roomLogic)
        roomLogic->ConsoleLeaveGame();
    else if (!threeRoomLogic || threeRoomLogic->leaveGame())
        ErrroLeaveGame();
}

void RoomScene::onDidEnterBackground() {
    if (settlementLayer && settlementLayer->isVisible())
        settlementLayer->end();
}

Array<RoomPlayerHUD>& RoomScene::GetPlayVec() {
    return baseLayer->seatDisplays;
}

RoomPlayerHUD* RoomScene::seatDisplay(int seat) const {
    // The single-player displays are there only once the first deal has made them in
    // `RoomLogic::NewPlayer`.
    return logicKind == Online ? baseLayer->getPlayer(seat) : baseLayer->seatDisplays.at(seat).get();
}

void RoomScene::showUserInfoInGame() {
    userInfoLayer->drawOrHideUserInfo(true);
}

void RoomScene::ShowThreeCard(const CardList& cards) {
    baseLayer->getToolBar()->setThreeCard(cards);
}

void RoomScene::addHandForLayer(Node* node, int seat) {
    if (handLayersReady)
        handForLayers.at(seat)->addChild(node);
}

void RoomScene::removeHandForLayer(int seat) {
    if (handLayersReady)
        handForLayers.at(seat)->removeAllChildren();
}

void RoomScene::removeAllHandForLayer() {
    for (const SeatIndex seat : kAllSeats)
        removeHandForLayer(seat);
}

void RoomScene::playCardAnimation(CCardJudge::CardType type) {
    // The animation is made with the online logic, so in single player this does nothing.
    if (cardAnimation)
        cardAnimation->playAnimationZQ(type);
}

void RoomScene::addSettlemenLayer() {
    // The panel of the previous game goes before the new one comes, so that there is one at most.
    removeChild(settlementLayer);
    settlementLayer = addChild(SettlementLayer::createWithScene(this), {.z = kSettlementZ});
    uncoverResult();
    baseLayer->getToolBar()->resetThreeCard();
}

void RoomScene::addRunAwaySetLayer() {
    removeChild(runAwaySetLayer);
    runAwaySetLayer = addChild(RunAwaySetLayer::createWithScene(this));
    uncoverResult();
}

// The latest popup gets the touches, even from under an older one. So the player card and the chat make way
// for a result, and dialogs come on stage anew.
void RoomScene::uncoverResult() {
    userInfoLayer->drawOrHideUserInfo(false);
    // Loops over a copy, because the body changes the list of children. The copy also keeps a
    // dialog alive between its removal and its return, and removing it without cleanup leaves it
    // fit to be added again.
    for (const Ref<Node>& child : Array<Node>(children())) {
        if (dynamic_cast<RoomChat*>(child.get())) {
            removeChild(child);
        } else if (dynamic_cast<ZQDialog*>(child.get())) {
            removeChild(child, Cleanup::No);
            addChild(child);
        }
    }
}

void RoomScene::prepareNextGame() {
    // The old hand has to be gone before the logic goes on, since the single-player logic deals
    // new cards within the call below.
    cardLayer->removeAllCards();
    cardLayer->removeAllChildren();
    if (roomLogic) {
        baseLayer->getToolBar()->resetThreeCard();
        roomLogic->JudgePlayLogic(RoomLogic::Deal);
    }
    if (threeRoomLogic)
        threeRoomLogic->JudgePlayLogic(ThreeRoomLogic::NextGame);
}

void RoomScene::ErrroLeaveGame() {
    // Without this check a second call would pop the scene beneath the table as well.
    if (!hasLeft())
        ZQSceneManager::shared()->popSceneWithContext(nullptr);
}

void RoomScene::playerCanNotJoinThisRoom() {
    ErrroLeaveGame();
    // The table is emptied at once, without waiting for the scene to go.
    removeAllChildren();
}

// The scene that opened the table sees that the connection is down and offers to restore it.
void RoomScene::onNetworkInterruption() {
    ErrroLeaveGame();
    UserData::datashared()->SetLoged(false);
}

void RoomScene::playerBeKicked(Object*, bool) {
    ErrroLeaveGame();
}

void RoomScene::updateMyData() {
    auto request = signedRequest<GetDataForSever>();
    // The callback uses nothing of this object, so the reply may come after the table has gone. On
    // an error the stored record stays as it was. The cast relies on the reply type named in this
    // call, so the two must be changed together.
    ZQProtoCallWithRpy::call(
        kRecordTimeout, request, MsgType::UerInformation, [](ZQNetError* error, MessageLite* reply) {
            if (!error)
                UserData::datashared()->setUserInformation(*static_cast<UerInformation*>(reply));
        });
}
