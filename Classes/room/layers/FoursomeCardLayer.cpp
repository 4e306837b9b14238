#include "room/layers/FoursomeCardLayer.h"

#include "engine/scene/Director.h"
#include "framework/ZQLog.h"
#include "room/RoomLogic.h"
#include "room/items/RoomCardView.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Rect SweepArea{0, 0, 1920, 460};
constexpr float CardScale = 0.5F;
constexpr std::size_t LandlordCardCount = 8;
constexpr std::size_t LowerRowSize = 20;
constexpr float UpperRowY = 200;

} // namespace

RoomScene::FoursomeCardLayer* RoomScene::FoursomeCardLayer::create() {
    return engine::create<FoursomeCardLayer>();
}

void RoomScene::FoursomeCardLayer::onEnterStage() {
    HandLayer::onEnterStage();
    createDragGesture(SweepArea);
    dragGesture->startRecognise();
    if (scene->roomLogic && scene->roomLogic->playState == RoomLogic::ReadyToStart)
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
    takeHand(cards, CardScale);
}

void RoomScene::FoursomeCardLayer::AddCards(const CardList& cards) {
    ZQAssert(cards.size() == LandlordCardCount);
    addCards(cards);
}

Point RoomScene::FoursomeCardLayer::cardPosition(std::size_t card, std::size_t count, Range spacing) const {
    const auto rowOf = [&](std::size_t cards) {
        return handRow(cards, windowSize().width, RoomCardView::size().width, spacing);
    };
    if (card < LowerRowSize)
        return {rowOf(std::min(count, LowerRowSize)).xOf(card), 0};
    return {rowOf(count - LowerRowSize).xOf(card - LowerRowSize), UpperRowY};
}
