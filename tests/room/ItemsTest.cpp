/*
 * Checks the small items shown on a table by the pictures they put on the stage. Each test shows
 * one item, changes it through its setters or lets time pass, and then looks up sprites and labels
 * by file name or text. A card face is a fixed stack of sprites, a seat swaps its digits, tags and
 * photos, and an animation must remove its sprites when it ends.
 */
#include "room/items/RoomCardAnimation.h"
#include "room/items/RoomCardView.h"
#include "room/items/RoomPlayerHUD.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class TableItems : public testing::Test {
protected:
    // Lists the picture names in the order findAll gives the sprites, which the tests compare
    // exactly. Sprites without a picture are left out, so an empty list means that no picture is
    // on the stage.
    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        for (const Sprite* sprite : stage.findAll<Sprite>())
            if (!sprite->pictureName().empty())
                names.emplace_back(sprite->pictureName());
        return names;
    }

    support::Stage stage;
};

TEST_F(TableItems, CardFacesAreComposedOfIndexSuitAndPicture) {
    // Number cards and the ace repeat their suit as the large picture, the court cards have one of
    // their own, and jokers show no suit, whatever suit they were made with.
    const std::pair<Card, std::vector<std::string>> cases[] = {
        {{Card::Club, Card::Queen}, {"room_card_bQ.png", "room_color_sclub.png", "room_color_bQ.png"}},
        {{Card::Diamond, Card::King}, {"room_card_rK.png", "room_color_sdiamond.png", "room_color_rK.png"}},
        {{Card::Heart, Card::Ace}, {"room_card_rA.png", "room_color_sheart.png", "room_color_bheart.png"}},
        {{Card::Spade, Card::Ten}, {"room_card_b10.png", "room_color_sspade.png", "room_color_bspade.png"}},
        {{Card::Diamond, Card::SmallJoker}, {"room_card_bjoker.png", "room_card_jokerb.png"}},
        {{Card::Club, Card::BigJoker}, {"room_card_rjoker.png", "room_card_jokerr.png"}},
    };
    // Taken by value, because the card front shared by all cases is inserted into the expected
    // list.
    for (auto [card, expected] : cases) {
        Node* view = stage.show(RoomCardView::create(card));
        expected.insert(expected.begin(), "room_cardfront.png");
        EXPECT_THAT(pictures(), ElementsAreArray(expected));
        // Without this the next case would also find the sprites of this card.
        view->removeFromParent();
    }
}

TEST_F(TableItems, SeatShowsTwoDigitsAndOneTagAtATime) {
    RoomPlayerHUD* seat = stage.show(create<RoomPlayerHUD>(true));
    seat->setRemainCards(7);
    // 7 is shown as 07, with the zero to the left of the seven.
    EXPECT_LT(stage.findPicture("room_hud_rem0.png")->position().x,
              stage.findPicture("room_hud_rem7.png")->position().x);
    seat->setRemainCards(117);
    // 117 does not fit into two digits and is shown as 00.
    EXPECT_THAT(stage.findPictures("room_hud_rem0.png"), SizeIs(2));

    seat->setIsCall(true);
    EXPECT_EQ(stage.findPicture("room_hud_cally.png")->position(), Point(192, 106));
    // The other layout puts the tag on the opposite side, x -37 instead of 192, and the point tag
    // set next takes the place of the call tag.
    seat->setLayout(false);
    seat->setCallPoint(2);
    EXPECT_FALSE(seat->getIsCall());
    EXPECT_EQ(stage.findPicture("room_hud_point2.png")->position(), Point(-37, 106));

    // A point without a tag of its own is reported in a message box and leaves the earlier 2 in
    // force.
    seat->setCallPoint(4);
    EXPECT_THAT(stage.takeMessageBoxes(), SizeIs(1));
    EXPECT_EQ(seat->getCallPoint(), 2U);
}

TEST_F(TableItems, SeatKeepsALongNameOnItsPlateAndANewPhotoForgetsTheTarget) {
    RoomPlayerHUD* seat = stage.show(create<RoomPlayerHUD>(false), {.at = {300, 200}});
    seat->setAlias("一个名字特别特别长的牌友");
    // The label is found through getAlias(), so the seat has to return exactly the text it
    // displays.
    EXPECT_LT(stage.findLabel(seat->getAlias())->worldBox().size.width,
              stage.findPicture("room_hud_nameplate.png")->worldBox().size.width);

    int touches = 0;
    seat->setShowPeasantPhoto(true, false);
    seat->setPhotoTarget([&] { ++touches; });
    stage.tap(seat->getPhotoButton());
    // Showing another photo drops the target, so the second tap must not raise the count. A caller
    // that still wants touches has to set the target again after changing the photo.
    seat->setShowAIHostPhoto(false, true);
    stage.tap(seat->getPhotoButton());
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(stage.findPicture("room_photo_aihost_landlord.png"));
    EXPECT_FALSE(stage.findPicture("room_photo_peasantmale2.png"));
}

TEST_F(TableItems, EachSpecialPlayHasItsAnimationAndLeavesNothingBehind) {
    const struct {
        CCardJudge::CardType type;
        // The pictures expected 0.56 seconds after the start; place is where the first of them
        // should be then, and duration is the length of the whole animation.
        std::vector<std::string> halfway;
        Point place;
        float duration;
    } cases[] = {
        {CCardJudge::Straight, {"staright02.png"}, {400, 240}, 1.2f},
        {CCardJudge::AirplaneWithPairs, {"plan_9.png", "plan_2.png"}, {456, 288}, 1},
        {CCardJudge::Rocket, {"bomb_anim_6.png"}, {400, 240}, 1.2f},
    };
    RoomCardAnimation* animation = stage.show(RoomCardAnimation::create());
    // A type without an animation is accepted and shows nothing.
    animation->playAnimationZQ(CCardJudge::PairStraight);
    EXPECT_THAT(pictures(), IsEmpty());

    for (const auto& [type, halfway, place, duration] : cases) {
        animation->playAnimationZQ(type);
        stage.advance(0.56f);
        ASSERT_THAT(pictures(), ElementsAreArray(halfway));
        const Sprite* shown = stage.findPicture(halfway.front());
        // The position may be 15 units off along x but hardly at all along y.
        EXPECT_NEAR(shown->position().x, place.x, 15);
        EXPECT_NEAR(shown->position().y, place.y, 0.01);
        EXPECT_EQ(shown->scaleX(), type == CCardJudge::Straight ? 2 : 1);
        // Goes 0.06 seconds past the end: for a duration of 1.2 that is 0.56 + 0.7 = 1.26.
        stage.advance(duration - 0.5f);
        EXPECT_THAT(pictures(), IsEmpty());
    }

    animation->playAnimationZQ(CCardJudge::Straight);
    stage.advance(1);
    // Started again before the first run is over. After 0.3 seconds the first run would have ended
    // at 1.2; the single early picture shows that the animation began anew and left no second
    // sprite.
    animation->playAnimationZQ(CCardJudge::Straight);
    stage.advance(0.3f);
    EXPECT_THAT(pictures(), ElementsAre("staright01.png"));
}

} // namespace
