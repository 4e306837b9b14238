#pragma once

#include "room/RoomScene.h"
#include "room/layers/HandLayer.h"

// The hand of a two-deck, four-player table: up to 33 cards in two rows, picked by sweeping only.
class RoomScene::FoursomeCardLayer : public HandLayer {
public:
    static FoursomeCardLayer* create();

    // Keeps the given order, and starts no animation.
    void setHandCards(const HandCards& cards);
    // The landlord's eight cards.
    void AddCards(const CardList& cards);
    // In the order of picking.
    CardList getSelectCard() const { return cardsOf(selectedCards); }

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    engine::Point cardPosition(std::size_t card, std::size_t count, Range spacing) const override;
    void adjustCardsPos() override { layOut(kDealSpacing); }
};
