/*
 * Sends touches and back keys through a test stage and checks who hears them and in which order.
 * Receivers write their names into one shared event list, so a whole delivery can be compared as a
 * row of strings. A receiver can decline a touch, or change the dispatcher's list from a callback
 * while the delivery is still going on.
 */
#include "EngineTest.h"

#include "engine/input/TouchDispatcher.h"

namespace {

struct Receiver : Object, TouchDelegate {
    Receiver(std::string name, Events* events) : name(std::move(name)), events(events) {}

    bool onTouchBegan(const Touch&) override {
        // The callback runs before the name is noted, so a receiver that removes itself in it has
        // to stay alive until this method returns.
        onBegan(this);
        events->push_back(name);
        return claims;
    }
    void onTouchMoved(const Touch& touch) override { delta = touch.delta(); }
    void onTouchEnded(const Touch&) override { events->push_back(name + " ended"); }
    void onTouchCancelled(const Touch&) override { events->push_back(name + " cancelled"); }

    std::string name;
    Events* events;
    bool claims = true;
    Callback<Receiver*> onBegan;
    Point delta;
};

class TouchTest : public EngineTest {
protected:
    Receiver* listen(const char* name, int priority, Swallow swallow = Swallow::No) {
        auto* receiver = create<Receiver>(name, &events);
        dispatcher.add(receiver, priority, swallow);
        return receiver;
    }

    TouchDispatcher& dispatcher = TouchDispatcher::shared();
};

} // namespace

TEST_F(TouchTest, GoesByPriorityThenLatestFirstUntilAClaimSwallowsIt) {
    listen("oldest", 0);
    listen("swallower", 0, Swallow::Yes);
    Receiver* latest = listen("latest", 0);
    // A swallower that declines lets the touch go on, so "latest" and "swallower" still hear it.
    // Only the swallower that claims it keeps it from "oldest".
    listen("declining", -1, Swallow::Yes)->claims = false;

    stage.drag({0, 0}, {40, 20}, 2);
    EXPECT_THAT(events, ElementsAre("declining", "latest", "swallower", "latest ended", "swallower ended"));
    // Two steps over (40, 20) move by (20, 10) each, and delta holds the last move.
    EXPECT_EQ(latest->delta, Point(20, 10));
}

TEST_F(TouchTest, ChangesDuringADeliveryWaitForItsEnd) {
    Receiver* removed = listen("removed", 2);
    Receiver* restored = listen("restored", 1);
    // A weak reference, so that the test can see the removal free the receiver once the tap is
    // over.
    const Weak<Receiver> first = listen("first", 0);
    first->onBegan = [&](Receiver* self) {
        dispatcher.remove(self);
        dispatcher.remove(removed);
        dispatcher.remove(restored);
        dispatcher.add(restored, 1, Swallow::No);
        // Added and removed within one delivery, so it must not turn up in the next touch either.
        dispatcher.remove(listen("fleeting", 3));
        listen("added", 3);
    };

    stage.tap({0, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("first", "restored", "restored ended"));
    EXPECT_FALSE(first);
    stage.press({0, 0});
    stage.cancelTouch();
    // The touch was cancelled before, so this lift must bring no "ended".
    stage.lift({0, 0});
    EXPECT_THAT(events, ElementsAre("restored", "added", "restored cancelled", "added cancelled"));
}

TEST_F(TouchTest, ALayerTakesTouchesAndKeysOnlyOnTheStage) {
    struct Closing : Layer {
        void onBackKey() override { removeFromParent(); }
    };
    auto* layer = create<Closing>();
    layer->enableTouch();
    layer->setKeysEnabled(true);
    EXPECT_FALSE(dispatcher.swallows(layer));

    const Weak<Closing> shown = stage.show(layer);
    EXPECT_TRUE(dispatcher.swallows(layer));
    stage.pressBack();
    stage.pressBack();
    EXPECT_FALSE(shown);
    EXPECT_EQ(dispatcher.receiverCount(), 0u);
}
