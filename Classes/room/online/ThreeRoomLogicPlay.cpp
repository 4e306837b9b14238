/*
 * Plays the cards, turn by turn. An own move is sent first and stays pending in ownAction and
 * ownPlay: the hand keeps its cards until the server's verdict either plays them or gives them
 * back. Moves of the other seats, and those the server makes for a silent player, arrive
 * ready-made and open the next turn. turn names the seat whose move is awaited, while ownTurn says
 * whether the player may still act, so between sending and verdict turn is OwnSeat and ownTurn is
 * false.
 */
#include "room/online/ThreeRoomLogic.h"

#include "cards/CardLists.h"
#include "cards/FollowCheck.h"
#include "common/RoomCardSound.h"
#include "room/Requests.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"
#include "room/online/TimeOutInGame.h"

using namespace engine;
using namespace protocol;

// Throughout, a move of no cards is a pass.

namespace {

constexpr float kPlayButtonsDelay = 1;
constexpr std::string_view kAutomaticPlayTimer = "automaticPlay";
constexpr float kAutomaticPlayDelay = 2;

} // namespace

void ThreeRoomLogic::beginTurn(SeatIndex seat) {
    turn = seat;
    ownTurn = seat == OwnSeat;
    clockSwitchControl(seat);
    showButtons(Buttons::None);
    if (!ownTurn)
        return;
    // Hints found against an earlier play do not fit the cards to beat now.
    hintCursor.reset();
    // Whoever leads must play something, so passing is disabled then.
    scene->baseLayer->setNotHandIsEnabled(!isLeading());
    showButtonsAfter(kPlayButtonsDelay, Buttons::Play);
    scheduleAutomaticPlay();
}

void ThreeRoomLogic::RepOtherPlayerAction(const SPlayerActionRpy& move) {
    const SeatIndex seat = seatIndex(actorOf(move));
    const CardList cards = move.action() == Play ? toCards(move.pushcardlist()) : CardList();
    // The own seat acts here when the server has moved for a player who stayed silent.
    if (seat == OwnSeat) {
        showOwnMove(cards);
    } else {
        // For the other seats the shown number is the count itself: 12 on display and a play of 5
        // leave 7.
        display(seat)->setRemainCards(display(seat)->getRemainCards() - cards.size());
        showMove(seat, cards);
    }
    scene->removeHandForLayer(seatAfter(seat));
    stopClocks();
    beginTurn(seatAfter(seat));
}

void ThreeRoomLogic::handCardTouch(MenuItem* sender) {
    if (!ownTurn)
        return;
    hintCursor.reset();
    if (sender->tag() == RoomScene::BaseLayer::PlayTag) {
        // A selection that may not follow sends nothing and leaves the turn open.
        if (const CardList selection = scene->cardLayer->getSelectCard(true);
            mayFollow(selection, cardsToBeat()))
            sendMove(selection);
    } else if (!isLeading()) {
        sendMove({});
    }
}

void ThreeRoomLogic::onPromptTouchInLogic() {
    if (!ownTurn)
        return;
    // With no hint that beats the table, the prompt passes for the player, except when leading.
    if (!selectNextHint(hintCursor, cardsToBeat()) && !isLeading())
        sendMove({});
}

void ThreeRoomLogic::sendMove(const CardList& cards) {
    ownAction = cards.empty() ? Pass : Play;
    ownPlay = cards;
    CUserPlayCard request;
    request.set_action(ownAction);
    *request.mutable_pushcardlist() = toCardInfos(cards);
    sendOneWay(request);

    // The hand still holds the sent cards, so they are subtracted for the display: 12 held and 5
    // sent show 7. RepUserPlayerId restores the true count.
    display(OwnSeat)->setRemainCards(scene->cardLayer->GetCardNum() - cards.size());
    closeOwnTurn();
}

void ThreeRoomLogic::closeOwnTurn() {
    ownTurn = false;
    clocks[OwnSeat]->stopTime();
    clockSwitchControl(NextSeat);
    showButtons(Buttons::None);
}

