/*
 * Builds the picture of a card from frames of one sprite sheet and lets it be raised and shaded.
 * The card's point and suit are turned into frame names, which the constructor prints onto the
 * front once. After that only the position and the shade change, and each setter returns at once
 * when its flag already has the wanted value.
 */
#include "room/items/RoomCardView.h"

#include "engine/actions/Actions.h"

#include <array>
#include <string>

using namespace engine;

namespace {

constexpr std::string_view kFrontFrame = "room_cardfront.png";
constexpr float kRaiseTime = 0.06f;
constexpr int kRaiseTag = 1;

std::string inkOf(const Card& card) {
    const bool redSuit = card.getColor() == Card::Diamond || card.getColor() == Card::Heart;
    // A joker's ink depends on its point alone: "r" for the big one, "b" for the other.
    return (card.isJoker() ? card.getPoint() == Card::BigJoker : redSuit) ? "r" : "b";
}

std::string indexOf(const Card& card) {
    // Indexed by distance from Three, so the order must follow the card points; a point outside
    // the table makes at() throw.
    static constexpr std::array kIndices{"3", "4", "5", "6", "7", "8",     "9",    "10",
                                         "J", "Q", "K", "A", "2", "joker", "joker"};
    return kIndices.at(card.getPoint() - Card::Three);
}

std::string suitOf(const Card& card) {
    static constexpr std::array kSuits{"diamond", "club", "heart", "spade"};
    return kSuits.at(card.getColor());
}

// The queen of hearts gives "room_color_rQ", the seven of spades "room_color_bspade", the small
// joker "room_card_jokerb". The "b" before a suit is fixed and is not the ink.
std::string largePictureOf(const Card& card) {
    if (card.isJoker())
        return "room_card_joker" + inkOf(card);
    if (card.getPoint() >= Card::Jack && card.getPoint() <= Card::King)
        return "room_color_" + inkOf(card) + indexOf(card);
    return "room_color_b" + suitOf(card);
}

} // namespace

SpriteFrame* cardSheetFrame(std::string_view name) {
    SpriteFrameCache::shared().addSheet("cardItem.plist");
    return spriteFrame(name);
}

// Inside this constructor `card` names the parameter, which has been moved from; initNodes reads
// the member.
RoomCardView::RoomCardView(Card card) : card(std::move(card)) {
    initNodes();
}

RoomCardView* RoomCardView::create(const Card& card) {
    return engine::create<RoomCardView>(card);
}

Size RoomCardView::size() {
    return cardSheetFrame(kFrontFrame)->rect().size;
}

void RoomCardView::initNodes() {
    front = add<Sprite>({.anchor = anchor::kBottomLeft}, cardSheetFrame(kFrontFrame));
    setContentSize(front->contentSize());

    const auto print = [this](const std::string& frame, Point at, Point corner) {
        front->add<Sprite>({.at = at, .anchor = corner}, cardSheetFrame(frame + ".png"));
    };
    print("room_card_" + inkOf(card) + indexOf(card), {5, 99}, anchor::kTopLeft);
    if (!card.isJoker())
        print("room_color_s" + suitOf(card), {7, 50}, anchor::kBottomLeft);
    print(largePictureOf(card), {72, 5}, anchor::kBottomRight);

    // The Ref keeps the shade alive while it is not a child, so setShadowed can add and remove the
    // same sprite repeatedly.
    shadow = makeRef<Sprite>(cardSheetFrame("card_block.png"));
    shadow->setAnchor(anchor::kBottomLeft);
}

void RoomCardView::setSelected(bool value, bool withAction) {
    if (std::exchange(selected, value) == value)
        return;
    // A move still running would otherwise carry on against the new target, or pull the view away
    // after an immediate setPosition.
    stopAction(actionByTag(kRaiseTag));
    const Point target(position().x, selected ? kRaisedY : 0);
    if (!withAction)
        return setPosition(target);
    Action* move = actions::moveTo(kRaiseTime, target);
    move->setTag(kRaiseTag);
    runAction(move);
}

void RoomCardView::setShadowed(bool value) {
    if (std::exchange(shadowed, value) == value)
        return;
    if (shadowed)
        addChild(shadow);
    else
        removeChild(shadow, Cleanup::No);
}
