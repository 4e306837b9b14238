/*
 * Finds a score's title in a table of thresholds that runs from the highest down, so the first one
 * reached is the right one.
 */
#include "common/LevelTitles.h"

#include <algorithm>

namespace {

struct Level {
    unsigned from;
    std::string_view title;
};
constexpr Level kLevels[]{
    {223458, "斗地主传奇"}, {154791, "世界冠军"},  {109009, "世界大师"},  {78231, "世界选手"},
    {57309, "巡回赛冠军"},  {42879, "巡回赛大师"}, {32727, "巡回赛选手"}, {25449, "亚洲冠军"},
    {20073, "亚洲大师"},    {15887, "亚洲选手"},   {12817, "国家冠军"},   {10273, "国家大师"},
    {8193, "国家选手"},     {6463, "城际冠军"},    {5013, "城际大师"},    {3793, "城际选手"},
    {2771, "小镇冠军"},     {1929, "小镇大师"},    {1251, "小镇选手"},    {729, "俱乐部冠军"},
    {359, "俱乐部大师"},    {27, "俱乐部选手"},    {17, "斗地主爱好者"},  {0, "斗地主新手"},
};

} // namespace

std::string_view levelTitle(unsigned score) {
    // The last threshold is 0, which any unsigned score reaches, so the search never ends without
    // a match. A score of 30 fails at 359 and stops at 27.
    return std::ranges::find_if(kLevels, [score](const Level& level) { return score >= level.from; })->title;
}
