/*
 * Builds a result panel completely in its constructor, from class-wide values that must be set
 * beforehand. The commission is settled first, then the rows are drawn, the totals booked and the
 * factors shown. On stage the panel blocks other touches until one touch ends it, and end then
 * hands over to the scene's next game. The two kinds differ in whether commission and spring are
 * shown and in how they close: one leaves the scene, the other stays as an empty layer.
 */
#include "room/layers/ResultPanels.h"

#include "common/UserData.h"
#include "engine/scene/Director.h"
#include "framework/widgets/CustomUIHelper.h"
#include "framework/widgets/FittedText.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/UserInfomationInGameLayer.h"
#include "room/online/ThreeRoomLogic.h"

using namespace engine;

namespace {

constexpr Color kBlue{89, 183, 255};
constexpr int kKickedNoticeZ = 9;

// The horizontal half of a text's place, with its look. Text is fitted to maxWidth by
// setFittedText.
struct Column {
    float x; // as a fraction of the panel's width
    float fontSize;
    Color color;
    float maxWidth;
};
constexpr Column kFactors{0.23f, 30, kBlue, 95};
constexpr Column kNames{0.53f, 22, colors::kYellow, 280};
constexpr Column kChanges{0.49f, 25, colors::kYellow, 112};
constexpr Column kTotals{0.767f, 20, kBlue, 118};

// The vertical half of a text's place. The shift is added after the fraction is scaled: {0.68f,
// -10} means 10 units below 68% of the panel's height.
struct Line {
    float y; // as a fraction of the panel's height
    float shift = 0;
    Point anchor = anchor::kBottomLeft;
};
constexpr Line kBaseLine{0.68f, -10};
constexpr Line kMultiplierLine{0.5f};
constexpr Line kSpringLine{0.354f, 3};
constexpr Line kDoublingLine{0.29f, 0, anchor::kLeft};
constexpr Line kCommissionLine{0.15f, 12, anchor::kLeft};
constexpr PerSeat<Line> kNameLines{{{0.68f}, {0.46f}, {0.25f}}};
constexpr PerSeat<Line> kChangeLines{{{0.56f, -1}, {0.335f, -2}, {0.124f, -3}}};
constexpr PerSeat<Line> kTotalLines{
    {{0.587f, 0, anchor::kLeft}, {0.361f, 0, anchor::kLeft}, {0.153f, 0, anchor::kLeft}}};

void write(Node& panel, const Column& column, const Line& line, std::string_view text) {
    const Point at = panel.contentSize().at(column.x, line.y) + Point(0, line.shift);
    auto* label =
        panel.add<Label>({.at = at, .anchor = line.anchor, .color = column.color}, "", column.fontSize);
    setFittedText(*label, text, column.maxWidth);
}

std::string times(int factor) {
    return "x" + std::to_string(factor);
}

} // namespace

// Leaves spring and primerTime alone; they have setters of their own and may be set before or
// after this call.
void ResultPanel::setThisGameData(int multiple, int doubleCount, int baseScore) {
    game.multiple = multiple;
    game.doubleCount = doubleCount;
    game.baseScore = baseScore;
}

ResultPanel::ResultPanel(RoomScene* scene, Ending ending)
    : scene(scene), background(add<Sprite>({.at = {windowSize().width / 2, 20}, .anchor = anchor::kBottom},
                                           "room_result_bg3.png")),
      touchBlocker(ZQTouchBlocker::create()) {
    // Has to come before the rows are shown and booked, as all three steps work on the same
    // resultRows.
    if (ending == Ending::PlayedOut)
        write(*background, kFactors, kCommissionLine,
              std::to_string(takeCommission(resultRows, scene->commission)));
    showRows();
    bookTotals();
    // Resetting the factors here keeps a spring or primerTime flag from reaching the next game,
    // since setThisGameData would not overwrite it.
    showFactors(std::exchange(game, {}), ending);
    touchBlocker->addTouchable(this);
}

