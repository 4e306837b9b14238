/*
 * Lays the rules out once, at construction; after that the popup can be emptied but not refilled.
 * Touches are blocked while it is on the stage with its rules still in place.
 */
#include "lobby/account/LoginHelpLayer.h"

#include "engine/ui/Label.h"
#include "lobby/account/Board.h"

using namespace engine;

namespace {

constexpr const char* kRules[]{
    "1.一副牌54张，一人17张，留3张做底牌",
    "2.叫牌按出牌的顺序轮流进行，如果都不叫，则第一个叫牌的玩家为地主",
    "3.将三张底牌交给地主，并亮出底牌让所有人都能看到。地主首先出牌，\n然后按逆时针顺序依次出牌",
    "4.轮到用户跟牌时，用户可以选择“不出”或出比上一个玩家大的牌。某\n一玩家出完牌时结束本局",
    "5.游戏中途逃跑或掉线者扣除当前牌局倍率积分，另外两玩家不获得积分",
};
constexpr Point kFirstRuleAt{-640, 215};
constexpr float kRuleGap = 26;

} // namespace

void LoginScene::HelpLayer::initNode() {
    Node* board = addBoard(this).face;
    board->add<Label>({.at = {0, 280}, .color = colors::kYellow}, "游戏规则", 50);

    Point topLeft = kFirstRuleAt;
    for (const char* rule : kRules) {
        auto* line = board->add<Label>({.at = topLeft, .anchor = anchor::kTopLeft}, rule, 40);
        line->setHorizontalAlignment(HorizontalAlignment::Left);
        // Each rule starts below the measured height of the last, as some take two lines: a first
        // rule 45 high puts the second at 215 - 71 = 144.
        topLeft.y -= line->contentSize().height + kRuleGap;
    }
    touchBlocker->addTouchable(this);
}

// Runs at the end of a touch and again from the destructor, so both steps may find their work
// already done.
void LoginScene::HelpLayer::releaseNode() {
    touchBlocker->stopBlock();
    removeAllChildren();
}

void LoginScene::HelpLayer::onEnterStage() {
    Layer::onEnterStage();
    // An emptied popup comes back with its scene, and must not take a touch unseen.
    if (!children().empty())
        touchBlocker->startBlock();
}

void LoginScene::HelpLayer::onLeaveStage() {
    touchBlocker->stopBlock();
    Layer::onLeaveStage();
}
