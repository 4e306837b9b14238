/*
 * Checks the geometry and child order of nodes, then the order in which nodes and scenes enter,
 * settle on and leave the stage. Witness nodes append their hooks to the fixture's list of events,
 * and the tests compare that list as a whole, so an extra or missing hook fails them as surely as
 * a wrong order. takeEvents() empties the list, which is how a test drops the events of its own
 * preparations.
 */
#include "EngineTest.h"

#include "engine/scene/Transition.h"

namespace {

// Writes down its stage hooks, and can be given something to do in each.
template <class Base>
struct Witness : Base {
    Witness(std::string name, Events* events) : name(std::move(name)), events(events) {}

    void onEnterStage() override {
        events->push_back(name + " enters");
        Base::onEnterStage();
        // Called without asking whether a callback was set, so an empty one must do nothing. The
        // base has already entered here, while the two hooks below call back before their base
        // runs.
        onEnter(this);
    }
    void onEnterTransitionEnd() override {
        events->push_back(name + " settles");
        onSettle(this);
        Base::onEnterTransitionEnd();
    }
    void onLeaveStage() override {
        events->push_back(name + " leaves");
        onLeave(this);
        Base::onLeaveStage();
    }

    std::string name;
    Events* events;
    Callback<Node*> onEnter, onSettle, onLeave;
};

class NodeTest : public EngineTest {
protected:
    Ref<Witness<Node>> node(const char* name) { return makeRef<Witness<Node>>(name, &events); }
    Ref<Witness<Scene>> scene(const char* name) { return makeRef<Witness<Scene>>(name, &events); }

    Director& director = Director::shared();
};

using DirectorTest = NodeTest;

} // namespace

TEST_F(NodeTest, ConvertsThroughAnchorScaleRotationAndSkew) {
    auto* parent = stage.show(box({100, 100}), {.at = {200, 100}, .scale = 2});
    // The centre anchor takes half of 40 by 20 off {50, 30}, which gives the corner {30, 20}. The
    // parent doubles that and adds {200, 100}, hence {260, 140} in the world.
    auto* child = parent->addChild(box({40, 20}), {.at = {50, 30}, .anchor = anchor::kCenter});
    EXPECT_EQ(child->boundingBox(), Rect(30, 20, 40, 20));
    EXPECT_EQ(child->worldBox(), Rect(260, 140, 80, 40));
    EXPECT_THAT(child->toLocal({310, 160}), IsNear(Point{25, 10}));

    // The middle of the right edge lies 20 from the anchor, so the turn puts it at {50, 10} in the
    // parent.
    child->setRotation(90);
    EXPECT_THAT(child->toWorld({40, 10}), IsNear(Point{300, 120})) << "clockwise turns the right side down";
    EXPECT_THAT(child->toLocal({300, 120}), IsNear(Point{40, 10}));
    EXPECT_THAT(child->boundingBox().origin, IsNear(Point{40, 10}));

    child->setRotation(0);
    // A point 20 to the right of the anchor rises by 20 at this angle, to {70, 50} in the parent.
    child->setSkewY(45);
    EXPECT_THAT(child->toWorld({40, 10}), IsNear(Point{340, 200}));

    // A width scaled to nothing cannot be scaled back, yet toLocal() must still answer with
    // something outside the content, even for the anchor's own place in the world.
    child->setScaleX(0);
    EXPECT_FALSE(child->contentRect().contains(child->toLocal({300, 160})));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
    auto* layer = stage.show(create<Layer>(), {.at = {10, 20}});
    EXPECT_EQ(layer->toWorld({0, 0}), Point(10, 20));
    // The layer is 800 by 480, so halving it about its centre moves the corner by a quarter of
    // each, 200 and 120.
    layer->setScale(0.5f);
    EXPECT_EQ(layer->toWorld({0, 0}), Point(210, 140));
}

TEST_F(NodeTest, OrdersChildrenByZThenByArrival) {
    auto* parent = create<Node>();
    int tag = 0;
    for (const int z : {1, 0, -1, 1, 0})
        parent->add<Node>({.z = z, .tag = tag++});
    // Setting the z it already has still counts as a new arrival, which moves tag 0 after tag 3.
    parent->childByTag(0)->setZOrder(1);

    std::vector<int> tags;
    for (const Node* child : parent->children())
        tags.push_back(child->tag());
    EXPECT_THAT(tags, ElementsAre(2, 1, 4, 3, 0));
}