void ResultPanel::showFactors(const GameFactors& factors, Ending ending) {
    write(*background, kFactors, kBaseLine, std::to_string(factors.baseScore));
    write(*background, kFactors, kMultiplierLine,
          times(shownMultiplier(factors, resultRows[OwnSeat].UserIsWin())));
    // A count of 0 leaves the line empty instead of showing "x0".
    if (factors.doubleCount > 0)
        write(*background, kFactors, kDoublingLine, times(factors.doubleCount));
    if (ending == Ending::PlayedOut)
        write(*background, kFactors, kSpringLine, factors.spring ? times(2) : "0");
}

void ResultPanel::showRows() {
    const RoomSettleData& own = resultRows[OwnSeat];
    // The landlord has won if the own player is a winning landlord or a losing peasant, so the two
    // flags are equal. A winning peasant gives false == true, hence a peasants' win.
    const bool landlordWon = own.UserIsLandLord() == own.UserIsWin();
    background->add<Sprite>({.at = background->contentSize().at(0.5f, 0.87f)},
                            landlordWon ? "room_result_landlordwin2.png" : "room_result_peasantwin2.png");

    for (const SeatIndex seat : kAllSeats) {
        const RoomSettleData& row = resultRows[seat];
        write(*background, kNames, kNameLines[seat], row.getUserName());
        write(*background, kChanges, kChangeLines[seat], std::to_string(row.getGoldChange()));
        write(*background, kTotals, kTotalLines[seat], std::to_string(newTotal(row)));
    }
}

// Uses the same newTotal as the rows, so the panel and the table show equal figures. The info card
// is updated in every mode, while the seat display and the stored beans change only in online
// games.
void ResultPanel::bookTotals() {
    for (const SeatIndex seat : kAllSeats) {
        const int total = newTotal(resultRows[seat]);
        scene->userInfoLayer->setUserGold(std::to_string(total), seat);
        if (scene->logicKind != RoomScene::Online)
            continue;
        scene->seatDisplay(seat)->setGold(total);
        if (seat == OwnSeat)
            UserData::datashared()->getInformation()->set_ibean(total);
        else
            scene->threeRoomLogic->otherUsers[seat - NextSeat].ibean = total;
    }
}

void ResultPanel::onEnterStage() {
    Layer::onEnterStage();
    // An escape panel stays in the tree after it has closed and can enter the stage again; it must
    // not block touches a second time.
    if (!ended) {
        touchBlocker->startBlock();
        enableTouch();
    }
}

void ResultPanel::onLeaveStage() {
    touchBlocker->stopBlock();
    disableTouch();
    Layer::onLeaveStage();
}

void ResultPanel::end() {
    // A second call does nothing, so the next game is prepared only once per panel.
    if (std::exchange(ended, true))
        return;
    touchBlocker->stopBlock();
    close();
    scene->prepareNextGame();
}

RoomScene::SettlementLayer* RoomScene::SettlementLayer::createWithScene(RoomScene* scene) {
    return create<SettlementLayer>(scene);
}

void RoomScene::SettlementLayer::close() {
    removeFromParent();
    scene->settlementLayer = nullptr;
}

void RoomScene::SettlementLayer::onLeaveStage() {
    ResultPanel::onLeaveStage();
    // The exchange reads and clears kicked in one step, so the notice appears once. It comes last:
    // if the scene has been left, the flag stays untouched, and without an online logic there is
    // none to read.
    if (scene->hasLeft() || !scene->threeRoomLogic || !std::exchange(scene->threeRoomLogic->kicked, false))
        return;
    ZQModalDialog* notice =
        CustomUIHelper::defaultDialog("由于金币不足，您已被踢出此房间！", scene, &RoomScene::playerBeKicked);
    notice->autoResize({566, 353}, {});
    notice->presentOnNode(scene, kKickedNoticeZ);
}

RoomScene::RunAwaySetLayer* RoomScene::RunAwaySetLayer::createWithScene(RoomScene* scene) {
    return create<RunAwaySetLayer>(scene);
}

void RoomScene::RunAwaySetLayer::close() {
    // Only the content goes. The layer itself remains where it is, without touch.
    removeAllChildren();
    disableTouch();
}
