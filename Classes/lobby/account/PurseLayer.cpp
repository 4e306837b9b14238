/*
 * Draws the daily reward and keeps it modal while it is on the stage. The constructor builds the
 * pictures through initNode(), with the day count from LoginScene; entering the stage then starts
 * the touch blocker and claims the keys, and leaving it undoes both. A touch that ends on the
 * board picture dismisses the layer.
 */
#include "lobby/account/PurseLayer.h"

#include "engine/ui/Label.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/ZQNodeHelper.h"
#include "lobby/account/Board.h"
#include "lobby/account/DailyReward.h"
#include "lobby/account/LoginScene.h"

#include <cinttypes>

using namespace engine;

namespace {

constexpr unsigned kLadderDays = 5;
constexpr float kFirstDayX = -500;
constexpr float kDaySpacing = 250;
constexpr float kFontSize = 40;

void addDay(Node* board, unsigned day, bool reached) {
    // The days are centred on the board: day 1 lies at x -500, day 3 at 0 and day 5 at 500.
    auto* picture = board->add<Sprite>({.at = {kFirstDayX + kDaySpacing * static_cast<float>(day - 1), 0}},
                                       reached ? "daily_ward.png" : "daily_ward_disable.png");
    picture->add<Label>({.at = ZQNodeHelper::nodeCenter(picture) + Point{10, -60}, .color = colors::kBlack},
                        format("%" PRIu64 "金币", dailyReward(day)), kFontSize);
}

} // namespace

void PurseLayer::initNode() {
    loginDays = LoginScene::Logindays();

    const auto [board, picture] = addBoard(this);
    background = picture;
    background->add<Sprite>({.at = ZQNodeHelper::nodeCenter(background)}, "daily_reward_line.png");
    // A count of 3 lights days 1 to 3. A count of 7 lights all five, and the caption below still
    // says 7.
    for (unsigned day = 1; day <= kLadderDays; ++day)
        addDay(board, day, loginDays >= day);
    board->add<Sprite>({.at = {0, 354}}, "daily_reward_top.png");
    board->add<Label>({.at = {0, -190}, .color = colors::kYellow},
                      format("你已连续登陆%u天，获得%" PRIu64 "金币奖励", loginDays, dailyReward(loginDays)),
                      kFontSize);
    touchBlocker->addTouchable(this);
}

void PurseLayer::releaseNode() {
    touchBlocker = nullptr;
    removeAllChildren();
}

void PurseLayer::onEnterStage() {
    Layer::onEnterStage();
    touchBlocker->startBlock();
    ZQKeypadDispatcher::shared()->pushDelegate(this);
}

void PurseLayer::onEnterTransitionEnd() {
    Layer::onEnterTransitionEnd();
    // A scene that comes back with the reward on it takes the keys next.
    scheduleOnce(0, [this] {
        // Popping first moves this layer to the top without entering it twice, so the one pop in
        // onLeaveStage() is enough.
        ZQKeypadDispatcher::shared()->popDelegate(this);
        ZQKeypadDispatcher::shared()->pushDelegate(this);
    });
}

void PurseLayer::onLeaveStage() {
    touchBlocker->stopBlock();
    ZQKeypadDispatcher::shared()->popDelegate(this);
    Layer::onLeaveStage();
}

void PurseLayer::onTouchEnded(const Touch& touch) {
    // Only the point of release counts: a touch may begin elsewhere and still close the reward.
    if (background->worldBox().contains(touch.location))
        dismiss();
}
