/*
 * Plays the turns after the bidding. `beginTurn` enters the step of a seat; the local player then
 * answers with the buttons and a computer through its delayed step. Either way the move ends in
 * `play` or `pass`, which record it and begin the next seat's turn, until a hand is empty and the
 * game is over.
 */
#include "room/RoomLogic.h"

#include "cards/FollowCheck.h"
#include "common/RoomCardSound.h"
#include "room/RoomScene.h"
#include "room/items/ActionButtons.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"

using namespace engine;

namespace {

constexpr int kPlayMenuTag = 120;
constexpr int kPlayTag = 10;
constexpr int kPassTag = 11;

bool hasMansVoice(SeatIndex seat) {
    return seat != PreviousSeat;
}

} // namespace

void RoomLogic::ShowButtonForPlay() {
    scene->cardLayer->unselectAllCards();
    setGestureBlocked(false);

    Menu* menu = ActionButtons::playMenu(kPlayTag, kPassTag, bindWeak(this, &RoomLogic::onClickeButton),
                                         bindWeak(this, &RoomLogic::promptOnClick));
    // Hidden until `beginTurn` shows it for the local player. `onBack` removes it, and each game
    // makes a new one.
    playMenu = scene->addChild(menu, {.tag = kPlayMenuTag, .visible = false});
    passButton = static_cast<MenuItem*>(menu->childByTag(kPassTag));
}

void RoomLogic::beginTurn(SeatIndex seat) {
    constexpr PerSeat<Step> kTurns{LocalTurn, FirstComputerTurn, SecondComputerTurn};
    JudgePlayLogic(kTurns[seat]);
    playMenu->setVisible(seat == OwnSeat);
    if (seat == OwnSeat) {
        // The buttons stand where the player's last move lies.
        scene->removeHandForLayer(OwnSeat);
        // A leader has to play, so the pass button is closed to it.
        passButton->setEnabled(!isLeading());
    }
}

void RoomLogic::onClickeButton(MenuItem* sender) {
    // Either button ends the round of hints, even if the selection then turns out not to be
    // playable.
    promptIndex.reset();
    if (sender->tag() == kPlayTag)
        playSelection();
    else if (!isLeading())
        pass(OwnSeat);
}

void RoomLogic::playSelection() {
    const CardList selection = scene->cardLayer->getSelectCard(true);
    // An unfit selection changes nothing: the buttons stay and the turn goes on.
    if (!mayFollow(selection, cardsToBeat()))
        return;
    scene->cardLayer->playCards(selection);
    // The hand has already given up the cards, so its size is the count left.
    play(OwnSeat, selection, getLocalCardSize());
}

void RoomLogic::promptOnClick() {
    // When no hint is found against the last play, the prompt passes for the player. A leader's
    // turn simply goes on.
    if (!selectNextHint(promptIndex, cardsToBeat()) && !isLeading())
        pass(OwnSeat);
}

void RoomLogic::computerMoves(SeatIndex seat) {
    // True for a peasant whose fellow peasant made the last play. With the landlord at seat 0,
    // seat 1 gets true after a play by seat 2, but false when its own play has been passed round.
    const bool partnerPlayedLast = seat != landlordSeat && lastPlayer != landlordSeat && lastPlayer != seat;
    CardAdvAI& player = computerAt(seat);
    CardList move;
    player.getCards(cardsToBeat(), move, partnerPlayedLast);
    if (move.empty())
        pass(seat);
    else
        play(seat, move, player.getCardsSize());
}

void RoomLogic::play(SeatIndex seat, const CardList& cards, int cardsLeft) {
    lastPlay = cards;
    lastPlayer = seat;
    passes = 0;
    const CCardJudge::CardType type = typeOf(cards);
    RoomCardSound::GetCardSound()->announcePlay(cards, type, hasMansVoice(seat));
    if (doublesTheStake(type))
        scene->baseLayer->changeBasicDouble(doubled(bid, ++bombs));
    // Draws `lastPlay`, set above. The display then gets its new count before `noteFirstPlay`
    // reads it there.
    ShowCard(seat);
    scene->seatDisplay(seat)->setRemainCards(cardsLeft);
    noteFirstPlay(seat);

    if (cardsLeft > 0)
        return beginTurn(seatAfter(seat));
    winnerSeat = seat;
    winnerIsLandlord = winnerSeat == landlordSeat;
    playMenu->setVisible(false);
    JudgePlayLogic(GameOver);
}

void RoomLogic::pass(SeatIndex seat) {
    ShowNoHond(seat);
    ++passes;
    // With the second pass in a row, the next turn falls to the seat that played last, which now
    // leads.
    if (isLeading())
        clearTableSoon();
    RoomCardSound::GetCardSound()->setGiveUpSound(hasMansVoice(seat));
    beginTurn(seatAfter(seat));
}
