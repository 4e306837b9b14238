/*
 * Checks the scheduler, the timers of nodes and their actions against exact amounts of time. Tests
 * move time either with the stage's regular steps or with frame(), which hands the director a
 * single frame of any length, so that one frame can span several parts of an action. Callbacks
 * note events, whose order shows what ran, and many of them change the timers or nodes being run
 * at that moment.
 */
#include "EngineTest.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scheduler.h"

namespace {

class TimeTest : public EngineTest {
protected:
    static void frame(float seconds) { Director::shared().advance(seconds); }

    Ref<Node> node = stage.show(create<Node>());
};

} // namespace

TEST_F(TimeTest, FrameCallsRunByPriorityThenByRegistrationAndMayRemoveEachOther) {
    Scheduler& scheduler = Scheduler::shared();
    Object *first = create<Object>(), *second = create<Object>(), *third = create<Object>();
    scheduler.addFrameCall(first, 0, [&] {
        events.push_back("first");
        // Both removals happen while the calls are being run: third must miss its turn in this
        // very frame, and second must not be skipped.
        scheduler.removeFrameCall(first);
        scheduler.removeFrameCall(third);
    });
    scheduler.addFrameCall(second, 0, note("second"));
    // A second registration for the same object is ignored and the first one stays.
    scheduler.addFrameCall(second, 0, note("second again"));
    scheduler.addFrameCall(third, 0, note("third"));
    scheduler.addFrameCall(node, -1, note("early"));
    stage.step(2);
    EXPECT_THAT(events, ElementsAre("early", "first", "second", "early", "second"));
    // The scheduler is shared and outlives the test, while these callbacks write to the fixture's
    // events.
    scheduler.removeFrameCall(second);
    scheduler.removeFrameCall(node);
}

TEST_F(TimeTest, TheFirstTickOnlyStartsATimerAndARepeatingOneDoesNotDrift) {
    int ticks = 0;
    node->scheduleOnce(0, note("at once"));
    node->scheduleOnce(1, note("later"));
    node->schedule("clock", 0.1f, [&] { ++ticks; });
    // The five seconds are not counted by the timers, so the later one still needs its full
    // second, which 45 steps make up.
    frame(5);
    EXPECT_THAT(takeEvents(), ElementsAre("at once"));

    stage.step(44);
    EXPECT_THAT(events, IsEmpty());
    stage.step();
    EXPECT_THAT(events, ElementsAre("later"));
    stage.advance(59);
    // The interval of 0.1 falls between two steps, so the time left over at a tick has to count
    // towards the next one to reach 600 in 60 seconds.
    EXPECT_EQ(ticks, 600);
}

TEST_F(TimeTest, KeyedTimersAreReplacedCancelledAndRenewedFromTheirOwnCallback) {
    node->scheduleOnce("replaced", 0.1f, note("stale"));
    // Replaces the timer above, then uses its own key again while it is running; the new timer
    // must survive the end of this call.
    node->scheduleOnce("replaced", 0.2f, [&] { node->scheduleOnce("replaced", 0.1f, note("renewed")); });
    node->scheduleOnce("cancelled", 0.1f, note("cancelled"));
    node->unschedule("cancelled");
    node->schedule("self", 0.05f, [&] {
        node->unschedule("self");
        // Still uses what the callback captured, so unscheduling must not destroy a callback that
        // is running.
        events.push_back("once");
    });
    stage.advance(1);
    EXPECT_THAT(events, ElementsAre("once", "renewed"));
}

TEST_F(TimeTest, NothingAdvancesOffTheStageOrWhilePaused) {
    const auto waiting = makeRef<Node>();
    for (Node* idle : {waiting.get(), node.get()}) {
        idle->scheduleOnce(0.1f, note("timer"));
        idle->runAction(actions::call(note("action")));
    }
    node->pause();
    stage.advance(1);
    EXPECT_THAT(events, IsEmpty());

    node->resume();
    stage.show(waiting.get());
    stage.advance(1);
    // The actions of both nodes run before the timers of either.
    EXPECT_THAT(events, ElementsAre("action", "action", "timer", "timer"));
}

TEST_F(TimeTest, ANodeMayRemoveItselfFromATimerOrAnAction) {
    const std::size_t before = stage.liveNodes();
    auto* timed = node->add<Node>();
    // Captures a plain pointer; a counted one would let the node keep itself alive through its own
    // timer.
    timed->scheduleOnce(0, [=] { timed->removeFromParent(); });
    timed->scheduleOnce(0, note("second timer"));
    auto* acting = node->add<Node>();
    acting->runAction(actions::repeatForever(actions::sequence(
        {actions::call([=] { acting->removeFromParent(); }), actions::call(note("rest"))})));
    acting->runAction(actions::call(note("second action")));

    stage.step(2);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(stage.liveNodes(), before);
}

TEST_F(TimeTest, ASequenceCarriesTimeFromPartToPartAndItsCopyRunsAlone) {
    const Ref<TimedAction> walk =
        actions::sequence({actions::delay(1), actions::moveTo(1, {100, 0}), actions::call(note("turn")),
                           actions::moveBy(2, {0, 40})});
    node->runAction(walk);
    // The delay uses 1 second and the move gets the remaining 0.5, half of its way. Unlike a
    // timer, an action counts its first frame.
    frame(1.5f);
    EXPECT_THAT(node->position(), IsNear(Point{50, 0}));
    // At 3 seconds the move is finished and the last part is halfway through its 2 seconds, at 20
    // of 40.
    frame(1.5f);
    EXPECT_THAT(node->position(), IsNear(Point{100, 20}));

    auto* other = node->add<Node>();
    // Running the copy must not disturb the original, which is still under way on node.
    other->runAction(walk->copy());
    frame(60);
    EXPECT_EQ(node->position(), Point(100, 40));
    EXPECT_EQ(other->position(), Point(100, 40));
    EXPECT_THAT(events, ElementsAre("turn", "turn"));
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(TimeTest, RepeatedActionsStartEachRoundAfresh) {
    writePicture("strip.png", {30, 10}, colors::kRed);
    Array<SpriteFrame> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(
            makeRef<SpriteFrame>(TextureCache::shared().texture("strip.png"), Rect(10 * i, 0, 10, 10)));
    auto* sprite = node->add<Sprite>();
    sprite->runAction(actions::repeatForever(actions::animate(create<Animation>(frames, 0.1f))));
    auto* bar = node->add<ProgressTimer>({}, create<Sprite>("strip.png"));
    bar->runAction(actions::repeatForever(actions::progressTo(1, 100)));

    // The times reached are 0.11, 0.22, 0.33 and 0.44; a round takes 0.3, so the third is 0.03
    // into the second round.
    for (const std::size_t expected : {1, 2, 0, 1}) {
        frame(0.11f);
        EXPECT_EQ(sprite->frame(), frames[expected]);
    }
    // Brings the total to 1.25 seconds. The second round starts from 0 again, not from the 100
    // that the first one reached, hence 25.
    frame(0.81f);
    EXPECT_NEAR(bar->percentage(), 25, 0.01);
}
