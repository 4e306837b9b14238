/*
 * Builds the whole match report in the constructor: the background first, then the captions, then
 * the players. Positions are page coordinates, which the layer's own place and scale turn into
 * window coordinates. The local player's figures go through the setters of userLayer, while the
 * two cards get theirs at creation.
 */
#include "room/report/SettlementLayer.h"

#include "engine/scene/Director.h"
#include "room/report/ReportStyle.h"
#include "room/report/SettlementData.h"
#include "room/report/userLayer.h"

using namespace engine;

namespace {

// The report is laid out around the middle of a 1920 x 1080 page, and shrunk into the window.
constexpr Point kReportCenter{960, 540};
constexpr float kReportScale = 0.5f;

constexpr Color kCaptionColor{0, 174, 239};

struct Caption {
    std::string_view text;
    float size;
    Point at;
};

// The first four belong to the local player, the next three to the upper card and the last three
// to the lower one. A card's first caption stands 160 below the card's own position (860 - 700 and
// 510 - 350), so a card that moves needs its captions moved too.
constexpr Caption kCaptions[] = {
    {"您在本轮共进行局数:", 35, {380, 540}},
    {"胜:", 35, {380, 440}},
    {"负:", 35, {380, 340}},
    {"积分:", 35, {380, 240}},
    {"胜:", 25, {1200, 700}},
    {"负:", 25, {1200, 650}},
    {"积分:", 25, {1200, 600}},
    {"胜:", 25, {1200, 350}},
    {"负:", 25, {1200, 300}},
    {"积分:", 25, {1200, 250}},
};

} // namespace

SettlementLayer::SettlementLayer() {
    // Puts the page's middle on the window's middle: a window of 1136 x 640 gives (568, 320) -
    // (480, 270) = (88, 50) for the page's lower left corner.
    place({.at = windowSize().center() - kReportCenter * kReportScale,
           .anchor = anchor::kBottomLeft,
           .scale = kReportScale});
    add<Sprite>({.at = kReportCenter}, "match_report_bg.png");
    addCaptions();
    addSamplePlayers();
}

void SettlementLayer::addCaptions() {
    add<Label>({.at = {960, 920}}, "战报", 70);
    report::addText(this, "积分:", 35, {630, 630}, colors::kWhite);
    for (const auto& [text, size, at] : kCaptions)
        report::addText(this, text, size, at, kCaptionColor);
}

void SettlementLayer::addSamplePlayers() {
    userBlock = addChild(userLayer::create());
    // This sprite serves only to load the texture and is not added to the layer.
    userBlock->setUserHead(create<Sprite>("room_photo_defaultmale.png")->texture());
    userBlock->setUserName("牌友甲");
    userBlock->setUserBigIntegral(31);
    userBlock->setUserWinNumber(32);
    userBlock->setUserLoseNumber(124);
    userBlock->setUserIntegral(24);
    userBlock->setUserWin(true);

    firstRow =
        SettlementData::create(create<Sprite>("room_photo_landlordfemale.png"), "牌友乙", 1, 2, 3, true);
    addChild(firstRow, {.at = {1000, 860}, .anchor = anchor::kTopLeft});
    secondRow = SettlementData::create(create<Sprite>("playerinfo_nickname.png"), "牌友丙", 3, 2, 1, false);
    addChild(secondRow, {.at = {1000, 510}, .anchor = anchor::kTopLeft});
}
