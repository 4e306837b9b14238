#include "room/RoomLogicBase.h"

#include "engine/scene/Director.h"
#include "room/RoomScene.h"
#include "room/items/RoomCardView.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/CardLayer.h"
#include "room/rules/CardRows.h"

#include <cmath>

using namespace engine;

namespace {

constexpr std::string_view ClearTableTimer = "clearTable";
constexpr float ClearTableDelay = 0.5F;

constexpr PerSeat<float> PlayedCardsY{150, 280, 280};
// A long play keeps clear of the seats and of the play beside it.
constexpr PerSeat<Range> Lanes{{{130, 790}, {404, 676}, {120, 396}}};

// As fractions of the window.
constexpr PerSeat<Point> PassSignPlaces{{{0.5F, 0.4F}, {0.7F, 0.72F}, {0.3F, 0.72F}}};
constexpr float PassSignScale = 2;

} // namespace

void RoomLogicBase::clearSeat(int seat) {
    scene->removeHandForLayer(seat);
    scene->playedCardViews.clear();
}

void RoomLogicBase::ShowCard(int seat) {
    if (isScheduled(ClearTableTimer)) {
        unschedule(ClearTableTimer);
        removeCardInBaseLayer();
    }
    clearSeat(seat);

    const float width = windowSize().width;
    const CardRow row =
        playedRow(SeatIndex(seat), lastPlay.size(), width, RoomCardView::size().width, Lanes[seat]);
    for (std::size_t i = 0; i < lastPlay.size(); ++i) {
        RoomCardView* view = RoomCardView::create(lastPlay[i]);
        view->place({.at = {row.xOf(i), PlayedCardsY[seat]}, .scale = row.scale});
        scene->playedCardViews.emplace_back(view);
        scene->addHandForLayer(view, seat);
    }
}

void RoomLogicBase::ShowNoHond(int seat) {
    clearSeat(seat);
    const Point at = windowSize().at(PassSignPlaces[seat].x, PassSignPlaces[seat].y);
    auto* sign = create<Sprite>("room_hud_nothand.png");
    sign->place({.at = {std::trunc(at.x), std::trunc(at.y)}, .scale = PassSignScale});
    scene->addHandForLayer(sign, seat);
}

void RoomLogicBase::clearTableSoon() {
    scheduleOnce(ClearTableTimer, ClearTableDelay, [this] { removeCardInBaseLayer(); });
}

void RoomLogicBase::removeCardInBaseLayer() {
    scene->removeAllHandForLayer();
}

CCardJudge::CardType RoomLogicBase::typeOf(const CardList& play) {
    return cardAuto.GetCardJudge()->JudgeCardType(play).type;
}

bool RoomLogicBase::doublesTheStake(CCardJudge::CardType type) {
    return type == CCardJudge::Bomb || type == CCardJudge::Rocket;
}

void RoomLogicBase::setGestureBlocked(bool blocked) {
    gestureBlocked = blocked;
    if (blocked)
        scene->cardLayer->blockGesture();
    else
        scene->cardLayer->resumeGesture();
}

void RoomLogicBase::restoreGestureBlock() {
    if (gestureBlocked)
        scene->cardLayer->blockGesture();
}

void RoomLogicBase::noteFirstPlay(int seat) {
    const RoomPlayerHUD* display = scene->seatDisplay(seat);
    if (landlordFirstPlayPending && display->getIsLandlord()) {
        landlordFirstPlayPending = false;
        landlordCardsAfterFirstPlay = static_cast<int>(display->getRemainCards());
    }
}

void RoomLogicBase::isSpring() {
    PerSeat<SeatStanding> standing;
    for (const SeatIndex seat : AllSeats) {
        const RoomPlayerHUD* display = scene->seatDisplay(seat);
        standing[seat] = {display->getIsLandlord(), static_cast<int>(display->getRemainCards())};
    }
    spring = spring && isSpringStanding(standing, landlordCardsAfterFirstPlay);
}

void RoomLogicBase::resetSpring() {
    spring = true;
    landlordFirstPlayPending = true;
    landlordCardsAfterFirstPlay = LandlordsCards;
}