TEST_F(NodeTest, HooksMayRemoveAndAddNodesAndStillRunOnceEach) {
    const auto fleeting = node("fleeting");
    // Removal while settling brings on onLeave, which asks for removal again while the first is
    // under way.
    fleeting->onSettle = fleeting->onLeave = [](Node* self) { self->removeFromParent(); };
    stage.show(fleeting.get());
    EXPECT_THAT(takeEvents(), ElementsAre("fleeting enters", "fleeting settles", "fleeting leaves"));
    EXPECT_THAT(stage.scene()->children(), IsEmpty());

    auto* parent = create<Node>();
    auto* first = parent->addChild(node("first"));
    auto* doomed = parent->addChild(node("doomed"));
    // doomed is gone before its turn, so it neither enters nor leaves. late joins a parent that is
    // still entering and must not be entered a second time by it.
    first->onEnter = [&] {
        doomed->removeFromParent();
        parent->addChild(node("late"));
    };
    stage.show(parent);
    EXPECT_THAT(events, ElementsAre("first enters", "late enters", "late settles", "first settles"));
}

TEST_F(NodeTest, MultiplexKeepsTheHiddenLayersAliveAndOffTheStage) {
    auto* multiplex = stage.show(create<LayerMultiplex>(std::vector<Node*>{node("a"), node("b")}));
    stage.step();
    takeEvents();
    // Switching to the layer already shown, or to an index past the end, changes nothing.
    for (const std::size_t index : {1, 1, 7})
        multiplex->switchTo(index);
    EXPECT_THAT(takeEvents(), ElementsAre("a leaves", "b enters", "b settles"));
}

TEST_F(DirectorTest, TransitionEntersTheNewSceneFirstAndSettlesItLast) {
    const auto old = scene("old");
    old->schedule("tick", 10, [] {});
    stage.run(old);
    takeEvents();

    director.replaceScene(create<FadeTransition>(0.2f, scene("new")));
    EXPECT_THAT(events, IsEmpty());
    stage.advance(0.2f);
    EXPECT_THAT(takeEvents(), ElementsAre("new enters"));
    stage.step();
    EXPECT_THAT(takeEvents(), ElementsAre("old leaves", "new settles"));
    // A scene that was replaced loses its timers; one that was merely covered by a pushed scene
    // keeps them, as a later test shows.
    EXPECT_FALSE(old->isScheduled("tick"));
    EXPECT_EQ(old->retainCount(), 1);
}

TEST_F(DirectorTest, AnOvertakenTransitionNeverSettlesItsScene) {
    const auto hall = scene("hall");
    stage.run(hall);
    stage.run(create<CrossFadeTransition>(1, scene("shop")));
    takeEvents();

    // hall is still on the stage as the outgoing scene of the first transition, so it has to leave
    // there before it can enter as the incoming scene of the second.
    director.replaceScene(create<CrossFadeTransition>(1, hall));
    stage.finishTransition();
    EXPECT_THAT(events, ElementsAre("hall leaves", "hall enters", "shop leaves", "hall settles"));
}

TEST_F(DirectorTest, APushedSceneHoldsTheOneBelowAndSurvivesItsReplacement) {
    const auto below = scene("below");
    below->schedule("tick", 10, [] {});
    stage.run(below);
    takeEvents();

    director.pushScene(scene("above"));
    stage.step();
    director.popScene();
    stage.step();
    EXPECT_THAT(takeEvents(), ElementsAre("below leaves", "above enters", "above settles", "above leaves",
                                          "below enters", "below settles"));
    EXPECT_TRUE(below->isScheduled("tick"));

    const auto next = scene("next");
    director.pushScene(scene("above"));
    stage.step();
    // Both requests are made before the next step. What runs afterwards must be the new scene
    // itself, not the fade around it.
    director.replaceScene(create<FadeTransition>(1, next));
    director.popScene();
    stage.step();
    EXPECT_EQ(director.runningScene(), next);
}

TEST_F(DirectorTest, StoppedItDoesNothingAndEndedItFreesItsScenes) {
    const std::size_t before = stage.liveNodes();
    stage.show(create<Layer>())->schedule("tick", 0, note("tick"));
    director.stopAnimation();
    stage.step(3);
    EXPECT_THAT(events, IsEmpty());

    director.end();
    stage.step();
    EXPECT_EQ(stage.liveNodes(), before);
}
