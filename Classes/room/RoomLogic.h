/*
 * Declares the state machine of the local table, whose numbered steps are entered through
 * `JudgePlayLogic`. Delayed steps call methods without parameters, so thin wrappers here bind a
 * seat to the shared `computerBids`, `computerMoves` and `finishBidTurn`. The bidding settles
 * `landlordSeat` and `bid`; the turns then work on `lastPlay`, `lastPlayer` and `passes`.
 */
#pragma once

#include "cards/CardAdvAI.h"
#include "cards/CardShuffle.h"
#include "engine/ui/Menu.h"
#include "room/RoomLogicBase.h"
#include "room/rules/PromptCursor.h"

#include <functional>

// Plays whole games between the local player and two computer players, without a server.
class RoomLogic final : public RoomLogicBase, public playerCardsDelegate {
public:
    // The numbers need not follow one another. `NotStarted` is a value to begin with, not a step
    // to enter: `JudgePlayLogic` has no case for it and keeps the previous state.
    enum Step : unsigned short {
        Deal = 1,
        LocalBidMade = 2,
        FirstComputerBids = 3,
        SecondComputerBids = 4,
        BiddingOver = 5,
        LandlordTakesCards = 6,
        LocalTurn = 9,
        FirstComputerTurn = 10,
        SecondComputerTurn = 15,
        GameOver = 20,
        NotStarted = 21
    };

    // What a dealer must supply for a game: a hand for each seat, in seat order, and the cards
    // kept back for the landlord.
    struct DealtCardLists {
        PerSeat<CardList> hands;
        CardList landlordCards;
    };
    using Dealer = std::function<DealtCardLists()>;

    static constexpr int kBaseCoins = 20;

    explicit RoomLogic(RoomScene* scene);
    static RoomLogic* create(RoomScene* scene);

    // Replaces the shuffle that the clock seeds, so that a game can be repeated.
    void setDealer(Dealer value) { dealer = std::move(value); }
    // Takes the deck by value and shuffles that copy before dealing from it.
    static DealtCardLists dealFrom(CardShuffle deck);

    // Enters a step; a number that is no step is ignored.
    void JudgePlayLogic(unsigned short step);
    void onEnterDebugForBlock() { restoreGestureBlock(); }
    // Asks whether to leave the table.
    bool ConsoleLeaveGame();

    CardAdvAI* getAI1() override { return &computerPlayer1; }
    CardAdvAI* getAI2() override { return &computerPlayer2; }
    int getLocalCardSize() override;

private:
    // Lies below every real bid, so that a first bid of 1 beats it. It is also the index of the
    // no-call picture among the bid signs.
    static constexpr int kNoCall = 0;
    // A bid of this value ends the bidding at once.
    static constexpr int kTopBid = 3;

    void after(float delay, void (RoomLogic::*step)());
    // Any seat but `NextSeat` gives the second computer player, so callers must rule out the local
    // seat first.
    CardAdvAI& computerAt(SeatIndex seat) { return seat == NextSeat ? computerPlayer1 : computerPlayer2; }

    // The deal and the end of a game
    void NewPlayer();
    void resetPlayer();
    void RandomCard();
    void onBack();
    ResultRows getSettleData() const;
    void onConsoleGameLeaveTouch(engine::Object* sender, bool cancelled);
    void LoggingOutGame();

    // The bidding
    void OveranimateDealingCard();
    void askForBid(SeatIndex seat);
    void GrabTheLandlordButten();
    void onLoginTouched(engine::MenuItem* sender);
    void ValueShow() { finishBidTurn(OwnSeat); }
    void GrabTheLandlordInPlayer2() { computerBids(NextSeat); }
    void GrabTheLandlordInPlayer3() { computerBids(PreviousSeat); }
    void computerBids(SeatIndex seat);
    void takeBid(SeatIndex seat, int value);
    void finishBidTurn(SeatIndex seat);
    void ShowNowValue(SeatIndex who);
    void removeLandlordPoint();
    void LandLordGetCard();
    void addCardForAIPlayer(const CardList& cards, SeatIndex seat);

    // The play
    void ShowButtonForPlay();
    void beginTurn(SeatIndex seat);
    void onClickeButton(engine::MenuItem* sender);
    void promptOnClick();
    void playSelection();
    void HondPlayer2() { computerMoves(NextSeat); }
    void HondPlayer3() { computerMoves(PreviousSeat); }
    void computerMoves(SeatIndex seat);
    // Once both other seats have passed, whoever played last is unanswered and leads again.
    bool isLeading() const { return passes >= kPassesToLead; }
    CardList cardsToBeat() const { return isLeading() ? CardList() : lastPlay; }
    void play(SeatIndex seat, const CardList& cards, int cardsLeft);
    void pass(SeatIndex seat);

    Dealer dealer;
    // Passes in a row since the last play; each play sets it to 0.
    int passes = kPassesToLead;
    SeatIndex landlordSeat = OwnSeat; // during the bidding, whoever leads it
    int bombs = 0;
    SeatIndex winnerSeat = OwnSeat;
    // Starts at 1 while `highestBid` starts at 0. If nobody calls, the seat that led the bidding
    // becomes landlord at a bid of 1.
    int bid = 1;
    int bidTurns = 0;
    // The latest seat's answer, `kNoCall` included. It only picks the sign to show.
    int lastBidValue = kNoCall;
    SeatIndex lastPlayer = OwnSeat;
    PromptCursor promptIndex;
    bool winnerIsLandlord = false;
    CardAdvAI computerPlayer1;
    CardAdvAI computerPlayer2;
    engine::Ref<engine::MenuItem> passButton;
    engine::Ref<engine::Menu> playMenu;
    int highestBid = kNoCall;
    // Starting hands of the computer players. The landlord's cards are added to one of them if
    // that seat wins the bidding, before `init` receives both.
    CardList computerCards1;
    CardList computerCards2;
};
