/*
 * Puts plays and pass signs on the table, finds hints, blocks the hand and tracks whether a game
 * is a spring. `ShowCard` draws from `lastPlay`, so a derived logic sets that field first. The
 * spring is followed over the whole game: `noteFirstPlay` records the landlord's count, `isSpring`
 * judges by it at the end, and `resetSpring` must run before the next game.
 */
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

constexpr std::string_view kClearTableTimer = "clearTable";
constexpr float kClearTableDelay = 0.5f;

constexpr PerSeat<float> kPlayedCardsY{150, 280, 280};
// A long play keeps clear of the seats and of the play beside it.
constexpr PerSeat<Range> kLanes{{{130, 790}, {404, 676}, {120, 396}}};

// As fractions of the window.
constexpr PerSeat<Point> kPassSignPlaces{{{0.5f, 0.4f}, {0.7f, 0.72f}, {0.3f, 0.72f}}};
constexpr float kPassSignScale = 2;

} // namespace

// Only this seat's layer is emptied, but the list of views is cleared as a whole, so it holds the
// latest play at most.
void RoomLogicBase::clearSeat(int seat) {
    scene->removeHandForLayer(seat);
    scene->playedCardViews.clear();
}

void RoomLogicBase::ShowCard(int seat) {
    // A pending clearing is carried out now instead. Left running, the timer would take the new
    // cards off the table as well.
    if (isScheduled(kClearTableTimer)) {
        unschedule(kClearTableTimer);
        removeCardInBaseLayer();
    }
    clearSeat(seat);

    const float width = windowSize().width;
    const CardRow row =
        playedRow(SeatIndex(seat), lastPlay.size(), width, RoomCardView::size().width, kLanes[seat]);
    for (std::size_t i = 0; i < lastPlay.size(); ++i) {
        RoomCardView* view = RoomCardView::create(lastPlay[i]);
        view->place({.at = {row.xOf(i), kPlayedCardsY[seat]}, .scale = row.scale});
        scene->playedCardViews.emplace_back(view);
        scene->addHandForLayer(view, seat);
    }
}

void RoomLogicBase::ShowNoHond(int seat) {
    clearSeat(seat);
    const Point at = windowSize().at(kPassSignPlaces[seat].x, kPassSignPlaces[seat].y);
    auto* sign = create<Sprite>("room_hud_nothand.png");
    sign->place({.at = {std::trunc(at.x), std::trunc(at.y)}, .scale = kPassSignScale});
    scene->addHandForLayer(sign, seat);
}

void RoomLogicBase::clearTableSoon() {
    // The timer has a name so that `ShowCard` can find and cancel it.
    scheduleOnce(kClearTableTimer, kClearTableDelay, [this] { removeCardInBaseLayer(); });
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

bool RoomLogicBase::selectNextHint(PromptCursor& cursor, const CardList& toBeat) {
    RoomScene::CardLayer* hand = scene->cardLayer;
    // The earlier hint goes first, so when nothing fits, the player is left without a selection
    // and the cursor has not moved.
    hand->unselectAllCards();
    const std::vector<CardList> hints = cardAuto.JudgeCanBe(hand->getAllCards(true), toBeat);
    if (hints.empty())
        return false;
    hand->selectCards(cursor.next(hints));
    return true;
}

void RoomLogicBase::setGestureBlocked(bool blocked) {
    // Remembered so that `restoreGestureBlock` can repeat the block later.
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
    // Only the landlord's first call in a game counts. If 15 cards remain after that play, 15 is
    // kept, whatever the landlord plays later.
    if (landlordFirstPlayPending && display->getIsLandlord()) {
        landlordFirstPlayPending = false;
        landlordCardsAfterFirstPlay = static_cast<int>(display->getRemainCards());
    }
}

void RoomLogicBase::isSpring() {
    PerSeat<SeatStanding> standing;
    for (const SeatIndex seat : kAllSeats) {
        const RoomPlayerHUD* display = scene->seatDisplay(seat);
        standing[seat] = {display->getIsLandlord(), static_cast<int>(display->getRemainCards())};
    }
    // This can only turn true into false; a cleared flag stays cleared until `resetSpring`.
    spring = spring && isSpringStanding(standing, landlordCardsAfterFirstPlay);
}

void RoomLogicBase::resetSpring() {
    spring = true;
    landlordFirstPlayPending = true;
    // Until the landlord has played, the full hand stands in for the count.
    landlordCardsAfterFirstPlay = kLandlordsCards;
}
