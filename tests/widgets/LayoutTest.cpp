#include "framework/ZQGeomHelper.h"
#include "framework/ZQLayoutHelper.h"
#include "framework/ZQNodeHelper.h"
#include "framework/widgets/ZQAutoAdjustScrollView.h"
#include "framework/widgets/ZQLayoutLayer.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using WinPos = ZQLayoutHelper::WinPos;

namespace {

struct Layout : testing::Test {
    static Node* box(Size size, const Placement& placement = {}) {
        Node* node = create<Node>();
        node->setContentSize(size);
        node->place(placement);
        return node;
    }
    ZQAutoAdjustScrollView* addScrollView(Size view, Size content) {
        auto* scroll = stage.show(ZQAutoAdjustScrollView::create());
        scroll->setViewSize(view);
        scroll->setScrollSize(content);
        return scroll;
    }

    support::Stage stage;
};

TEST_F(Layout, WindowPointsAreNumberedFromTheCentre) {
    const Point expected[] = {{400, 240}, {0, 480}, {400, 480}, {800, 480}, {0, 0},
                              {400, 0},   {800, 0}, {0, 240},   {800, 240}};
    for (int number = 0; number < 9; ++number)
        EXPECT_EQ(ZQLayoutHelper::relativePosTo(WinPos{number}, {-20, 5}), expected[number] + Point(-20, 5));
    EXPECT_EQ(ZQLayoutHelper::relativePosTo(WinPos{9}, {-20, 5}), Point());
}

TEST_F(Layout, NodesAreScaledAndMeasured) {
    Node* node = box({}, {.at = {10, 20}})
                     ->addChild(box({50, 20}, {.at = {100, 100}, .anchor = anchor::kCenter, .scale = 7}));
    ZQNodeHelper::scaleNodeToSize(node, {100, 100});
    EXPECT_EQ(ZQNodeHelper::nodeRect(node), Rect(50, 50, 100, 100));
    EXPECT_EQ(ZQNodeHelper::nodeWorldRect(node), Rect(60, 70, 100, 100));
    EXPECT_EQ(ZQNodeHelper::nodeWorldCenter(node), Point(110, 120));

    Node* flat = box({50, 0});
    ZQNodeHelper::scaleNodeToSize(flat, {100, 100});
    EXPECT_EQ(flat->scaleY(), 1);
    EXPECT_EQ(stage.takeMessageBoxes().size(), 1u);
}

TEST_F(Layout, TreesAreWalkedDepthFirst) {
    Node* root = box({});
    root->add<Node>({.tag = 1})->add<Node>({.tag = 11});
    root->add<Node>({.tag = 2});
    std::vector<int> visited;
    ZQNodeHelper::iterateAllChild(root, [&](Node* node) { visited.push_back(node->tag()); });
    EXPECT_THAT(visited, testing::ElementsAre(1, 11, 2));
}

TEST_F(Layout, BoundsGrowOverNodesUpToTheFirstNull) {
    Node* left = box({20, 20}, {.at = {10, 10}});
    Node* right = box({40, 10}, {.at = {100, 5}, .anchor = anchor::kCenter});
    Node* far = box({1, 1}, {.at = {900, 900}});
    EXPECT_EQ(ZQGeomHelper::calcBoundRectWithNodes(left, right, nullptr, far), Rect(10, 0, 110, 30));
    EXPECT_EQ(ZQGeomHelper::calcBoundRectWithNodes(Array<Node>{left, right}), Rect(10, 0, 110, 30));
    EXPECT_EQ(ZQGeomHelper::calcBoundRectWithNodes(Array<Node>{}), Rect());
}

TEST_F(Layout, LayoutLayersLineChildrenUpEdgeToEdge) {
    const auto positionsIn = [](ZQLayoutLayer* layer) {
        layer->appendChild(box({100, 50}, {.at = {3, 3}, .anchor = anchor::kCenter}), 10);
        layer->appendChild(box({100, 50}, {.anchor = anchor::kCenter}), 10, {50, 20});
        layer->appendChild(box({100, 50}), 10);
        std::vector<Point> positions;
        for (const Node* child : layer->children())
            positions.push_back(child->position());
        return positions;
    };
    EXPECT_THAT(positionsIn(ZQLayoutLayerHorizon::create()),
                testing::ElementsAre(Point(60, 3), Point(145, 0), Point(180, 0)));
    EXPECT_THAT(positionsIn(ZQLayoutLayerVertical::create()),
                testing::ElementsAre(Point(3, -35), Point(0, -80), Point(0, -150)));
}

TEST_F(Layout, ScrollViewsSnapToTheNearestCellWithinTheirContent) {
    ZQAutoAdjustScrollView* pager = addScrollView({400, 240}, {1600, 240});
    const std::pair<int, int> snaps[] = {{-200, 0},    {-250, -400},   {-599, -400},
                                         {-600, -800}, {-1500, -1200}, {80, 0}};
    for (const auto& [offset, snapped] : snaps)
        EXPECT_EQ(pager->findAdjustPoint({offset, 0}), Point(snapped, 0)) << offset;

    ZQAutoAdjustScrollView* list = addScrollView({643, 333}, {643, 1110});
    list->setCellSize({643, 111});
    EXPECT_EQ(list->findAdjustPoint({0, -480}), Point(0, -444));
    EXPECT_EQ(list->findAdjustPoint({0, -500}), Point(0, -555));
    list->setScrollSize({643, 111});
    EXPECT_EQ(list->findAdjustPoint({0, -500}), Point(0, 222)) << "a short list stays at the top";
    list->setCellSize({0, 111});
    EXPECT_EQ(list->findAdjustPoint({30, 0}), Point(0, 222)) << "a cell without a width divides nothing";
}

TEST_F(Layout, AFlickedPagerSettlesOnTheNextPageWithoutGliding) {
    ZQAutoAdjustScrollView* pager = addScrollView({400, 240}, {1600, 240});
    stage.drag({380, 100}, {100, 100}, 3);
    stage.advance(0.25f);
    EXPECT_EQ(pager->offset(), Point(-400, 0));
    stage.advance(1);
    EXPECT_EQ(pager->offset(), Point(-400, 0));
}

} // namespace
