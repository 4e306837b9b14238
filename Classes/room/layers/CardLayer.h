#pragma once

#include "room/RoomScene.h"
#include "room/layers/HandLayer.h"

// The local player's hand: one overlapping row at the bottom of the table, picked from by taps and sweeps.
// Its first entry on the stage starts the room logic.
class RoomScene::CardLayer : public HandLayer {
public:
    CardLayer() { initNode(); }
    static CardLayer* create();

    void dealCards(const HandCards& cards);
    void addLandlordCards(const CardList& cards);
    void removeAllCards() { releaseCards(); }

    // A card that the hand does not hold fails the check and is skipped.
    void selectCards(const CardList& cards);
    void unselectAllCards();
    // Forgets the selection but leaves its cards raised.
    void clearSelectedCards() { selectedCards.clear(); }

    // Sorted means from the highest card down; otherwise the selection is in the order of picking.
    CardList getSelectCard(bool sorted) const;
    CardList getAllCards(bool sorted) const;
    RoomCardView* getCardViews(int index) const { return cardViews.at(index); }

    // A tap above every card lowers the selection even while the hand is blocked.
    void blockGesture();
    void resumeGesture();

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    void initNode();
    void startLogic();
    engine::Point cardPosition(std::size_t card, std::size_t count, Range spacing) const override;
    void adjustCardsPos() override { layOut(kHandSpacing); }
    void onClickGesture(ZQGestureRec*, ZQGestureRecClick::Context* click);
    void onUnselectGesture(ZQGestureRec*, ZQGestureRecClick::Context* click);

    engine::Ref<ZQGestureRecClick> clickGesture;
    engine::Ref<ZQGestureRecClick> unselectGesture;
    float halfCardWidth = 0;
    bool started = false;
};
