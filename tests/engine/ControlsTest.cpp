/*
 * Drives menus, a toggle, a scroll view, a table and a slider with simulated touches and checks
 * what they report. Buttons note their names in the fixture's events, so both the order and the
 * absence of entries tell which touches counted. Positions are points on a stage of 800 by 480,
 * with y growing upwards.
 */
#include "EngineTest.h"

#include "engine/ui/Menu.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"

namespace {

class ControlsTest : public EngineTest {
protected:
    SpriteMenuItem* button(const char* name, Point at = {}) {
        auto* item = create<SpriteMenuItem>(box({100, 40}), box({100, 40}), nullptr, note(name));
        item->setPosition(at);
        return item;
    }
};

struct Rows : TableDataSource, TableDelegate {
    Size cellSizeFor(TableView*) override { return {200, 50}; }
    std::size_t cellCount(TableView*) override { return count; }
    TableCell* cellAt(TableView*, std::size_t) override { return create<TableCell>(); }
    void onCellTouched(TableView*, TableCell* cell) override { touched.push_back(cell->index()); }

    std::size_t count = 100;
    std::vector<std::size_t> touched;
};

} // namespace

TEST_F(ControlsTest, AMenuActivatesTheItemOnWhichTheFingerIsLifted) {
    auto *left = button("left"), *right = button("right");
    auto* menu = stage.show(create<Menu>(left, right));
    menu->alignInRow(20);
    // Two items of 100 and a gap of 20 make a row of 220 centred on x = 400, so the items' centres
    // lie at 340 and 460, and 400 falls in the gap.
    const Point onLeft{340, 240}, between{400, 240}, onRight{460, 240};

    stage.press(onLeft);
    EXPECT_FALSE(left->normalImage()->isVisible());
    EXPECT_EQ(std::ranges::count_if(left->children(), &Node::isVisible), 1);
    stage.moveTo(between);
    EXPECT_TRUE(left->normalImage()->isVisible());
    stage.lift(between);
    // A touch that begins beside the items activates nothing, even if it ends on one, while a
    // touch that begins on an item may slide to another.
    stage.drag(between, onLeft);
    stage.drag(onLeft, onRight);
    EXPECT_THAT(takeEvents(), ElementsAre("right"));

    right->setEnabled(false);
    stage.tap(onRight);
    EXPECT_TRUE(right->normalImage()->isVisible()) << "stands in for the disabled look";
    stage.press(onLeft);
    stage.scene()->setVisible(false);
    stage.lift(onLeft);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ControlsTest, AnItemThatFlattensWhenPressedStillActivatesAndMayRemoveItsMenu) {
    auto* item = button("");
    const Weak<Menu> menu = stage.show(create<Menu>(item));
    item->setHandler([&](MenuItem* sender) {
        menu->removeFromParent();
        sender->setHandler({});
        events.push_back("activated");
    });
    stage.press({440, 240});
    // Without any width the item no longer reaches x = 440, so the lift must not be judged by the
    // box that it has by then.
    item->setScaleX(0);
    stage.lift({440, 240});
    EXPECT_THAT(events, ElementsAre("activated"));
    EXPECT_FALSE(menu);
}

TEST_F(ControlsTest, AToggleMovesOnBeforeItsHandlerRuns) {
    auto *first = button("a"), *second = button("b");
    auto* toggle = create<ToggleMenuItem>(std::vector<MenuItem*>{first, second});
    toggle->setHandler([&] { events.push_back(second->parent() ? "second" : "first"); });
    stage.show(create<Menu>(toggle));
    stage.tap(toggle);
    stage.tap(toggle);
    EXPECT_THAT(events, ElementsAre("second", "first"));
}

TEST_F(ControlsTest, AScrollViewFollowsOneAxisSpringsBackAndHidesButtonsFromTouches) {
    auto* view = stage.show(create<ScrollView>(Size{200, 100}), {.at = {100, 100}});
    view->setDirection(ScrollDirection::Horizontal);
    view->setScrollSize({500, 100});
    // The content is 500 wide in a view of 200, so the offset rests between 0 and -300. This
    // button lies at x = 550 on the stage, outside the view, until the full scroll brings it to
    // 100 + 450 - 300 = 250.
    view->content()->add<Menu>({.at = {0, 0}}, button("far", {450, 50}));
    stage.tap({550, 150});
    EXPECT_THAT(events, IsEmpty());

    stage.press({250, 150});
    stage.moveTo({150, 170});
    EXPECT_EQ(view->offset(), Point(-100, 0));
    stage.moveTo({-400, 170});
    EXPECT_LT(view->offset().x, -300);
    stage.lift({-400, 170});
    stage.advance(1);
    EXPECT_EQ(view->offset(), Point(-300, 0));
    stage.tap({250, 150});
    EXPECT_THAT(events, ElementsAre("far"));
}

TEST_F(ControlsTest, ATableHoldsOnlyTheRowsInViewAndTellsTapsFromDrags) {
    Rows rows;
    auto* table = stage.show(create<TableView>(&rows, Size{200, 200}, &rows));
    EXPECT_EQ(table->content()->children().size(), 4u);
    stage.tap({100, 190});

    // Rows are 50 high, so four fill the view. Dragging up by 125 moves two and a half of them
    // out, which leaves rows 2 to 6 at least partly in view, five cells, and y = 190 then falls on
    // row 2.
    stage.press({100, 20});
    stage.moveTo({100, 145});
    stage.advance(1);
    stage.lift({100, 145});
    stage.advance(1);
    EXPECT_EQ(table->content()->children().size(), 5u);
    stage.tap({100, 190});

    rows.count = 1;
    table->reloadData();
    stage.tap({100, 100});
    stage.advance(1);
    stage.tap({100, 190});
    EXPECT_THAT(rows.touched, ElementsAre(0, 2, 0));
}

TEST_F(ControlsTest, ASliderLimitsOnlyTouchesToItsTouchRange) {
    writePicture("track.png", {200, 10}, colors::kWhite);
    writePicture("thumb.png", {30, 30}, colors::kWhite);
    auto* slider = stage.show(create<Slider>("track.png", "track.png", "thumb.png"), {.at = {400, 240}});
    slider->setTouchRange(0.1f, 0.9f);
    std::vector<float> values;
    slider->setHandler([&](float value) { values.push_back(value); });

    // The track spans x from 300 to 500, so 350 gives 0.25, and 700 is held at 0.9. The touch
    // range does not bind setValue: -3 becomes 0, and the handler hears of it too.
    stage.drag({350, 240}, {700, 400}, 1);
    slider->setValue(-3);
    slider->setEnabled(false);
    stage.tap({400, 240});
    EXPECT_THAT(values, ElementsAre(0.25f, 0.9f, 0));
    EXPECT_EQ(stage.findPicture("thumb.png")->worldBox().center(), Point(300, 240));
}
