#include "framework/ZQGestureRec.h"

#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using State = ZQGestureRecDrag::State;

namespace {

struct Listener : Object {
    void onClick(ZQGestureRec*, ZQGestureRecClick::Context* click) { clicks.push_back(click->location); }
    void onDrag(ZQGestureRec*, ZQGestureRecDrag::Context* drag) {
        steps.emplace_back(drag->state, drag->location, drag->delta);
    }

    std::vector<Point> clicks;
    std::vector<std::tuple<State, Point, Point>> steps;
};

struct Gestures : testing::Test {
    template <class Recogniser>
    Recogniser* start(Recogniser* recogniser, ZQGestureRec::Selector selector) {
        recogniser->setTarget(listener, selector);
        recogniser->startRecognise();
        return recogniser;
    }

    bool clicks(Point from, Point to) {
        listener->clicks.clear();
        stage.press(from);
        stage.lift(to);
        return listener->clicks == std::vector{to};
    }
    bool clicks(Point at) { return clicks(at, at); }

    support::Stage stage;
    Ref<Listener> listener = makeRef<Listener>();
};

TEST_F(Gestures, AClickEndsWithinTheTouchSizeOfItsStart) {
    auto* click = start(ZQGestureRecClick::create(Rect{0, 0, 110, 110}), &Listener::onClick);
    EXPECT_TRUE(clicks({100, 100}, {105.9f, 94.1f}));
    EXPECT_FALSE(clicks({100, 100}, {106, 100}));
    EXPECT_FALSE(clicks({100, 100}, {100, 94}));
    EXPECT_FALSE(clicks({112, 100}, {109, 100})) << "it began outside";

    click->setTouchSize(100);
    EXPECT_TRUE(clicks({100, 100}, {200, 200})) << "it may end outside";

    click->stopRecognise();
    EXPECT_FALSE(click->isRecognising());
    EXPECT_FALSE(clicks({100, 100}));
}

TEST_F(Gestures, ANodeBoundsByItsOwnAreaWhileItIsShown) {
    Node* node = stage.show(create<Node>(), {.at = {200, 200}, .scale = 0.5f});
    node->setContentSize({100, 100});
    auto* click = start(ZQGestureRecClick::create(node), &Listener::onClick);
    EXPECT_TRUE(clicks({245, 245}));
    EXPECT_FALSE(clicks({255, 245}));

    click->setRect({0, 0, 20, 20});
    EXPECT_TRUE(clicks({205, 205})) << "the rectangle in the node's space";
    EXPECT_TRUE(clicks({15, 15})) << "the rectangle in the world";
    EXPECT_FALSE(clicks({245, 245}));

    node->setVisible(false);
    EXPECT_FALSE(clicks({205, 205}));
    EXPECT_FALSE(clicks({15, 15}));
}

TEST_F(Gestures, ADragReportsEveryStepAndSharesTheTouch) {
    start(ZQGestureRecClick::create(Rect{0, 0, 100, 100}), &Listener::onClick);
    start(ZQGestureRecDrag::create(Rect{0, 0, 100, 100}), &Listener::onDrag);

    stage.drag({300, 300}, {50, 50});
    EXPECT_THAT(listener->steps, testing::IsEmpty());

    stage.press({10, 10});
    stage.moveTo({12, 11});
    stage.lift({13, 11});
    EXPECT_THAT(listener->steps, ElementsAre(std::tuple{State::Began, Point{10, 10}, Point{}},
                                             std::tuple{State::Moved, Point{12, 11}, Point{2, 1}},
                                             std::tuple{State::Ended, Point{13, 11}, Point{1, 0}}));

    stage.press({10, 10});
    stage.cancelTouch();
    EXPECT_EQ(std::get<State>(listener->steps.back()), State::Cancelled);
    EXPECT_THAT(listener->clicks, ElementsAre(Point{13, 11}));
}

} // namespace
