#include "room/RoomLogic.h"

#include "framework/widgets/CustomUIHelper.h"
#include "room/RoomScene.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"
#include "room/layers/ResultPanels.h"

using namespace engine;

namespace {

constexpr PerSeat<const char*> PlayerNames{"本地玩家", "电脑玩家1", "电脑玩家2"};

constexpr float DealTime = 2;
constexpr float LocalBidDelay = 0.1F;
constexpr float ComputerBidDelay = 2;
constexpr float LastBidShownFor = 1;
constexpr float ComputerMoveDelay = 1.2F;
constexpr float GameOverDelay = 1.2F;
constexpr float SettlementDelay = 0.5F;
constexpr float LeaveDelay = 0.5F;

} // namespace

RoomLogic::RoomLogic(RoomScene* scene)
    : RoomLogicBase(scene, NotStarted), dealer([] { return dealFrom(CardShuffle()); }) {
    computerPlayer1.setDelegate(this);
    computerPlayer2.setDelegate(this);
}

RoomLogic* RoomLogic::create(RoomScene* scene) {
    return engine::create<RoomLogic>(scene);
}

void RoomLogic::after(float delay, void (RoomLogic::*step)()) {
    scheduleOnce(delay, [this, step] { (this->*step)(); });
}

void RoomLogic::JudgePlayLogic(unsigned short step) {
    const int previous = std::exchange(playState, step);
    switch (step) {
    case Deal:
        NewPlayer();
        RandomCard();
        after(DealTime, &RoomLogic::OveranimateDealingCard);
        break;
    case LocalBidMade: after(LocalBidDelay, &RoomLogic::ValueShow); break;
    case FirstComputerBids: after(ComputerBidDelay, &RoomLogic::GrabTheLandlordInPlayer2); break;
    case SecondComputerBids: after(ComputerBidDelay, &RoomLogic::GrabTheLandlordInPlayer3); break;
    case BiddingOver:
        ShowButtonForPlay();
        scene->ShowThreeCard(landlordCards);
        JudgePlayLogic(LandlordTakesCards);
        break;
    case LandlordTakesCards:
        LandLordGetCard();
        after(LastBidShownFor, &RoomLogic::removeLandlordPoint);
        break;
    case LocalTurn: break;
    case FirstComputerTurn: after(ComputerMoveDelay, &RoomLogic::HondPlayer2); break;
    case SecondComputerTurn: after(ComputerMoveDelay, &RoomLogic::HondPlayer3); break;
    case GameOver: after(GameOverDelay, &RoomLogic::onBack); break;
    default: playState = previous;
    }
}

int RoomLogic::getLocalCardSize() {
    return scene->cardLayer->GetCardNum();
}

void RoomLogic::NewPlayer() {
    Array<RoomPlayerHUD>& displays = scene->GetPlayVec();
    if (displays.size() != SeatCount) {
        displays.clear();
        for (const SeatIndex seat : AllSeats) {
            RoomPlayerHUD* display = scene->addChild(RoomScene::BaseLayer::createSeatDisplay(seat));
            display->hideGold();
            displays.emplace_back(display);
        }
    }
    resetPlayer();
}

void RoomLogic::resetPlayer() {
    for (const SeatIndex seat : AllSeats) {
        RoomPlayerHUD* display = scene->seatDisplay(seat);
        display->setIsLandlord(false);
        if (seat == OwnSeat)
            display->setShowPeasantPhoto(true, false);
        else
            display->setShowAIHostPhoto(false, false);
        display->setAlias(PlayerNames[seat]);
        display->setRemainCards(DealtCards);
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
        computerAt(seat).DistributionalPointCount(dealt.hands[seat]);
    }
    lastPlay.clear();
    lastPlayer = OwnSeat;

    scene->cardLayer->dealCards(HandCards(dealt.hands[OwnSeat]));
    setGestureBlocked(true);
}

void RoomLogic::onBack() {
    isSpring();
    RoomScene::SettlementLayer::setIsSpring(spring);
    RoomScene::SettlementLayer::setThisGameData(bid, bombs, BaseCoins);
    RoomScene::SettlementLayer::setUserData(getSettleData());
    scheduleOnce(SettlementDelay, [this] { scene->addSettlemenLayer(); });

    scene->removeChild(playMenu);
    scene->cardLayer->removeAllCards();
    scene->removeAllHandForLayer();
    scene->playedCardViews.clear();
    scene->baseLayer->changeBasicDouble(1);
    for (const SeatIndex seat : AllSeats)
        scene->seatDisplay(seat)->setRemainCards(0);

    bombs = 0;
    bid = 1;
    bidTurns = 0;
    passes = PassesToLead;
    highestBid = NoCall;
    resetSpring();
}

ResultRows RoomLogic::getSettleData() const {
    ResultRows rows;
    for (const SeatIndex seat : AllSeats)
        rows[seat] =
            resultRow(PlayerNames[seat], scene->seatDisplay(seat)->getIsLandlord(), winnerIsLandlord);
    return rows;
}

bool RoomLogic::ConsoleLeaveGame() {
    CustomUIHelper::defaultDialog("游戏已经开始，\n确定要退出游戏？", this,
                                  &RoomLogic::onConsoleGameLeaveTouch)
        ->presentOnNode(scene);
    return true;
}

void RoomLogic::onConsoleGameLeaveTouch(Object*, bool cancelled) {
    if (!cancelled)
        after(LeaveDelay, &RoomLogic::LoggingOutGame);
}

void RoomLogic::LoggingOutGame() {
    scene->ErrroLeaveGame();
}
