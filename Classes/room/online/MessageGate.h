#pragma once

#include "cards/Card.h"
#include "room/rules/Seats.h"
#include "server/MsgType.pb.h"

#include <string>

// The one place where the server's messages to a table are checked. What admit() lets through can be trusted:
// its seats and cards exist, it fits the state of the game, its texts have been cut to a showable length and
// its amounts to what an int holds. Anything else is logged and is to be ignored.
struct MessageGate {
    enum class Phase { BetweenGames, Bidding, Play };

    // Records that cannot be right are dropped from these two, and the rest is admitted.
    bool admit(STableReply& reply) const;
    bool admit(SGetUersInfo& refresh) const;

    bool admit(SInRoom& entry) const;
    bool admit(const SInSeat& readiness) const;
    bool admit(const SGameStart& deal) const;
    bool admit(const QiangdizhuRpy& answer) const;
    bool admit(const CardInfo& landlord) const;
    bool admit(const SUserPlayCardRpy& verdict) const;
    bool admit(const SPlayerActionRpy& move) const;
    bool admit(const SGameOver& result) const;
    bool admit(const CSLeaveRoom& departure) const;
    bool admit(const SCallCToLeaveGame&) const { return true; }
    bool admit(const CQuestFinish&) const { return true; }
    static bool admit(CSChat& chat);

    // The table as it stands.
    int ownSeat = 0;
    std::string ownUid;
    Phase phase = Phase::BetweenGames;
    SeatIndex turn = OwnSeat;
    bool awaitsVerdict = false;
    CardList ownHand;
    PerSeat<int> cardsLeft{};
};
