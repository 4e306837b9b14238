/*
 * Keeps the hand's cards and their views in step, so that an index found in one is valid in the
 * other. Dealing moves the views through timed actions, and layOut cuts these short when the hand
 * changes. A sweep first only marks cards in shadowedCards; the end of the drag turns the marks
 * into selection changes. Views are held as plain pointers in several lists, so whatever removes a
 * view must also take it out of each list.
 */
#include "room/layers/HandLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/ZQActionCompletion.h"
#include "framework/ZQLog.h"
#include "room/items/RoomCardView.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kOffScreenY = -200;
constexpr float kDealInterval = 0.1f;
constexpr float kFlightTime = 0.1f;
constexpr float kSpreadTime = 0.15f;

} // namespace

HandLayer::HandLayer() : dealX((windowSize().width - RoomCardView::size().width) / 2) {}

RoomCardView* HandLayer::addView(const Card& card) {
    return cardViews.emplace_back(addChild(RoomCardView::create(card), {.at = {0, kOffScreenY}}));
}

// Releasing comes first because it also empties the lists that point at the old views. The new
// views follow the order of the given cards.
void HandLayer::takeHand(const HandCards& cards, float scale) {
    releaseCards();
    hand = cards;
    for (const CardInHand& held : hand->cards())
        addView(held.card)->setScale(scale);
}

void HandLayer::addCards(const CardList& cards) {
    if (!hand)
        return;
    // View and card are appended in pairs, then both lists are sorted the same way, which keeps
    // their indices matched.
    for (const Card& card : cards) {
        addView(card);
        hand->addCard(card);
    }
    reorderCards();
    adjustCardsPos();
}

void HandLayer::releaseCards() {
    // The marks go first, since clearing them still calls into the views that are removed below.
    clearMarks();
    hand.reset();
    for (RoomCardView* view : cardViews)
        removeChild(view);
    cardViews.clear();
    arrivedCards.clear();
    selectedCards.clear();
    dealing = false;
}

void HandLayer::playCards(const CardList& cards) {
    for (const Card& card : cards) {
        // Looked up before the hand gives up the card, because the lookup goes through the card's
        // index in the hand.
        RoomCardView* view = viewOf(card);
        if (!ZQAssert(view) || !hand)
            continue;
        removeChild(view);
        removeCardFromVec(cardViews, view);
        hand->playCard(card);
        removeCardFromSelected(view);
        removeCardFromShadowed(view);
        if (lastDraggedCard == view)
            lastDraggedCard = nullptr;
    }
    // Closes the gap, and through layOut also empties arrivedCards, which may still point at the
    // removed views.
    adjustCardsPos();
}

void HandLayer::animateDealingCard() {
    if (!hand)
        return;
    arrivedCards.clear();
    dealing = true;
    for (std::size_t i = 0; i < cardViews.size(); ++i) {
        RoomCardView* view = cardViews[i];
        view->setPosition(dealX, kOffScreenY);
        // Card i waits i tenths of a second: card 16 sets off after 1.6 s and lands at 1.7 s.
        TimedAction* flight = actions::sequence({actions::delay(kDealInterval * static_cast<float>(i)),
                                                 actions::moveTo(kFlightTime, {dealX, 0})});
        view->runAction(ZQActionCompletion::createWithAction(flight, [this, view] {
            arrivedCards.push_back(view);
            // Stays true until the last card has landed: with 17 views, the sixteenth arrival
            // still leaves it set.
            dealing = arrivedCards.size() < cardViews.size();
            animateExpandCards();
        }));
    }
}

void HandLayer::animateExpandCards() {
    for (std::size_t i = 0; i < arrivedCards.size(); ++i) {
        // Each arrival changes the row's size and so every place in it. A spread takes 0.15 s but
        // cards land 0.1 s apart, so the previous spread is usually still running and has to be
        // stopped.
        arrivedCards[i]->stopAllActions();
        arrivedCards[i]->runAction(
            actions::moveTo(kSpreadTime, cardPosition(i, arrivedCards.size(), kDealSpacing)));
    }
}

void HandLayer::layOut(Range spacing) {
    arrivedCards.clear();
    dealing = false;
    for (std::size_t i = 0; i < cardViews.size(); ++i) {
        // A move that is still under way would carry the card back to its old place.
        cardViews[i]->stopAllActions();
        cardViews[i]->setPosition(cardPosition(i, cardViews.size(), spacing));
    }
}

void HandLayer::reorderCards() {
    if (hand)
        hand->setOrder(HandCards::Descending);
    // Must agree with the order just given to the hand, or viewOf would return the view of another
    // card.
    std::ranges::sort(cardViews, HandCards::orderCompare(true), &RoomCardView::getCard);
    for (RoomCardView* view : cardViews)
        view->setZOrder(1);
}

RoomCardView* HandLayer::viewOf(const Card& card) const {
    const int index = hand ? hand->indexOfCard(card) : -1;
    return index < 0 ? nullptr : cardViews[index];
}

// The views share one z order, so the last one hit is the one on top.
RoomCardView* HandLayer::cardAtPosition(Point point) const {
    const auto hit = std::find_if(cardViews.rbegin(), cardViews.rend(),
                                  [&](const RoomCardView* view) { return view->worldBox().contains(point); });
    return hit == cardViews.rend() ? nullptr : *hit;
}

CardList HandLayer::cardsOf(const Views& views) {
    CardList cards;
    for (const RoomCardView* view : views)
        cards.push_back(view->getCard());
    return cards;
}

// Keeps selectedCards in the order of picking. With A, B, C picked, toggling B twice leaves A, C,
// B.
void HandLayer::toggle(RoomCardView* view) {
    view->setSelected(!view->isSelected(), true);
    if (view->isSelected())
        selectedCards.push_back(view);
    else
        removeCardFromSelected(view);
    touchSpent = true;
}

void HandLayer::createDragGesture(Rect area) {
    dragGesture = ZQGestureRecDrag::create(area);
    dragGesture->setTarget(this, &HandLayer::onDragGesture);
}

void HandLayer::onDragGesture(ZQGestureRec*, ZQGestureRecDrag::Context* drag) {
    using enum ZQGestureRecDrag::State;
    switch (drag->state) {
    case Began: touchSpent = false; break;
    case Moved: sweepOver(cardAtPosition(drag->location)); break;
    case Ended:
        // Tested once, before the loop, because toggle sets touchSpent itself; a test inside the
        // loop would stop after the first marked card.
        if (!touchSpent)
            for (RoomCardView* view : shadowedCards)
                toggle(view);
        clearMarks();
        break;
    case Cancelled: clearMarks(); break;
    }
}

void HandLayer::sweepOver(RoomCardView* view) {
    // Gaps between cards and further moves on the same card change nothing, so lastDraggedCard is
    // the last card really hit.
    if (!view || view == lastDraggedCard)
        return;
    RoomCardView* previous = std::exchange(lastDraggedCard, view);
    // A sweep over cards 3, 4, 5 marks all three. Going back to 4 finds it marked already and
    // unmarks 5, the card just left, so 3 and 4 remain.
    if (!view->isShadowed()) {
        view->setShadowed(true);
        shadowedCards.push_back(view);
    } else if (previous) {
        // Sweeping back shortens the marked run.
        previous->setShadowed(false);
        removeCardFromShadowed(previous);
    }
}

void HandLayer::clearMarks() {
    for (RoomCardView* view : shadowedCards)
        view->setShadowed(false);
    shadowedCards.clear();
    lastDraggedCard = nullptr;
}
