#pragma once

#include "cards/Card.h"
#include "server/MsgType.pb.h"

#include <cstdint>

// What the codes in the table's messages mean, and how cards travel.
namespace protocol {

// `action` of a move.
enum Action : std::uint32_t { NoAction = 0, Pass = 1, Play = 2, HandEmptied = 4 };

// `timeout` of a bidding answer.
enum BidPhase : std::uint32_t {
    BiddingOver = 0,
    LastRound = 1, // a player who is out of the bidding declines without being asked
    GrabsClosed = 3
};

inline constexpr std::uint32_t kNotEnoughGold = 6;     // `ttype` of the room's reply
inline constexpr std::uint32_t kPrimerTime = 1;        // `timeout` of the deal
inline constexpr std::uint32_t kMoveAccepted = 1;      // `ret` of the verdict on a move
inline constexpr std::uint32_t kLeaveAfterTheGame = 2; // `said` of a dismissal
inline constexpr std::uint32_t kMissionFinished = 1;   // `rep` of a mission notice

// `other` of a leave message.
inline constexpr const char* kLeftBetweenGames = "Good";
inline constexpr const char* kEscaped = "Bad";

using CardInfos = google::protobuf::RepeatedPtrField<CardInfo>;

CardList toCards(const CardInfos& infos);
CardInfos toCardInfos(const CardList& cards);

// The server's number of the seat that made the move; the message names only the seat after it.
int actorOf(const SPlayerActionRpy& move);

inline bool isMan(const UerInformation& record) {
    return record.bsex() != "女";
}

} // namespace protocol
