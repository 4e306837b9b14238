/*
 * Seats the players and keeps their pictures, names and coins up to date. NewPlayer builds the
 * ready marks and clocks, shows the own seat and asks the server for a table; the reply then fills
 * the other seats. Later arrivals take the same path through seatPlayer, which saves the record
 * before anything is drawn from it. Marks and clocks must exist before any of the server's
 * messages are handled, because the handlers use them unchecked.
 */
#include "room/online/ThreeRoomLogic.h"

#include "common/LevelTitles.h"
#include "common/UserData.h"
#include "framework/ZQNodeHelper.h"
#include "room/Requests.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/UserInfomationInGameLayer.h"
#include "room/online/TimeOutInGame.h"

using namespace engine;

namespace {

// From the centre of the seat's display.
constexpr Point kReadyMarkShift{0, -90};
// Indexed by seat: the second clock stands to the left of its display, the other two to the right.
constexpr PerSeat<Point> kClockShifts{{{50, 0}, {-90, 0}, {50, 0}}};

constexpr int kReadyMarkZ = 10;
// The seat is added to this, so seat 2 has tag 1002.
constexpr int kFirstReadyMarkTag = 1000;
constexpr float kClockScale = 0.5f;

} // namespace

void ThreeRoomLogic::NewPlayer() {
    for (const SeatIndex seat : kAllSeats) {
        const Point center = ZQNodeHelper::nodeWorldCenter(display(seat));
        readyMarks[seat] = scene->baseLayer->add<Sprite>({.at = center + kReadyMarkShift,
                                                          .z = kReadyMarkZ,
                                                          .tag = kFirstReadyMarkTag + seat,
                                                          .visible = false},
                                                         "prepare_user.png");
        clocks[seat] = scene->baseLayer->addChild(
            TimeOutInGame::create(kBidSeconds, false),
            {.at = center + kClockShifts[seat], .scale = kClockScale, .visible = false});
    }
    // The other seats' clocks get no callback, so their running out triggers nothing here.
    clocks[OwnSeat]->setClockDelegate(bindWeak(this, &ThreeRoomLogic::onClockEndTouch));
    // showSeat makes the seat's clock visible, so it has to follow the loop.
    showSeat(OwnSeat, ownRecord().uname());
    setUserInfomationInGame();

    auto request = signedRequest<CInRoom>();
    request.set_iroomnum(roomIndex);
    ZQProtoCallWithRpy::call(ZQProtoCallWithRpy::kNoTimeout, request, MsgType::STableReply,
                             bindWeak(this, &ThreeRoomLogic::RepTableReply));
}

void ThreeRoomLogic::RepTableReply(ZQNetError* error, MessageLite* message) {
    // Refused is assumed from the start, so each early return below leaves it in place; the entry
    // becomes Seated once all checks have passed.
    entry = Entry::Refused;
    // Without a connection the table cannot be played.
    if (error)
        return reportInterruption();
    // The reply can come after the table has closed, and then there is nothing left to seat.
    if (isClosed())
        return;
    dropLeftoverMessages();
    auto& reply = static_cast<STableReply&>(*message);
    if (!gate().admit(reply))
        return;
    if (reply.ttype() == protocol::kNotEnoughGold) {
        showNotice("您的金币余额不足，无法进入该房间", &ThreeRoomLogic::playerCanNotJoinThisRoom);
        return;
    }

    entry = Entry::Seated;
    // Leaving in mid-game works out the coins lost from this value.
    tableValue = reply.tid();
    // When the first record carries the own uid, the server's copy replaces the local one and the
    // display is refreshed.
    if (const UerInformation& first = reply.otheruserinfo(0); first.uid() == ownRecord().uid()) {
        UserData::datashared()->setUserInformation(first);
        setUserInfomationInGame();
    }
    // Entry 0 was dealt with above, so of three records this seats those at 1 and 2.
    for (int i = 1; i < reply.otheruserinfo_size(); ++i) {
        const UerInformation& record = reply.otheruserinfo(i);
        seatPlayer(record);
        readyMarks[seatIndex(record.iseat())]->setVisible(record.bset());
    }
}

