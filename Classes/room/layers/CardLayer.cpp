#include "room/layers/CardLayer.h"

#include "common/RoomCardSound.h"
#include "engine/scene/Director.h"
#include "framework/ZQLog.h"
#include "room/RoomLogic.h"
#include "room/items/RoomCardView.h"
#include "room/online/ThreeRoomLogic.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Rect kSweepArea{0, 0, 800, 150};
// A raised card reaches up to y 144, and its rank and suit are printed in its top.
constexpr Rect kTapArea{0, 0, 800, 150};
constexpr Rect kUnselectArea{0, 100, 800, 150};
constexpr unsigned kUnselectTouchSize = 200;

CardList inOrder(CardList cards, bool sorted) {
    if (sorted)
        std::ranges::sort(cards, HandCards::orderCompare(true));
    return cards;
}

} // namespace

RoomScene::CardLayer* RoomScene::CardLayer::create() {
    return engine::create<CardLayer>();
}

void RoomScene::CardLayer::initNode() {
    halfCardWidth = RoomCardView::size().width / 2;
    createDragGesture(kSweepArea);
    clickGesture = ZQGestureRecClick::create(kTapArea);
    clickGesture->setTarget(this, &CardLayer::onClickGesture);
    unselectGesture = ZQGestureRecClick::create(kUnselectArea);
    unselectGesture->setTarget(this, &CardLayer::onUnselectGesture);
    unselectGesture->setTouchSize(kUnselectTouchSize);
}

void RoomScene::CardLayer::onEnterStage() {
    HandLayer::onEnterStage();
    resumeGesture();
    unselectGesture->startRecognise();

    if (!std::exchange(started, true))
        startLogic();
    else if (scene->threeRoomLogic)
        scene->threeRoomLogic->onBlockDebugInOnEnter();
    else if (scene->roomLogic)
        scene->roomLogic->onEnterDebugForBlock();
}

void RoomScene::CardLayer::startLogic() {
    if (scene->threeRoomLogic && scene->threeRoomLogic->playState == ThreeRoomLogic::kReadyToStart)
        scene->threeRoomLogic->JudgePlayLogic(ThreeRoomLogic::Start);
    if (scene->roomLogic && scene->roomLogic->playState == RoomLogic::kReadyToStart)
        scene->roomLogic->JudgePlayLogic(RoomLogic::Deal);
}

void RoomScene::CardLayer::onLeaveStage() {
    unselectGesture->stopRecognise();
    blockGesture();
    HandLayer::onLeaveStage();
}

void RoomScene::CardLayer::blockGesture() {
    dragGesture->stopRecognise();
    clickGesture->stopRecognise();
    clearMarks();
}

void RoomScene::CardLayer::resumeGesture() {
    // Off the stage, nothing would stop the recognisers again.
    if (!isOnStage())
        return;
    // A card in flight cannot be picked.
    if (isDealing())
        layOut(kDealSpacing);
    dragGesture->startRecognise();
    clickGesture->startRecognise();
}

void RoomScene::CardLayer::dealCards(const HandCards& cards) {
    HandCards ordered = cards;
    ordered.setOrder(HandCards::Descending);
    takeHand(ordered, 1);
    RoomCardSound::GetCardSound()->playAddCardEffect();
    animateDealingCard();
}

void RoomScene::CardLayer::addLandlordCards(const CardList& cards) {
    ZQAssert(cards.size() == CardShuffle::kBottomSize);
    unselectAllCards();
    addCards(cards);
}

Point RoomScene::CardLayer::cardPosition(std::size_t card, std::size_t count, Range spacing) const {
    return {handRow(count, windowSize().width, halfCardWidth, spacing).xOf(card), 0};
}

void RoomScene::CardLayer::selectCards(const CardList& cards) {
    for (const Card& card : cards) {
        RoomCardView* view = viewOf(card);
        if (!ZQAssert(view))
            continue;
        view->setSelected(true, true);
        selectedCards.push_back(view);
    }
}

void RoomScene::CardLayer::unselectAllCards() {
    if (selectedCards.empty())
        return;
    for (RoomCardView* view : selectedCards)
        view->setSelected(false, true);
    selectedCards.clear();
    clearMarks();
}

CardList RoomScene::CardLayer::getSelectCard(bool sorted) const {
    return inOrder(cardsOf(selectedCards), sorted);
}

CardList RoomScene::CardLayer::getAllCards(bool sorted) const {
    return inOrder(cardsOf(cardViews), sorted);
}

void RoomScene::CardLayer::onClickGesture(ZQGestureRec*, ZQGestureRecClick::Context* click) {
    if (RoomCardView* view = cardAtPosition(click->location); view && !touchSpent)
        toggle(view);
}

// The zone above the lowered row overlaps the raised cards. A touch that begins or ends on a card, or that
// the sweep has taken up, is meant for the cards; only one above every card lowers the selection.
void RoomScene::CardLayer::onUnselectGesture(ZQGestureRec*, ZQGestureRecClick::Context* click) {
    // The sweep's state belongs to this touch only when the sweep saw it begin.
    const bool swept =
        dragGesture->isRecognising() && kSweepArea.contains(click->start) && (touchSpent || hasMarks());
    if (!swept && !cardAtPosition(click->start) && !cardAtPosition(click->location))
        unselectAllCards();
}
