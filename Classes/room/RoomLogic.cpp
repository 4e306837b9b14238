/*
 * Runs the local table as a chain of steps: `JudgePlayLogic` records a step and either acts at
 * once or schedules the method that acts later, and those methods enter the next step. A game goes
 * from the deal through the bidding and the turns to `onBack`, which hands the result to the
 * settlement panel and puts the game's fields back to their starting values. The next deal relies
 * on that reset, as dealing itself leaves the bid, the bombs and the passes alone.
 */
#include "room/RoomLogic.h"

#include "framework/widgets/CustomUIHelper.h"
#include "room/RoomScene.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"
#include "room/layers/ResultPanels.h"

using namespace engine;

namespace {

constexpr PerSeat<const char*> kPlayerNames{"本地玩家", "电脑玩家1", "电脑玩家2"};

// In seconds. The result of a finished game appears after the game-over and the settlement delay
// together, 1.2 + 0.5 = 1.7.
constexpr float kDealTime = 2;
constexpr float kLocalBidDelay = 0.1f;
constexpr float kComputerBidDelay = 2;
constexpr float kLastBidShownFor = 1;
constexpr float kComputerMoveDelay = 1.2f;
constexpr float kGameOverDelay = 1.2f;
constexpr float kSettlementDelay = 0.5f;
constexpr float kLeaveDelay = 0.5f;

} // namespace

RoomLogic::RoomLogic(RoomScene* scene)
    : RoomLogicBase(scene, NotStarted), dealer([] { return dealFrom(CardShuffle()); }) {
    // Through this delegate the computer players reach each other and the size of the local hand.
    computerPlayer1.setDelegate(this);
    computerPlayer2.setDelegate(this);
}

RoomLogic* RoomLogic::create(RoomScene* scene) {
    return engine::create<RoomLogic>(scene);
}

// Several steps can wait at once. When a computer is the landlord, its first move (1.2 s) and the
// removal of the last bid sign (1 s) are both pending.
void RoomLogic::after(float delay, void (RoomLogic::*step)()) {
    scheduleOnce(delay, [this, step] { (this->*step)(); });
}

void RoomLogic::JudgePlayLogic(unsigned short step) {
    // The state is set before the switch because a case may enter further steps, and setting it
    // afterwards would overwrite theirs. After `BiddingOver`, for instance, `playState` ends as
    // the landlord's turn.
    const int previous = std::exchange(playState, step);
    switch (step) {
    case Deal:
        NewPlayer();
        RandomCard();
        after(kDealTime, &RoomLogic::OveranimateDealingCard);
        break;
    case LocalBidMade: after(kLocalBidDelay, &RoomLogic::ValueShow); break;
    case FirstComputerBids: after(kComputerBidDelay, &RoomLogic::GrabTheLandlordInPlayer2); break;
    case SecondComputerBids: after(kComputerBidDelay, &RoomLogic::GrabTheLandlordInPlayer3); break;
    case BiddingOver:
        // The buttons must exist before the landlord takes the cards, since that begins the first
        // turn, which uses `playMenu` and `passButton`.
        ShowButtonForPlay();
        scene->ShowThreeCard(landlordCards);
        JudgePlayLogic(LandlordTakesCards);
        break;
    case LandlordTakesCards:
        LandLordGetCard();
        after(kLastBidShownFor, &RoomLogic::removeLandlordPoint);
        break;
    // Nothing is scheduled: the game waits for the player's buttons.
    case LocalTurn: break;
    case FirstComputerTurn: after(kComputerMoveDelay, &RoomLogic::HondPlayer2); break;
    case SecondComputerTurn: after(kComputerMoveDelay, &RoomLogic::HondPlayer3); break;
    case GameOver: after(kGameOverDelay, &RoomLogic::onBack); break;
    default: playState = previous;
    }
}

int RoomLogic::getLocalCardSize() {
    return scene->cardLayer->GetCardNum();
}