void ThreeRoomLogic::RepUserPlayerId(const SUserPlayCardRpy& verdict) {
    ownAction = NoAction;
    // The pending move is cleared whatever the verdict, so a late reply cannot act on it twice.
    const CardList cards = std::exchange(ownPlay, {});
    display(OwnSeat)->setRemainCards(scene->cardLayer->GetCardNum());
    // The move may have crossed one that the server made for the player.
    if (turn != OwnSeat || !containsCards(scene->cardLayer->getAllCards(false), cards))
        return;
    if (verdict.ret() != kMoveAccepted)
        return takeBackMove(cards);

    // sendMove closed the turn; it is open again here if beginTurn has run for the own seat since.
    if (ownTurn)
        closeOwnTurn();
    turn = NextSeat;
    showOwnMove(cards);
}

void ThreeRoomLogic::takeBackMove(const CardList& cards) {
    // The computer would only try the same cards again.
    unTursteeshipCard();
    scene->cardLayer->unselectAllCards();
    scene->cardLayer->selectCards(cards);
    // The server's timer has run on since the move was sent, so the own clock goes on from where it stopped.
    const int secondsLeft = clocks[OwnSeat]->getNowTime();
    stopClocks();
    beginTurn(OwnSeat);
    clocks[OwnSeat]->setNowTime(secondsLeft);
    showButtons(Buttons::Play);
}

void ThreeRoomLogic::showOwnMove(const CardList& cards) {
    RoomScene::CardLayer* hand = scene->cardLayer;
    if (!cards.empty()) {
        hand->unselectAllCards();
        hand->playCards(cards);
    }
    display(OwnSeat)->setRemainCards(hand->GetCardNum());
    // This runs before the report below, so a last move that doubles the stake is already in
    // doublings.
    showMove(OwnSeat, cards);
    if (hand->GetCardNum() > 0)
        return;

    isSpring();
    CUserPlayCard report;
    report.set_action(HandEmptied);
    // A spring counts as one more doubling: 2 doublings are reported as 3.
    report.set_emotionid(spring ? doublings + 1 : doublings);
    sendOneWay(report);
}

void ThreeRoomLogic::showMove(SeatIndex seat, const CardList& cards) {
    RoomCardSound* sound = RoomCardSound::GetCardSound();
    if (cards.empty()) {
        ++passCount;
        sound->setGiveUpSound(isMan(seat));
        ShowNoHond(seat);
        // Asked after the count has gone up, so the pass that gives the next seat the lead also
        // clears the table.
        if (isLeading())
            clearTableSoon();
        return;
    }

    passCount = 0;
    lastPlay = cards;
    sortByPoint(lastPlay);
    const CCardJudge::CardType type = typeOf(lastPlay);
    scene->playCardAnimation(type);
    sound->announcePlay(lastPlay, type, isMan(seat));
    // multiplier keeps the stake from the bidding and doublings counts apart from it; the two meet
    // in the number shown.
    if (doublesTheStake(type))
        scene->baseLayer->changeBasicDouble(doubled(multiplier, ++doublings));
    ShowCard(seat);
    noteFirstPlay(seat);
}

void ThreeRoomLogic::addTursteeshipCard() {
    // showPhoto and scheduleAutomaticPlay both read this flag, so it is set first.
    trusteeship = true;
    showPhoto(OwnSeat);
    scheduleAutomaticPlay();
}

void ThreeRoomLogic::unTursteeshipCard() {
    trusteeship = false;
    showPhoto(OwnSeat);
    unschedule(kAutomaticPlayTimer);
}

void ThreeRoomLogic::scheduleAutomaticPlay() {
    if (trusteeship && ownTurn)
        scheduleOnce(kAutomaticPlayTimer, kAutomaticPlayDelay, [this] { trusteeshipCard(); });
}

void ThreeRoomLogic::trusteeshipCard() {
    // The player may have moved by hand in the meantime.
    if (!ownTurn)
        return;
    RoomScene::CardLayer* hand = scene->cardLayer;
    hand->unselectAllCards();
    cardAI.Create(1, hand->getAllCards(true));
    const CardList cards = cardAI.HondCard(cardsToBeat());
    // A leader cannot pass, so with no cards chosen the turn stays open.
    if (cards.empty() && isLeading())
        return;

    hand->selectCards(cards);
    sendMove(cards);
    if (cardAI.hand.empty())
        unTursteeshipCard();
}
