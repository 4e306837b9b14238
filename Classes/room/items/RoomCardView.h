#pragma once

#include "cards/Card.h"
#include "engine/scene/Sprite.h"

// A frame of the card sheet, which is loaded on first use.
engine::SpriteFrame* cardSheetFrame(std::string_view name);

// The face of one card, anchored at its lower left. It can be raised (selected) and shaded (shadowed).
class RoomCardView : public engine::Node {
public:
    static constexpr float kRaisedY = 40;

    explicit RoomCardView(Card card);
    static RoomCardView* create(const Card& card);
    // The size of every card.
    static engine::Size size();

    const Card& getCard() const { return card; }

    // Moves the view to y = kRaisedY or y = 0 of its parent.
    void setSelected(bool value, bool withAction);
    bool isSelected() const { return selected; }

    void setShadowed(bool value);
    bool isShadowed() const { return shadowed; }

private:
    void initNodes();

    Card card;
    engine::Sprite* front = nullptr;
    engine::Ref<engine::Sprite> shadow;
    bool selected = false;
    bool shadowed = false;
};
