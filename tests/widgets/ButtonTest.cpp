/*
 * Touches sprite buttons, flip buttons and menu items on a test stage, and checks what they report
 * and how they look meanwhile. The fixture is itself the delegate of the first two kinds and adds
 * a word to `heard` for each call, so one string shows both which calls came and in what order.
 * takeHeard empties that string, so each check covers only what happened since the last one. Menu
 * items have no such delegate here and are judged by the brightness of a pixel.
 */
#include "framework/widgets/CustomUIHelper.h"
#include "framework/widgets/SpriteButton.h"
#include "framework/widgets/ZQFlipButton.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <utility>

using namespace engine;
using FlipDir = ZQFlipButton::FlipDir;

namespace {

// This point is on the sprite button, which is shown at {100, 100}, and it is also where the flip
// button is put. kOff is clear of both.
constexpr Point kOn{120, 120};
constexpr Point kOff{600, 400};

struct Buttons : testing::Test, ButtonDelegate, ZQFlipButtonDelegate {
    void onBtnTouchBegan(Object*) override { heard += "began "; }
    void onBtnTouchEnded(Object*) override { heard += "ended "; }
    void onBtnTouchMoved(Object*) override { heard += "moved "; }
    void onBtnTouchCancelled(Object*) override { heard += "cancelled "; }
    void onBtnClick(Object* sender) override {
        // The word comes from the button's own value, so "click" in the string also shows that the
        // sender is the button that was touched.
        heard += static_cast<SpriteButton*>(sender)->getValue() + " ";
    }
    void onFrontClick(ZQFlipButton*) override { heard += "front "; }
    void onBackClick(ZQFlipButton*) override { heard += "back "; }
    std::string takeHeard() { return std::exchange(heard, {}); }

    SpriteButton* addSpriteButton() {
        SpriteFrameCache::shared().addSheet("chat/expression.plist");
        auto* button = stage.show(SpriteButton::create("expression1", "expression1_1"), {.at = {100, 100}});
        button->setValue("click");
        button->setDelegate(this);
        return button;
    }
    bool looksPressed() const {
        // Both halves are needed: the pressed picture has to replace the normal one, not lie over
        // it.
        return stage.findPicture("expression1_1.png") && !stage.findPicture("expression1.png");
    }

    ZQFlipButton* addFlipButton() {
        auto* button = stage.show(ZQFlipButton::create(front, back), {.at = kOn});
        button->setDelegate(this);
        return button;
    }

