/*
 * Lays out the toolbar and turns its touches into delegate calls. Three card backs belong to the
 * background and stay there; face-up cards are added to the toolbar itself at the same slots and
 * removed again to uncover the backs.
 */
#include "room/items/RoomToolBar.h"

#include "engine/ui/Menu.h"
#include "framework/ZQNodeHelper.h"
#include "room/items/RoomCardView.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

// As fractions of the toolbar's width.
constexpr std::array kCardSlots{0.4f, 0.5f, 0.6f};
// In the toolbar's own units; its scale of 0.5 makes a card 30 by 46 in the parent.
constexpr Size kCardSize{60, 92};

} // namespace

RoomToolBar::RoomToolBar() {
    initNodes();
    setScale(0.5f);
}

void RoomToolBar::initNodes() {
    background = add<Sprite>({.anchor = anchor::kBottomLeft}, "room_toolbar2.png");
    // The slots and buttons below are placed by fractions of this size, so it has to be set first.
    setContentSize(background->contentSize());
    for (std::size_t slot = 0; slot < kCardSlots.size(); ++slot)
        placeCard(background->add<Sprite>({}, cardSheetFrame("room_cardback.png")), slot);

    Menu* menu = background->add<Menu>({.at = {0, 0}});
    const auto addButton = [&](float x, const char* normal, const char* pressed, Notice notice) {
        return menu->add<ImageMenuItem>({.at = contentSize().at(x, 0.5f)}, normal, pressed,
                                        [this, notice](MenuItem* sender) { report(notice, sender); });
    };
    aiHostButton =
        addButton(0.1f, "room_aihost_y.png", "room_aihost_y1.png", &RoomToolBarDelegate::onAIHostTouched);
    chatButton =
        addButton(0.9f, "room_btn_chatn.png", "room_btn_chatp.png", &RoomToolBarDelegate::onChatTouched);
}

void RoomToolBar::placeCard(Node* card, std::size_t slot) const {
    ZQNodeHelper::scaleNodeToSize(card, kCardSize);
    card->place({.at = contentSize().at(kCardSlots[slot], 0.5f), .anchor = anchor::kCenter});
}

// Replaces the cards of an earlier call. With fewer than three cards the remaining slots keep
// showing their backs; cards after the third are ignored.
void RoomToolBar::setThreeCard(const CardList& cards) {
    resetThreeCard();
    for (std::size_t slot = 0; slot < std::min(cards.size(), kCardSlots.size()); ++slot) {
        faceUpCards.push_back(addChild(RoomCardView::create(cards[slot])));
        placeCard(faceUpCards.back(), slot);
    }
}

void RoomToolBar::resetThreeCard() {
    for (Node* card : faceUpCards)
        removeChild(card);
    faceUpCards.clear();
}

void RoomToolBar::report(Notice notice, Object* sender) {
    // Without a delegate a touch has no effect.
    if (delegate)
        (delegate->*notice)(sender);
}
