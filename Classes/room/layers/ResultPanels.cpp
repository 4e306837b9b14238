#include "room/layers/ResultPanels.h"

#include "common/UserData.h"
#include "engine/scene/Director.h"
#include "framework/widgets/CustomUIHelper.h"
#include "room/items/FittedText.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/UserInfomationInGameLayer.h"
#include "room/online/ThreeRoomLogic.h"

using namespace engine;

namespace {

constexpr Color Blue{89, 183, 255};
constexpr int KickedNoticeZ = 9;

struct Column {
    float x; // as a fraction of the panel's width
    float fontSize;
    Color color;
    float maxWidth;
};
constexpr Column Factors{0.23F, 30, Blue, 95};
constexpr Column Names{0.53F, 22, colors::Yellow, 280};
constexpr Column Changes{0.49F, 25, colors::Yellow, 112};
constexpr Column Totals{0.767F, 20, Blue, 118};

struct Line {
    float y; // as a fraction of the panel's height
    float shift = 0;
    Point anchor = anchor::BottomLeft;
};
constexpr Line BaseLine{0.68F, -10};
constexpr Line MultiplierLine{0.5F};
constexpr Line SpringLine{0.354F, 3};
constexpr Line DoublingLine{0.29F, 0, anchor::Left};
constexpr Line CommissionLine{0.15F, 12, anchor::Left};
constexpr PerSeat<Line> NameLines{{{0.68F}, {0.46F}, {0.25F}}};
constexpr PerSeat<Line> ChangeLines{{{0.56F, -1}, {0.335F, -2}, {0.124F, -3}}};
constexpr PerSeat<Line> TotalLines{
    {{0.587F, 0, anchor::Left}, {0.361F, 0, anchor::Left}, {0.153F, 0, anchor::Left}}};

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

void ResultPanel::setThisGameData(int multiple, int doubleCount, int baseScore) {
    game.multiple = multiple;
    game.doubleCount = doubleCount;
    game.baseScore = baseScore;
}

ResultPanel::ResultPanel(RoomScene* scene, Ending ending)
    : scene(scene), background(add<Sprite>({.at = {windowSize().width / 2, 20}, .anchor = anchor::Bottom},
                                           "room_result_bg3.png")),
      touchBlocker(ZQTouchBlocker::create()) {
    if (ending == Ending::PlayedOut)
        write(*background, Factors, CommissionLine,
              std::to_string(takeCommission(resultRows, scene->commission)));
    showRows();
    bookTotals();
    showFactors(std::exchange(game, {}), ending);
    touchBlocker->addTouchable(this);
}

void ResultPanel::showFactors(const GameFactors& factors, Ending ending) {
    write(*background, Factors, BaseLine, std::to_string(factors.baseScore));
    write(*background, Factors, MultiplierLine,
          times(shownMultiplier(factors, resultRows[OwnSeat].UserIsWin())));
    if (factors.doubleCount > 0)
        write(*background, Factors, DoublingLine, times(factors.doubleCount));
    if (ending == Ending::PlayedOut)
        write(*background, Factors, SpringLine, factors.spring ? times(2) : "0");
}

void ResultPanel::showRows() {
    const RoomSettleData& own = resultRows[OwnSeat];
    const bool landlordWon = own.UserIsLandLord() == own.UserIsWin();
    background->add<Sprite>({.at = background->contentSize().at(0.5F, 0.87F)},
                            landlordWon ? "room_result_landlordwin2.png" : "room_result_peasantwin2.png");

    for (const SeatIndex seat : AllSeats) {
        const RoomSettleData& row = resultRows[seat];
        write(*background, Names, NameLines[seat], row.getUserName());
        write(*background, Changes, ChangeLines[seat], std::to_string(row.getGoldChange()));
        write(*background, Totals, TotalLines[seat], std::to_string(newTotal(row)));
    }
}

void ResultPanel::bookTotals() {
    for (const SeatIndex seat : AllSeats) {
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
    if (scene->hasLeft() || !scene->threeRoomLogic || !std::exchange(scene->threeRoomLogic->kicked, false))
        return;
    ZQModalDialog* notice =
        CustomUIHelper::defaultDialog("由于金币不足，您已被踢出此房间！", scene, &RoomScene::playerBeKicked);
    notice->autoResize({566, 353}, {});
    notice->presentOnNode(scene, KickedNoticeZ);
}

RoomScene::RunAwaySetLayer* RoomScene::RunAwaySetLayer::createWithScene(RoomScene* scene) {
    return create<RunAwaySetLayer>(scene);
}

void RoomScene::RunAwaySetLayer::close() {
    removeAllChildren();
    disableTouch();
}