void ThreeRoomLogic::RepRoomCmd(const SInRoom& arrival) {
    seatPlayer(arrival.userinfo());
}

void ThreeRoomLogic::RepSeatDownCmd(const SInSeat& readiness) {
    // The mark follows the message both ways: a player who is no longer ready loses it.
    readyMarks[seatIndex(readiness.iseat())]->setVisible(readiness.isseat());
}

void ThreeRoomLogic::RepUersInformation(const SGetUersInfo& refresh) {
    for (const UerInformation& record : refresh.otheruserinfo()) {
        const SeatIndex seat = seatIndex(record.iseat());
        // The own record lives in UserData, not among the other users; the card and the gold
        // display below are refreshed for both kinds.
        if (seat == OwnSeat)
            UserData::datashared()->setUserInformation(record);
        setOtherUserInfomation(record, seat);
    }
}

// This just sends the request. RepSeatDownCmd sets the marks from what the server reports.
void ThreeRoomLogic::isSeatButtonTouch(MenuItem*) {
    CInSeat request;
    request.set_isseat(true);
    sendOneWay(request);
}

void ThreeRoomLogic::SaveData(const UerInformation& record) {
    // The whole record is replaced, so nothing of the seat's former player remains.
    otherUser(seatIndex(record.iseat())) = {.uid = record.uid(),
                                            .uname = record.uname(),
                                            .ibean = static_cast<int>(record.ibean()),
                                            .isMan = protocol::isMan(record),
                                            .bset = record.bset(),
                                            .iseat = static_cast<std::uint16_t>(record.iseat())};
}

void ThreeRoomLogic::seatPlayer(const UerInformation& record) {
    const SeatIndex seat = seatIndex(record.iseat());
    SaveData(record);
    setOtherUserInfomation(record, seat);
    showSeat(seat, record.uname());
}

void ThreeRoomLogic::showSeat(SeatIndex seat, const std::string& name) {
    display(seat)->setAlias(name);
    showPhoto(seat);
    // RepGameQiue takes a departed player's display off the layer. It is put back for the next
    // one, and a display still in place is not added twice.
    if (!display(seat)->parent())
        scene->baseLayer->addChild(display(seat));
    clocks[seat]->setVisible(true);
}

void ThreeRoomLogic::showPhoto(SeatIndex seat) {
    RoomPlayerHUD* player = display(seat);
    // The computer's picture takes precedence over the role, and can appear on the own seat alone.
    // With trusteeship off, the seat shows landlord or peasant by its flag.
    if (seat == OwnSeat && trusteeship)
        player->setShowAIHostPhoto(false, player->getIsLandlord());
    else if (player->getIsLandlord())
        player->setShowLandlordPhoto(isMan(seat), false);
    else
        player->setShowPeasantPhoto(isMan(seat), false);
    setHeadButtonIsTrue(seat);
}

void ThreeRoomLogic::hideReadyMarks() {
    // NewPlayer must have made the marks by now.
    for (Sprite* mark : readyMarks)
        mark->setVisible(false);
}

void ThreeRoomLogic::setOtherUserInfomation(const UerInformation& record, SeatIndex seat) {
    const std::string gold = std::to_string(record.ibean());
    RoomScene::UserInfomationInGameLayer* card = scene->userInfoLayer;
    card->setUserName(record.uname(), seat);
    card->setUserGold(gold, seat);
    card->setUserSex(record.bsex(), seat);
    card->setUserLevel("初出茅庐", seat);
    display(seat)->setGold(gold);
}

void ThreeRoomLogic::setHeadButtonIsTrue(SeatIndex seat) {
    display(seat)->setPhotoTarget(bindWeak(this, &ThreeRoomLogic::onUserInfoInGameTouch));
}

void ThreeRoomLogic::onUserInfoInGameTouch(MenuItem* sender) {
    // The sender carries no seat, so it is found by comparing photo buttons.
    for (const SeatIndex seat : kAllSeats)
        if (sender == display(seat)->getPhotoButton())
            scene->userInfoLayer->buttonEnabledContrl(seat);
    scene->showUserInfoInGame();
}

std::string_view ThreeRoomLogic::getLevelName(unsigned score) {
    return levelTitle(score);
}
