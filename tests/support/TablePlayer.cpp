/*
 * Plays the table as a person would: it finds buttons by their picture and texts by their
 * position, and acts through the stage's taps, each of which steps a frame. The methods that read
 * hands, seats or layers need the table to be the running scene.
 */
#include "support/TablePlayer.h"

#include "engine/scene/Director.h"
#include "room/items/RoomCardView.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"
#include "support/CardText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace support {
namespace {

constexpr std::string_view kResultPicture = "room_result_bg3.png";
constexpr float kCardMoveTime = 0.1f;

// The text of the parent's label that stands at the point, give or take a little.
std::string textAt(const Node& parent, Point at) {
    // Looks at direct children only, whose positions are in the parent's own coordinates. A label
    // less than 2 points away matches; an empty string means that none does.
    for (const Node* child : parent.children()) {
        const Point off = child->position() - at;
        if (const auto* label = dynamic_cast<const Label*>(child); label && std::hypot(off.x, off.y) < 2)
            return label->text();
    }
    return {};
}

} // namespace

RoomScene* TablePlayer::table() const {
    return dynamic_cast<RoomScene*>(Director::shared().runningScene());
}

MenuItem* TablePlayer::button(std::string_view picture) const {
    for (SpriteMenuItem* item : stage_.findAll<SpriteMenuItem>())
        if (const auto* look = dynamic_cast<Sprite*>(item->normalImage());
            look && look->pictureName() == picture)
            return item;
    return nullptr;
}

bool TablePlayer::canPress(std::string_view picture) const {
    const MenuItem* item = button(picture);
    return item && item->isEnabled();
}

void TablePlayer::press(std::string_view picture) {
    SCOPED_TRACE(picture);
    // A button that is not shown gives null, which fails the test inside tap(). Whether it is
    // enabled is not checked here; canPress() tells that.
    stage_.tap(button(picture));
}

std::string TablePlayer::hand() const {
    return textOf(table()->cardLayer->getAllCards(false));
}

std::string TablePlayer::selection() const {
    return textOf(table()->cardLayer->getSelectCard(true));
}

Point TablePlayer::spotOnCard(int index) const {
    return {table()->cardLayer->getCardViews(index)->position().x + 15, 70};
}

void TablePlayer::pick(std::string_view points) {
    // The text has one character for each card, so a place in it is also the card's index. With
    // "KK7" in hand, picking "KK" taps index 0, then passes over it as selected and taps index 1.
    const std::string held = hand();
    for (const char point : points) {
        std::size_t index = held.find(point);
        while (index != held.npos && table()->cardLayer->getCardViews(static_cast<int>(index))->isSelected())
            index = held.find(point, index + 1);
        ASSERT_NE(index, held.npos) << "no further " << point << " in " << held;
        stage_.tap(spotOnCard(static_cast<int>(index)));
    }
    stage_.advance(kCardMoveTime);
}

void TablePlayer::play(std::string_view points) {
    pick(points);
    press(buttons::kPlay);
}

void TablePlayer::followPrompt() {
    press(buttons::kPrompt);
    // The tap has stepped a frame, so this check sees the table after the prompt was pressed.
    if (isOwnTurn())
        press(buttons::kPlay);
}

std::string TablePlayer::playedAt(int seat) const {
    CardList cards;
    if (!table()->handLayersReady)
        return {};
    // A child that is not a card view is taken as the sign for a pass. A layer without children
    // gives the text of an empty card list.
    for (const Node* node : table()->handForLayers.at(seat)->children()) {
        const auto* view = dynamic_cast<const RoomCardView*>(node);
        if (!view)
            return "pass";
        cards.push_back(view->getCard());
    }
    return textOf(cards);
}

int TablePlayer::cardsLeft(int seat) const {
    return static_cast<int>(table()->seatDisplay(seat)->getRemainCards());
}

std::string TablePlayer::multiplier() const {
    return textAt(*table()->baseLayer, {530, 400});
}

bool TablePlayer::seesResult() const {
    return stage_.findPicture(kResultPicture) != nullptr;
}

TablePlayer::Result TablePlayer::result() const {
    const Sprite* panel = stage_.findPicture(kResultPicture);
    if (!panel) {
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // an empty result returned.
        ADD_FAILURE() << "no result is shown";
        return {};
    }
    // A place without a label gives an empty string, so the entries keep their index: names[1],
    // changes[1] and totals[1] are all read from the middle row.
    const auto column = [&](float x, std::vector<float> lines) {
        std::vector<std::string> texts;
        for (const float y : lines)
            texts.push_back(textAt(*panel, {x, y}));
        return texts;
    };
    const std::vector<std::string> factors = column(161, {289, 220, 159, 128, 78});
    return {.landlordWon = stage_.findPicture("room_result_landlordwin2.png") != nullptr,
            .base = factors[0],
            .multiplier = factors[1],
            .spring = factors[2],
            .doublings = factors[3],
            .commission = factors[4],
            .names = column(371, {299, 202, 110}),
            .changes = column(343, {245, 145, 52}),
            .totals = column(537, {258, 159, 67})};
}

void TablePlayer::closeResult() {
    stage_.tap(stage_.findPicture(kResultPicture));
}

} // namespace support
