/*
 * Gives the shared hand code its four-player shape: a card scale, a sweep area and a second row.
 * Entering the stage starts the drag recogniser and, if the room logic is ready, sets off the
 * deal; leaving gives up both hand and recogniser. HandLayer does the marking and playing out, and
 * asks cardPosition for places.
 */
#include "room/layers/FoursomeCardLayer.h"

#include "engine/scene/Director.h"
#include "framework/ZQLog.h"
#include "room/RoomLogic.h"
#include "room/items/RoomCardView.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Rect kSweepArea{0, 0, 1920, 460};
constexpr float kCardScale = 0.5f;
constexpr std::size_t kLandlordCardCount = 8;
constexpr std::size_t kLowerRowSize = 20;
constexpr float kUpperRowY = 200;

} // namespace

RoomScene::FoursomeCardLayer* RoomScene::FoursomeCardLayer::create() {
    return engine::create<FoursomeCardLayer>();
}

void RoomScene::FoursomeCardLayer::onEnterStage() {
    HandLayer::onEnterStage();
    createDragGesture(kSweepArea);
    dragGesture->startRecognise();
    if (scene->roomLogic && scene->roomLogic->playState == RoomLogic::kReadyToStart)
        scene->roomLogic->JudgePlayLogic(RoomLogic::Deal);
}

void RoomScene::FoursomeCardLayer::onLeaveStage() {
    hand.reset();
    clearMarks();
    dragGesture->stopRecognise();
    dragGesture = nullptr;
    HandLayer::onLeaveStage();
}

void RoomScene::FoursomeCardLayer::setHandCards(const HandCards& cards) {
    takeHand(cards, kCardScale);
}

void RoomScene::FoursomeCardLayer::AddCards(const CardList& cards) {
    ZQAssert(cards.size() == kLandlordCardCount);
    addCards(cards);
}

Point RoomScene::FoursomeCardLayer::cardPosition(std::size_t card, std::size_t count, Range spacing) const {
    const auto rowOf = [&](std::size_t cards) {
        return handRow(cards, windowSize().width, RoomCardView::size().width, spacing);
    };
    if (card < kLowerRowSize)
        return {rowOf(std::min(count, kLowerRowSize)).xOf(card), 0};
    // Reached only with a card index of 20 or more, so the unsigned subtractions cannot wrap. Of
    // 33 cards, card 25 is number 5 in an upper row of 13.
    return {rowOf(count - kLowerRowSize).xOf(card - kLowerRowSize), kUpperRowY};
}