void RoomLogic::NewPlayer() {
    Array<RoomPlayerHUD>& displays = scene->GetPlayVec();
    // The displays are made for the first game and reused in later ones.
    if (displays.size() != kSeatCount) {
        displays.clear();
        for (const SeatIndex seat : kAllSeats) {
            RoomPlayerHUD* display = scene->addChild(RoomScene::BaseLayer::createSeatDisplay(seat));
            display->hideGold();
            displays.emplace_back(display);
        }
    }
    resetPlayer();
}

void RoomLogic::resetPlayer() {
    for (const SeatIndex seat : kAllSeats) {
        RoomPlayerHUD* display = scene->seatDisplay(seat);
        display->setIsLandlord(false);
        if (seat == OwnSeat)
            display->setShowPeasantPhoto(true, false);
        else
            display->setShowAIHostPhoto(false, false);
        display->setAlias(kPlayerNames[seat]);
        display->setRemainCards(kDealtCards);
    }
}

RoomLogic::DealtCardLists RoomLogic::dealFrom(CardShuffle deck) {
    deck.shuffleAndDeal();
    return {{deck.getPlayerCard(OwnSeat), deck.getPlayerCard(NextSeat), deck.getPlayerCard(PreviousSeat)},
            deck.getPlayerCard(CardShuffle::kBottom)};
}

void RoomLogic::RandomCard() {
    const DealtCardLists dealt = dealer();
    landlordCards = dealt.landlordCards;
    computerCards1 = dealt.hands[NextSeat];
    computerCards2 = dealt.hands[PreviousSeat];
    for (const SeatIndex seat : {NextSeat, PreviousSeat}) {
        computerAt(seat).setLandlord(false);
        // This has to come before the bidding, which asks the computer players about their hands.
        // `init` follows only in `LandLordGetCard`, when the landlord's hand is complete.
        computerAt(seat).DistributionalPointCount(dealt.hands[seat]);
    }
    lastPlay.clear();
    lastPlayer = OwnSeat;

    scene->cardLayer->dealCards(HandCards(dealt.hands[OwnSeat]));
    // The hand stays blocked through the bidding, until `ShowButtonForPlay`.
    setGestureBlocked(true);
}

void RoomLogic::onBack() {
    // The spring is judged from the counts on the seat displays, so this must come before they are
    // set to 0 below. Likewise the panel gets its values while `bid` and `bombs` are still those
    // of this game.
    isSpring();
    RoomScene::SettlementLayer::setIsSpring(spring);
    RoomScene::SettlementLayer::setThisGameData(bid, bombs, kBaseCoins);
    RoomScene::SettlementLayer::setUserData(getSettleData());
    scheduleOnce(kSettlementDelay, [this] { scene->addSettlemenLayer(); });

    scene->removeChild(playMenu);
    scene->cardLayer->removeAllCards();
    scene->removeAllHandForLayer();
    scene->playedCardViews.clear();
    scene->baseLayer->changeBasicDouble(1);
    for (const SeatIndex seat : kAllSeats)
        scene->seatDisplay(seat)->setRemainCards(0);

    bombs = 0;
    bid = 1;
    bidTurns = 0;
    // As if two passes had gone before, so that the next landlord opens with a free choice and
    // cannot pass.
    passes = kPassesToLead;
    highestBid = kNoCall;
    resetSpring();
}

ResultRows RoomLogic::getSettleData() const {
    ResultRows rows;
    for (const SeatIndex seat : kAllSeats)
        rows[seat] =
            resultRow(kPlayerNames[seat], scene->seatDisplay(seat)->getIsLandlord(), winnerIsLandlord);
    return rows;
}

bool RoomLogic::ConsoleLeaveGame() {
    CustomUIHelper::defaultDialog("游戏已经开始，\n确定要退出游戏？", this,
                                  &RoomLogic::onConsoleGameLeaveTouch)
        ->presentOnNode(scene);
    // The caller gets true as soon as the dialog is up, not once the player has answered.
    return true;
}

void RoomLogic::onConsoleGameLeaveTouch(Object*, bool cancelled) {
    if (!cancelled)
        after(kLeaveDelay, &RoomLogic::LoggingOutGame);
}

void RoomLogic::LoggingOutGame() {
    scene->ErrroLeaveGame();
}
