/*
 * Runs a game from the deal to the landlord's first turn. The deal clears what the last game left,
 * shows the hand and opens the first bid turn; from then on the server's answers drive the bidding
 * from seat to seat until its phase says that bidding is over. The own answer may come from a
 * button or from the computer, and ownBidOpen lets one request through per turn. Once the landlord
 * is confirmed, the table changes over to play.
 */
#include "room/online/ThreeRoomLogic.h"

#include "cards/CardLists.h"
#include "common/RoomCardSound.h"
#include "framework/ZQNodeHelper.h"
#include "room/Requests.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"
#include "room/layers/ResultPanels.h"
#include "room/online/TimeOutInGame.h"

#include <bit>

using namespace engine;
using namespace protocol;

namespace {

constexpr int kPrimerBadgeTag = 71;
constexpr Point kPrimerBadgePlace{725, 215};
constexpr int kDeclinesToDropOut = 2;

const char* bidPicture(bool callStage, bool yes) {
    if (callStage)
        return yes ? "room_hud_cally.png" : "room_hud_calln.png";
    return yes ? "room_hud_graby.png" : "room_hud_grabn.png";
}

} // namespace

void ThreeRoomLogic::RepBigenGame(const SGameStart& deal) {
    closeLastGame();
    resetPlayerState();
    setGestureBlocked(true);
    hideReadyMarks();

    primerTime = deal.timeout() == kPrimerTime;
    // The state reset does not touch the badge, so the last game's is taken off here.
    scene->baseLayer->removeChildByTag(kPrimerBadgeTag);
    if (primerTime)
        scene->baseLayer->add<Sprite>({.at = kPrimerBadgePlace, .tag = kPrimerBadgeTag}, "primer_time.png");

    CardList hand = toCards(deal.handcardlist());
    sortByPoint(hand);
    // resetPlayerState empties landlordCards, so this must come after it.
    landlordCards = toCards(deal.commcard());
    scene->cardLayer->dealCards(HandCards(hand));
    cardAI.DistributionalPointCount(hand);

    inGame = true;
    watchServer();
    for (const SeatIndex seat : kAllSeats)
        display(seat)->setRemainCards(kDealtCards);
    firstBidderSeat = static_cast<int>(deal.dizhu());
    // The reset left lastBidPhase at BiddingOver, so this first turn cannot pass for a last round.
    beginBidTurn(seatIndex(firstBidderSeat));
}

// A server need not wait for the player to dismiss a result, and a later touch on its panel would clear
// the new hand.
void ThreeRoomLogic::closeLastGame() {
    // This goes first, because finishing a pending result puts up the settlement panel that the
    // next lines close.
    hurryResult();
    if (scene->settlementLayer)
        scene->settlementLayer->end();
    if (scene->runAwaySetLayer)
        scene->runAwaySetLayer->end();
    endGame();
    scene->baseLayer->getToolBar()->resetThreeCard();
}

void ThreeRoomLogic::RepWhoIsLandlord(const QiangdizhuRpy& answer) {
    const SeatIndex seat = seatIndex(answer.seatid());
    const int ratio = saturated(answer.ratio());
    // A yes shows as a changed ratio: with currentRatio at 2, an answer of 4 is a yes and another
    // 2 is a no.
    const bool yes = ratio != currentRatio;
    lastBidPhase = answer.timeout();
    clocks[seat]->stopTime();

    showBidMark(seat, yes);
    // The own voice was heard when the answer was sent.
    if (seat != OwnSeat)
        announceBid(seat, yes);
    // The mark and the voice depend on isCallStage(), so both are chosen before the answer is
    // counted.
    countBid(yes, ratio);
    scene->baseLayer->changeBasicDouble(multiplier);

    if (lastBidPhase == BiddingOver)
        closeBidding();
    else
        beginBidTurn(seatAfter(seat));
}

// The first yes of a game just records its ratio; a later one doubles the multiplier too. A no
// either ends the right to grab, in phase GrabsClosed, or adds to declineCount. beginBidTurn
// weighs both in the last round.
void ThreeRoomLogic::countBid(bool yes, int ratio) {
    if (yes) {
        currentRatio = ratio;
        if (!std::exchange(firstYes, false))
            multiplier = doubled(multiplier, 1);
    } else if (lastBidPhase == GrabsClosed) {
        mayGrab = false;
    } else {
        ++declineCount;
    }
}