    support::Stage stage;
    // The fixture holds both faces itself, so the tests can read their scale and skew directly
    // during a flip.
    Ref<Sprite> front = makeRef<Sprite>("market_btn_buy.png");
    Ref<Sprite> back = makeRef<Sprite>("common_greenbtn.png");
    std::string heard;
};

TEST_F(Buttons, ASpriteButtonFollowsTheFingerAndClicksOnlyWhereItIsLifted) {
    addSpriteButton();
    stage.tap(kOff);
    EXPECT_EQ(takeHeard(), "");

    stage.press(kOn);
    EXPECT_TRUE(looksPressed());
    stage.moveTo(kOff);
    EXPECT_FALSE(looksPressed());
    stage.lift(kOff);
    // A finger lifted elsewhere ends the touch without a click. When it comes back before lifting,
    // as below, the click is reported, and before the end of the touch.
    EXPECT_EQ(takeHeard(), "began moved ended ");

    stage.press(kOn);
    stage.moveTo(kOff);
    stage.moveTo(kOn);
    EXPECT_TRUE(looksPressed());
    stage.lift(kOn);
    EXPECT_FALSE(looksPressed());
    EXPECT_EQ(takeHeard(), "began moved moved click ended ");

    EXPECT_EQ(SpriteButton::create("expression1", "no such frame"), nullptr);
}

TEST_F(Buttons, ACancelledTouchReturnsASpriteButtonToNormal) {
    addSpriteButton();
    stage.press(kOn);
    stage.cancelTouch();
    EXPECT_FALSE(looksPressed());
    EXPECT_EQ(takeHeard(), "began cancelled ");
}

TEST_F(Buttons, AFlipButtonNarrowsOneFaceAndThenWidensTheOther) {
    ZQFlipButton* button = addFlipButton();
    // The front is already up, so this must start no action.
    button->flipTo(true, FlipDir::RightEdgeUp, 1);
    EXPECT_EQ(front->actionCount(), 0u);

    // A flip of 2 s gives each face 1 s. After 0.5 s the front is half narrowed and skewed by 5;
    // after 1.5 s it is gone, and the back is half widened with its skew at -5, on its way to 0.
    EXPECT_FALSE(button->flipFrom(FlipDir::RightEdgeUp, 2));
    stage.advance(0.5f);
    EXPECT_NEAR(front->scaleX(), 0.5f, 0.05f);
    EXPECT_NEAR(front->skewY(), 5, 0.5f);
    EXPECT_EQ(back->scaleX(), 0);
    stage.advance(1);
    EXPECT_EQ(front->scaleX(), 0);
    EXPECT_NEAR(back->scaleX(), 0.5f, 0.1f);
    EXPECT_NEAR(back->skewY(), -5, 1);
    stage.advance(1);

    button->flipFrom(FlipDir::LeftEdgeUp, 1);
    // The second flip is asked for while the first has just begun. Two flips lead back to the face
    // that was up, and that face must come to rest at full width without skew.
    button->flipFrom(FlipDir::LeftEdgeUp, 1);
    stage.advance(2);
    EXPECT_FALSE(button->isFront());
    EXPECT_EQ(front->scaleX(), 0);
    EXPECT_EQ(back->scaleX(), 1);
    EXPECT_EQ(back->skewY(), 0);
}

TEST_F(Buttons, AFlipButtonReportsTapsOnItsUpperFaceWhileOnTheStage) {
    // This reference keeps the button alive after removeFromParent, so the last tap tests a button
    // that exists but is off the stage.
    const Ref<ZQFlipButton> button = addFlipButton();
    // The back is 260 wide and reaches 130 to each side of its centre, so 100 to the right is
    // still on it, while the front is narrower.
    const Point onlyOnTheBack = kOn + Point{100, 0};
    // A finger may stray by less than 6 along each axis and still tap. The first drag counts
    // although it is about 7.7 long, because x and y are measured separately; the second reaches 6
    // and does not.
    stage.drag(kOn, kOn + Point{5.9f, 5});
    stage.drag(kOn, kOn + Point{0, 6});
    stage.tap(onlyOnTheBack);
    EXPECT_EQ(takeHeard(), "front ");

    button->flipTo(false, FlipDir::RightEdgeUp, 0.2f);
    stage.advance(0.5f);
    stage.tap(onlyOnTheBack);
    button->removeFromParent();
    stage.tap(onlyOnTheBack);
    EXPECT_EQ(takeHeard(), "back ");
}

TEST_F(Buttons, MenuItemsDarkenWhilePressed) {
    const auto brightness = [&](Point at) {
        const Color color = stage.colorAt(at);
        return color.r + color.g + color.b;
    };
    const Array<MenuItem> items{
        CustomUIHelper::maskedMenuItemSprite("common_greenbtn.png", Point{}),
        CustomUIHelper::maskedMenuItemSprite(create<Sprite>("common_greenbtn.png"), Point{}),
        CustomUIHelper::maskedMenuItemSprite("common_greenbtn.png", Color{0, 0, 0, 100}),
        CustomUIHelper::maskedTextMenuItemSprite("common_greenbtn.png", "好", 50),
        CustomUIHelper::loginHiddenMenuItem("gold_coin.png", "登录"),
        CustomUIHelper::gameAreaItem("新手场", 7, 100)};
    for (MenuItem* item : items) {
        Menu* menu = stage.show(create<Menu>(item), {.at = {200, 300}});
        // The offset is in the item's own coordinates, so the same spot is touched however the
        // item is placed in its menu.
        const Point touch = item->toWorld({30, 25});
        const int normal = brightness(touch);
        stage.press(touch);
        // The mask must darken visibly without hiding the picture: a normal sum of 600 has to fall
        // between 180 and 480.
        EXPECT_LT(brightness(touch), normal * 0.8);
        EXPECT_GT(brightness(touch), normal * 0.3);
        stage.lift(touch);
        EXPECT_EQ(brightness(touch), normal);
        // The next menu is shown in the same place, so this one must not stay there to take its
        // touches or colour its pixels.
        menu->removeFromParent();
    }
}

TEST_F(Buttons, AGameAreaShowsItsNameAndStake) {
    stage.show(CustomUIHelper::gameAreaItem("新手场", 7, 100));
    // The stake of 100 appears in a label, while the 7 appears in none.
    EXPECT_THAT(stage.texts(), testing::ElementsAre("新手场", "在线", "底注: 100 金币"));
}

} // namespace
