/*
 * Runs the bidding from the end of the deal until the landlord holds the extra cards and begins
 * the first turn. `askForBid` turns to a seat, the answer goes through `takeBid`, and
 * `finishBidTurn` shows it and either asks the next seat or ends the bidding. The local answer
 * comes from a button, a computer's from a delayed step. `landlordSeat` follows the highest bidder
 * throughout, so it is settled when the bidding stops.
 */
#include "room/RoomLogic.h"

#include "cards/CardLists.h"
#include "room/RoomScene.h"
#include "room/items/ActionButtons.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"

using namespace engine;

namespace {

constexpr int kBidMenuTag = 110;
constexpr int kBidSignTag = 111;
constexpr int kBidSignZ = 99;

// A button's tag is the points that it bids.
constexpr int kNoCallTag = 4;
constexpr std::array kBidButtonPictures{"room_btn_point1.png", "room_btn_point2.png", "room_btn_point3.png",
                                        "room_btn_notcall.png"};
constexpr float kBidButtonSpacing = 130;

constexpr std::array kBidSignPictures{"room_hud_calln.png", "room_hud_point1.png", "room_hud_point2.png",
                                      "room_hud_point3.png"};
// From the centre of the seat's display to the side of its photo that faces the table.
constexpr PerSeat<Point> kBidSignOffsets{{{88, 36}, {-84, 10}, {88, 10}}};

// Every hand accepts level 1, which stands for no call; each level above it is worth a point.
int pointsWorthBidding(const CardAdvAI& player, int topBid) {
    // A hand that accepts levels 2 and 3 but not 4 is worth 2 points. With a top bid of 3, level 4
    // is the highest asked for.
    int points = 0;
    while (points < topBid && player.GrabTheLandlord(points + 2))
        ++points;
    return points;
}

} // namespace

void RoomLogic::OveranimateDealingCard() {
    // The base layer counts seats from 1, so its 1 becomes seat 0. This seat remains the landlord
    // if nobody calls.
    landlordSeat = SeatIndex(scene->baseLayer->getWhoIsLandlord() - 1);
    askForBid(landlordSeat);
}

void RoomLogic::askForBid(SeatIndex seat) {
    if (seat == OwnSeat)
        GrabTheLandlordButten();
    else
        JudgePlayLogic(seat == NextSeat ? FirstComputerBids : SecondComputerBids);
}

void RoomLogic::GrabTheLandlordButten() {
    Menu* menu = scene->addChild(ActionButtons::bidMenu(), {.tag = kBidMenuTag});
    // Centres the row on 0: four buttons start at -130 * 3 / 2 = -195 and go on at -65, 65 and
    // 195.
    float offset = -kBidButtonSpacing * (kBidButtonPictures.size() - 1) / 2;
    int tag = 1;
    for (const char* picture : kBidButtonPictures) {
        MenuItem* button = ActionButtons::addBidButton(*menu, picture, offset, tag,
                                                       bindWeak(this, &RoomLogic::onLoginTouched));
        // Only higher bids stay open. After a bid of 2, the buttons for 3 and for no call (tag 4)
        // are enabled. No call is always open, as a bid never exceeds 3.
        button->setEnabled(tag++ > highestBid);
        offset += kBidButtonSpacing;
    }
}

void RoomLogic::onLoginTouched(MenuItem* sender) {
    takeBid(OwnSeat, sender->tag() == kNoCallTag ? kNoCall : sender->tag());
    JudgePlayLogic(LocalBidMade);
    // The sender belongs to this menu, so the menu goes last, when the button's tag has been read.
    scene->removeChildByTag(kBidMenuTag);
}

void RoomLogic::computerBids(SeatIndex seat) {
    const int points = pointsWorthBidding(computerAt(seat), kTopBid);
    // A hand must be worth more than the highest bid: 2 points against a bid of 2 means no call.
    takeBid(seat, points > highestBid ? points : kNoCall);
    finishBidTurn(seat);
}

void RoomLogic::takeBid(SeatIndex seat, int value) {
    lastBidValue = value;
    // No call leaves the bid and the leading seat as they were.
    if (value != kNoCall) {
        bid = highestBid = value;
        landlordSeat = seat;
    }
}

void RoomLogic::finishBidTurn(SeatIndex seat) {
    ShowNowValue(seat);
    // `ShowNowValue` has already counted this turn, so the third answer ends the bidding and no
    // seat is asked twice.
    if (bid == kTopBid || bidTurns == kSeatCount)
        JudgePlayLogic(BiddingOver);
    else
        askForBid(seatAfter(seat));
}

void RoomLogic::ShowNowValue(SeatIndex who) {
    // The signs share one tag, so the previous seat's sign has to go before the new one is added.
    removeLandlordPoint();
    ++bidTurns;
    const Point at = scene->seatDisplay(who)->worldBox().center() + kBidSignOffsets[who];
    scene->add<Sprite>({.at = at, .z = kBidSignZ, .tag = kBidSignTag}, kBidSignPictures.at(lastBidValue));
    scene->baseLayer->changeBasicDouble(bid);
}

void RoomLogic::removeLandlordPoint() {
    scene->removeChildByTag(kBidSignTag);
}

void RoomLogic::LandLordGetCard() {
    RoomPlayerHUD* display = scene->seatDisplay(landlordSeat);
    if (landlordSeat == OwnSeat) {
        scene->cardLayer->addLandlordCards(landlordCards);
        display->setShowLandlordPhoto(true, false);
    } else {
        // The cards must join the hand before `init` receives it below.
        addCardForAIPlayer(landlordCards, landlordSeat);
        computerAt(landlordSeat).setLandlord(true);
    }
    display->setRemainCards(kLandlordsCards);
    display->setIsLandlord(true);

    computerPlayer1.init(computerCards1);
    computerPlayer2.init(computerCards2);
    beginTurn(landlordSeat);
}

void RoomLogic::addCardForAIPlayer(const CardList& cards, SeatIndex seat) {
    CardList& held = seat == NextSeat ? computerCards1 : computerCards2;
    appendCards(held, cards);
    // Sorted again, because the added cards were merely appended.
    CardShuffle::SortVec(&held);
}