void ThreeRoomLogic::showBidMark(SeatIndex seat, bool yes) {
    scene->baseLayer->removeChild(bidMarks[seat]);
    bidMarks[seat] = scene->baseLayer->add<Sprite>({.at = ZQNodeHelper::nodeWorldCenter(display(seat))},
                                                   bidPicture(isCallStage(), yes));
}

void ThreeRoomLogic::closeBidding() {
    ownBidOpen = false;
    showButtons(Buttons::None);
    stopClocks();
    // The exchange empties the slot, so showBidMark does not meet a mark of an earlier game.
    for (Ref<Sprite>& mark : bidMarks)
        scene->baseLayer->removeChild(std::exchange(mark, nullptr));
}

void ThreeRoomLogic::beginBidTurn(SeatIndex seat) {
    clockSwitchControl(seat);
    ownBidOpen = seat == OwnSeat;
    if (!ownBidOpen)
        return showButtons(Buttons::None);
    if (lastBidPhase == LastRound && (!mayGrab || declineCount >= kDeclinesToDropOut))
        return acquiesceInRobLandlord();
    if (trusteeship)
        trusteeshipLandlord(false);
    showButtons(multiplier == 1 ? Buttons::Call : Buttons::Grab);
}

void ThreeRoomLogic::RobLandlord(MenuItem* sender) {
    const bool yes = sender->tag() == RoomScene::BaseLayer::YesTag;
    // sendBid returns false when this turn's answer has already gone out, and then no voice is
    // heard.
    if (sendBid(yes))
        announceBid(OwnSeat, yes);
    clocks[OwnSeat]->stopTime();
    showButtons(Buttons::None);
}

// The buttons outlast an answer that the clock or the computer gave, and a second answer could count for the
// next round.
bool ThreeRoomLogic::sendBid(bool yes) {
    if (!std::exchange(ownBidOpen, false))
        return false;
    CQiangdizhu request;
    request.set_isqdz(yes);
    sendOneWay(request);
    return true;
}

void ThreeRoomLogic::announceBid(SeatIndex seat, bool yes) {
    RoomCardSound::GetCardSound()->setLandLordSound(isCallStage(), yes, isMan(seat));
}

void ThreeRoomLogic::bidUnasked(bool yes) {
    sendBid(yes);
    announceBid(OwnSeat, yes);
    // The clock moves on without waiting for the server; its reply sets the turn again through
    // beginBidTurn.
    clockSwitchControl(NextSeat);
    showButtons(Buttons::None);
}

void ThreeRoomLogic::trusteeshipLandlord(bool alwaysYes) {
    // The higher the stake, the stronger the hand must be.
    const int level = 1 + static_cast<int>(std::bit_width(static_cast<unsigned>(multiplier)));
    // Multiplier 1 has a bit width of 1 and gives level 2; 2 gives level 3, and 4 gives level 4.
    // With alwaysYes the computer is not asked.
    bidUnasked(alwaysYes || cardAI.GrabTheLandlord(level));
}

void ThreeRoomLogic::RepConfirmLandLord(const CardInfo& landlord) {
    closeBidding();
    // LandLordAddCard does nothing without a landlord seat, so it is stored before the steps
    // below.
    landlordSeat = static_cast<int>(landlord.num());
    JudgePlayLogic(ShowLandlordCards);
    JudgePlayLogic(SetUpLandlord);
}

void ThreeRoomLogic::LandLordAddCard() {
    if (!landlordSeat)
        return;
    const SeatIndex seat = seatIndex(*landlordSeat);
    // A clock takes up a new begin value when it starts, so this comes before beginTurn.
    clockBeginTimeChange(kPlaySeconds);
    scene->cardLayer->unselectAllCards();
    if (seat == OwnSeat)
        scene->cardLayer->addLandlordCards(landlordCards);
    display(seat)->setRemainCards(kLandlordsCards);
    display(seat)->setIsLandlord(true);
    showPhoto(seat);

    playPhase = true;
    setGestureBlocked(false);
    beginTurn(seat);
    // beginTurn brings the buttons back after a delay; for the opening move they appear at once.
    if (seat == OwnSeat)
        showButtons(Buttons::Play);
}
