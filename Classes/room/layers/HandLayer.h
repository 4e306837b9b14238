#pragma once

#include "cards/HandCards.h"
#include "engine/scene/Layer.h"
#include "framework/ZQGestureRec.h"
#include "room/rules/CardRows.h"

#include <optional>

class RoomCardView;
class RoomScene;

// What the three-player and the four-player hand share: a view for each card, the deal's animation,
// selection by sweeping, and playing cards out. View i always shows card i of the hand.
class HandLayer : public engine::Layer {
public:
    // A card that the hand does not hold fails the check and is skipped.
    void playCards(const CardList& cards);
    int GetCardNum() const { return static_cast<int>(cardViews.size()); }
    // The cards rise one by one to the middle of the bottom edge, and the row opens up as they arrive.
    void animateDealingCard();

    RoomScene* scene = nullptr;

protected:
    using Views = std::vector<RoomCardView*>;

    HandLayer();

    // Where a card stands in a hand of `count` cards.
    virtual engine::Point cardPosition(std::size_t card, std::size_t count, Range spacing) const = 0;
    virtual void adjustCardsPos() = 0;

    // Replaces the hand; the new views wait below the window.
    void takeHand(const HandCards& cards, float scale);
    void addCards(const CardList& cards);
    void releaseCards();
    // Puts every view in its place at once, lowered, and ends a deal that is still running.
    void layOut(Range spacing);
    bool isDealing() const { return dealing; }

    RoomCardView* viewOf(const Card& card) const;
    RoomCardView* cardAtPosition(engine::Point point) const;
    static CardList cardsOf(const Views& views);

    void toggle(RoomCardView* view);
    void createDragGesture(engine::Rect area);
    void clearMarks();
    bool hasMarks() const { return !shadowedCards.empty(); }

    std::optional<HandCards> hand;
    engine::Ref<ZQGestureRecDrag> dragGesture;
    Views cardViews;
    Views selectedCards;
    // A touch that wobbles is a sweep and a tap at once; whichever toggles a card first sets this.
    bool touchSpent = false;

private:
    RoomCardView* addView(const Card& card);
    void animateExpandCards();
    void reorderCards();
    void onDragGesture(ZQGestureRec*, ZQGestureRecDrag::Context* drag);
    void sweepOver(RoomCardView* view);

    static void removeCardFromVec(Views& list, RoomCardView* view) { std::erase(list, view); }
    void removeCardFromSelected(RoomCardView* view) { removeCardFromVec(selectedCards, view); }
    void removeCardFromShadowed(RoomCardView* view) { removeCardFromVec(shadowedCards, view); }

    Views arrivedCards;
    Views shadowedCards;
    RoomCardView* lastDraggedCard = nullptr;
    float dealX;
    bool dealing = false;
};
