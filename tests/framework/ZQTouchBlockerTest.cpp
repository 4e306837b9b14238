/*
 * Swipes and taps on a stage whose touches are held by a blocker, and compares what each layer
 * hears. Layers spell their notices as letters, so a full swipe reads "bme" and a cancelled touch
 * "bc". The fixture gives the blocker two touchables and leaves a third layer outside, which must
 * stay silent as long as the blocker is on.
 */
#include "framework/ZQTouchBlocker.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Accepts every touch, and spells its notices: began, moved, ended, cancelled.
struct Receiver : Layer {
    bool onTouchBegan(const Touch&) override { return note('b'); }
    void onTouchMoved(const Touch&) override { note('m'); }
    void onTouchEnded(const Touch&) override { note('e'); }
    void onTouchCancelled(const Touch&) override { note('c'); }

    // Returns true so that the began notice can also claim the touch. With the default trigger of
    // 0 no notice matches, which matters because calling the empty reaction would throw.
    bool note(char notice) {
        notices += notice;
        if (notice == trigger)
            reaction();
        return true;
    }
    std::string take() { return std::exchange(notices, {}); }

    std::string notices;
    char trigger = 0;
    std::function<void()> reaction;
};

struct TouchBlocker : testing::Test {
    TouchBlocker() {
        outsider->enableTouch(-128);
        blocker->addTouchable(first);
        blocker->addTouchable(second);
        blocker->startBlock();
    }

    // One step gives one "m", which keeps the expected strings short.
    void swipe() { stage.drag({10, 10}, {20, 20}, 1); }

    support::Stage stage;
    Ref<ZQTouchBlocker> blocker = ZQTouchBlocker::create();
    Receiver* outsider = stage.show(create<Receiver>());
    Receiver* first = stage.show(create<Receiver>());
    Receiver* second = stage.show(create<Receiver>());
};

TEST_F(TouchBlocker, HandsTouchesToItsVisibleTouchablesUpToOneThatSwallows) {
    swipe();
    EXPECT_EQ(first->take() + " " + second->take(), "bme bme");

    first->enableTouch(0, Swallow::Yes);
    swipe();
    EXPECT_EQ(first->take() + " " + second->take(), "bme ");

    // A hidden touchable is passed over together with its swallowing, so the second one hears the
    // touch again.
    first->setVisible(false);
    swipe();
    EXPECT_EQ(first->take() + " " + second->take(), " bme");

    EXPECT_EQ(outsider->take(), "");
    blocker->stopBlock();
    swipe();
    EXPECT_EQ(outsider->take(), "bme");
}

TEST_F(TouchBlocker, ARemovedOrDestroyedTouchableHearsNoMore) {
    first->trigger = 'e';
    // The first touchable removes the second during the same "ended" notice, before its turn, so
    // the second one's "e" is missing.
    first->reaction = [&] { blocker->removeTouchable(second); };
    swipe();
    EXPECT_EQ(second->take(), "bm");

    blocker->addTouchable(second);
    stage.press({});
    // The fixture keeps a plain pointer, so first must not be used after this. The second one
    // still gets the end of the touch and then a whole tap: "be" and "be".
    first->removeFromParent();
    stage.step();
    stage.lift({});
    stage.tap(Point{});
    EXPECT_EQ(second->take(), "bebe");
}

TEST_F(TouchBlocker, StoppingInMidTouchCancelsIt) {
    stage.press({});
    // Stopping sends the "c" at once. The lift then finds no touch, and the tap after the restart
    // adds "be".
    blocker->stopBlock();
    stage.lift({});
    blocker->startBlock();
    stage.tap(Point{});
    EXPECT_EQ(first->take(), "bcbe");

    second->trigger = 'b';
    // Stops the blocker while the touch is still being handed out. The first touchable has already
    // accepted it, so it must get a "c" for its "b".
    second->reaction = [&] { blocker->stopBlock(); };
    stage.tap(Point{});
    EXPECT_EQ(first->take(), "bc");
}

TEST_F(TouchBlocker, ARelatedTouchableSharesTouchesWithItsChildren) {
    auto* ofPlain = first->add<Receiver>();
    auto* ofRelated = outsider->add<Receiver>();
    blocker->addTouchableRelated(outsider, false);
    // first was added as a plain touchable, so this call must leave it in place: it hears both
    // swipes.
    blocker->removeTouchableRelated(first);
    swipe();
    swipe();
    EXPECT_EQ(first->take(), "bmebme");
    EXPECT_EQ(ofPlain->take(), "");
    EXPECT_EQ(ofRelated->take(), "bmebme");
}

TEST_F(TouchBlocker, ABlockLayerBlocksOnlyWhileItsSceneComesIn) {
    blocker->stopBlock();
    // No transition is bringing this scene in, so the layer has nothing to wait for and takes
    // itself off its parent.
    EXPECT_EQ(stage.show(ZQTouchBlockLayer::create())->parent(), nullptr);

    auto* scene = create<Scene>();
    scene->addChild(ZQTouchBlockLayer::create());
    auto* receiver = scene->add<Receiver>();
    receiver->enableTouch();
    Director::shared().replaceScene(create<FadeTransition>(1.0f, scene));
    stage.step();
    swipe();
    stage.finishTransition();
    swipe();
    // Just the swipe after the transition arrives; the one during it is blocked.
    EXPECT_EQ(receiver->take(), "bme");
    // The receiver is the one child left, as the block layer has removed itself.
    EXPECT_EQ(scene->children().size(), 1u);
}

} // namespace
