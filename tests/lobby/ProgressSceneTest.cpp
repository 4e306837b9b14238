/*
 * Shows, replaces and hides the progress overlay on a bare stage. The overlay is shared state
 * behind static calls, so the tests follow it across different parents.
 */
#include "lobby/shared/ProgressScene.h"

#include "engine/ui/Menu.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

TEST(ProgressScene, ThereIsOneAtATimeAndItTakesEveryTouch) {
    support::Stage stage;
    int presses = 0;
    auto* other = stage.show(create<Layer>());
    auto* button = create<ImageMenuItem>("leave.png", "leave.png", [&] { ++presses; });
    stage.show(create<Menu>(button));

    ProgressScene::Show("一", stage.scene());
    ProgressScene::Show("二", other);
    EXPECT_THAT(stage.texts(), testing::ElementsAre("二"));
    // The button lies under the overlay: the same tap counts only after Hid().
    stage.tap(button);
    EXPECT_EQ(presses, 0);

    ProgressScene::Hid();
    stage.tap(button);
    EXPECT_EQ(presses, 1);
}

TEST(ProgressScene, TurnsOnceInUnderTwoSecondsAndGoesWithItsParent) {
    support::Stage stage;
    auto* parent = stage.show(create<Layer>());
    ProgressScene::Show("等", parent);
    const Sprite* picture = stage.findPicture("prograss.png");
    ASSERT_TRUE(stage.advanceUntil([&] { return picture->rotation() > 300; }, 1.8f));
    EXPECT_TRUE(stage.advanceUntil([&] { return picture->rotation() == 0; }, 0.5f));

    parent->removeFromParent();
    stage.step();
    EXPECT_FALSE(ProgressScene::shown());
    // The overlay went with its parent, so this call finds nothing to hide and must cope with
    // that.
    ProgressScene::Hid();
}

} // namespace
