/*
 * Takes a finished game from the server's result to the settlement panel. A timer walks through
 * the stages: the rows are computed, the table is cleared, and the panel goes up. hurryResult runs
 * the same stages at once when something cannot wait. The rows and the panel's data must be made
 * in the first stage, because clearing the table wipes the landlord, the multiplier and the
 * doublings they come from.
 */
#include "room/online/ThreeRoomLogic.h"

#include "framework/widgets/CustomUIHelper.h"
#include "room/LobbyAccess.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"
#include "room/layers/ResultPanels.h"
#include "room/online/Stakes.h"

using namespace engine;

namespace {

constexpr std::string_view kResultTimer = "result";
constexpr float kCountDelay = 0.2f;
constexpr float kClearDelay = 0.5f;
// The delays add up: the panel appears about 2.9 seconds after the result (0.2 + 0.5 + 2.2).
constexpr float kPanelDelay = 2.2f;

} // namespace

void ThreeRoomLogic::RepTheGameOver(const SGameOver& result) {
    gameOver = result;
    endGame();
    awaitResultStage(ResultStage::Announced, kCountDelay);
}

// Nothing can be played from here on, and leaving costs nothing.
void ThreeRoomLogic::endGame() {
    unschedule(kServerTimer);
    // The landlord, the multiplier and the doublings are left standing, since TheGameOver still
    // needs them.
    inGame = playPhase = ownTurn = false;
    ownAction = protocol::NoAction;
    // The pass count is not part of resetPlayerState, so it is put back to the leading state here.
    passCount = kPassesToLead;
    closeBidding();
    hideQuitLayer();
}

void ThreeRoomLogic::awaitResultStage(ResultStage reached, float delay) {
    resultStage = reached;
    scheduleOnce(kResultTimer, delay, [this] { advanceResult(); });
}

void ThreeRoomLogic::advanceResult() {
    switch (resultStage) {
    case ResultStage::Announced: TheGameOver(); return awaitResultStage(ResultStage::Counted, kClearDelay);
    case ResultStage::Counted:
        theGameOverDeltaTime();
        return awaitResultStage(ResultStage::TableCleared, kPanelDelay);
    case ResultStage::TableCleared:
        // Set before the calls below, so that a held message which leads to hurryResult finds no
        // result under way.
        resultStage = ResultStage::None;
        scene->addSettlemenLayer();
        // Only now are the coins of this game booked.
        if (ownRecord().ibean() == 0)
            showNotice("您的金币已用完，无法继续进行游戏", &ThreeRoomLogic::playerCanNotJoinThisRoom);
        return deliverHeldMessages();
    // The last timer set by a hurried result ends up here and does nothing.
    case ResultStage::None: return;
    }
}

// Only the panel books the coins, so a result that is under way is never dropped.
void ThreeRoomLogic::hurryResult() {
    while (resultStage != ResultStage::None)
        advanceResult();
}

void ThreeRoomLogic::TheGameOver() {
    if (!landlordSeat)
        return;
    // This brings spring up to date before it is handed to the panel.
    isSpring();
    settleRows = makeRows(seatIndex(*landlordSeat), gameOver.isdzy());
    shareWinnings(settleRows, gameOver.winmoney());

    RoomScene::SettlementLayer::setThisGameData(multiplier, doublings, initialRatio);
    RoomScene::SettlementLayer::setIsSpring(spring);
    RoomScene::SettlementLayer::setIsPrimerTime(primerTime);
    RoomScene::SettlementLayer::setUserData(settleRows);
}

// The rows run own seat, next, previous, whoever is landlord. showEscape uses this too, with the
// escaper as a landlord who lost.
ResultRows ThreeRoomLogic::makeRows(SeatIndex landlord, bool landlordWon) {
    const auto rowOfOther = [&](SeatIndex seat) {
        return resultRow(otherUser(seat).uname, seat == landlord, landlordWon, otherUser(seat).ibean);
    };
    return {resultRow(ownRecord().uname(), landlord == OwnSeat, landlordWon, saturated(ownRecord().ibean())),
            rowOfOther(NextSeat), rowOfOther(PreviousSeat)};
}

void ThreeRoomLogic::theGameOverDeltaTime() {
    resetPlayerState();
}

void ThreeRoomLogic::resetPlayerState() {
    stopClocks();
    clockBeginTimeChange(kBidSeconds);

    // RepWhoIsLandlord compares against this, so a first answer that still carries the initial
    // ratio is a no.
    currentRatio = initialRatio;
    lastBidPhase = protocol::BiddingOver;
    mayGrab = firstYes = true;
    declineCount = doublings = 0;
    multiplier = 1;
    landlordSeat.reset();
    landlordCards.clear();
    lastPlay.clear();
    resetSpring();

    for (const SeatIndex seat : kAllSeats) {
        // The flag must be cleared before showPhoto, which would otherwise draw the landlord
        // again.
        display(seat)->setIsLandlord(false);
        display(seat)->setRemainCards(0);
    }
    showPhoto(NextSeat);
    showPhoto(PreviousSeat);
    // This also redraws the own photo, which is why the two calls above cover just the other
    // seats.
    unTursteeshipCard();

    scene->cardLayer->removeAllCards();
    scene->removeAllHandForLayer();
    scene->baseLayer->changeBasicDouble(multiplier);
}

void ThreeRoomLogic::RepQuestFinish(const CQuestFinish& mission) {
    if (mission.rep() != protocol::kMissionFinished)
        return;
    std::string text = "恭喜完成任务！";
    // A mission without a known reward gets the congratulation alone.
    if (const std::optional<int> reward = missionReward(mission.iquest()))
        text += "\n获得金币" + std::to_string(*reward);
    CustomUIHelper::defaultDialog(text, nullptr, nullptr)->presentOnNode(scene);
}
