/*
 * Runs a completion action, sheet sprites and a progress bar on a test stage, moves time on with
 * stage.advance, and compares frames, visibility and callback counts with what each moment should
 * give. The sprites come from addSprite, which ties their stop callback to the shared counter
 * `calls`. The times are chosen to fall just before or after an expected change, so altering a
 * duration means working out the advances after it again.
 */
#include "engine/actions/Actions.h"
#include "engine/core/String.h"
#include "framework/ZQActionCompletion.h"
#include "framework/ZQAnimationHelper.h"
#include "framework/widgets/ZQAnimateSprite.h"
#include "framework/widgets/ZQSimpleProgressBar.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kSheet = "common_greenbtn.png"; // 260 × 100

struct Animations : testing::Test {
    // Frames are compared by their rectangles, so that two separately cut frames of the same area
    // count as equal.
    static std::vector<Rect> rectsOf(const Array<SpriteFrame>& frames) {
        std::vector<Rect> rects;
        for (const SpriteFrame* frame : frames)
            rects.push_back(frame->rect());
        return rects;
    }
    ZQAnimateSprite* addSprite() {
        // Four columns and two rows make cells of 260 / 4 = 65 by 100 / 2 = 50. The two -1 stand
        // for the start and the count, and take the whole sheet.
        auto* sprite = stage.show(ZQAnimateSprite::createWithFile(kSheet, 4, 2, -1, -1));
        sprite->StopOnceDelegate([this] { ++calls; });
        return sprite;
    }

    support::Stage stage;
    int calls = 0;
};

TEST_F(Animations, ACompletionCallsOnceWhenItsActionEndsAndNeverIfStoppedBefore) {
    Node* finishing = stage.show(create<Node>());
    Node* stopped = stage.show(create<Node>());
    // One callback serves both nodes, through a copy and the original. A call from the stopped
    // node would therefore bring `calls` to 2.
    auto* move = ZQActionCompletion::createWithAction(actions::moveTo(1, {90, 0}), [&] {
        EXPECT_EQ(finishing->position(), Point(90, 0));
        ++calls;
        // The node goes while its own action is still calling back, which the completion has to
        // survive.
        finishing->removeFromParent();
    });
    finishing->runAction(move->copy());
    stopped->runAction(move);

    stage.advance(0.9f);
    EXPECT_EQ(calls, 0);
    stopped->stopAllActions();
    stage.advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Animations, SheetsAreCutRowByRowFromTheTopLeft) {
    const auto cut = [](int start, int count) {
        return rectsOf(ZQAnimationHelper::arrayForSpriteFrameWithFile(kSheet, 4, 2, start, count));
    };
    // Cells 2 and 3 end the first row, at x = 2 × 65 = 130 and 195; cell 4 wraps to the start of
    // the second row, at y = 50.
    EXPECT_THAT(cut(2, 3), ElementsAre(Rect(130, 0, 65, 50), Rect(195, 0, 65, 50), Rect(0, 50, 65, 50)));
    EXPECT_EQ(cut(-1, -1).size(), 8u);
    // Only cells 6 and 7 are left from 6 on, so a count of five is cut to two. A start of 8 is
    // past the last cell and gives nothing.
    EXPECT_EQ(cut(6, 5).size(), 2u);
    EXPECT_THAT(cut(0, 0), IsEmpty());
    EXPECT_THAT(cut(8, -1), IsEmpty());

    SpriteFrameCache::shared().addSheet("chat/expression.plist");
    const Rect frame = spriteFrame("expression1_1.png")->rect();
    // Cell 3 of a 2 by 2 grid is the bottom right quarter, so it starts at the centre of the named
    // frame, wherever that lies in its sheet.
    EXPECT_THAT(rectsOf(ZQAnimateSprite::createWithFrameName("expression1_1.png", 2, 2, 3, 1)->GetFrames()),
                ElementsAre(Rect(frame.center(), frame.size * 0.5f)));
}

TEST_F(Animations, ASinglePlayEndsHiddenAndRunsItsCallbacksOnce) {
    struct Target : Object {
        void onStop(String* argument) { heard += argument->text(); }
        std::string heard;
    };
    const auto target = makeRef<Target>();
    ZQAnimateSprite* sprite = addSprite();
    sprite->Register_StopOnceDelegate(target, &Target::onStop, create<String>("stopped"));
    EXPECT_FALSE(sprite->isVisible());

    // The second play ends like the first but reports nothing: the callbacks are used up by the
    // first end.
    for (int play = 0; play < 2; ++play) {
        sprite->RunAction(false);
        stage.advance(0.3f);
        EXPECT_TRUE(sprite->isVisible());
        stage.advance(0.2f);
        EXPECT_FALSE(sprite->IsRuning() || sprite->isVisible());
    }
    EXPECT_EQ(target->heard, "stopped");
    EXPECT_EQ(calls, 1);
}

TEST_F(Animations, ALoopPausesResumesAndStopsOnTime) {
    ZQAnimateSprite* sprite = addSprite();
    sprite->RunAction(true);
    sprite->StopAction(false);
    sprite->StopAction(true);
    EXPECT_EQ(calls, 0) << "a silent stop keeps the callbacks, and a stopped sprite cannot be stopped";

    sprite->RunAction(true);
    // Only time spent playing counts towards the 2 s: 1 s before the pause and 1.1 s after it. If
    // the 5.1 s of the pause counted, the sprite would already be hidden while it is held.
    sprite->SetStopActionWithTime(2);
    stage.advance(1);
    sprite->PauseAction();
    const SpriteFrame* held = sprite->frame();
    stage.advance(5.1f);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->frame(), held);

    sprite->ResumeAction();
    stage.advance(0.1f);
    EXPECT_NE(sprite->frame(), held);
    stage.advance(1);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(calls, 1);
}

TEST_F(Animations, AProgressBarFillsFromTheLeftAgainAndAgainUntilStopped) {
    auto* bar = stage.show(
        ZQSimpleProgressBar::create(create<Sprite>(kSheet), create<Sprite>("market_btn_buy.png"), {400, 20}),
        {.at = {400, 240}});
    // The bar is 400 wide around x = 400, so its left edge is at 200. Each part must start there
    // for the filling to grow to the right.
    for (const Node* part : bar->children())
        EXPECT_NEAR(part->worldBox().minX(), 200, 0.01f);

    bar->setProgressAnimated(50, 2);
    stage.advance(1);
    EXPECT_NEAR(bar->getProgress(), 25, 1);
    stage.advance(1.1f);
    EXPECT_EQ(bar->getProgress(), 50);

    bar->startAutoProgress(1, true);
    // At 1 s a round, 2.2 s make two full rounds and 20 of the third. The 0.5 s after the stop
    // would bring it to about 70 if it still ran.
    stage.advance(2.2f);
    bar->stopAutoProgress();
    stage.advance(0.5f);
    EXPECT_NEAR(bar->getProgress(), 20, 6);

    // Without its second sprite no bar is made, and one message box tells of it.
    EXPECT_EQ(ZQSimpleProgressBar::create(create<Sprite>(kSheet), nullptr, {400, 20}), nullptr);
    EXPECT_EQ(stage.takeMessageBoxes().size(), 1u);
}

} // namespace
