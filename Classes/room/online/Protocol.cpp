/*
 * Converts cards between the messages' records and the game's own lists, keeping their order, and
 * works out who made a move.
 */
#include "room/online/Protocol.h"

#include "room/rules/Seats.h"

namespace protocol {

CardList toCards(const CardInfos& infos) {
    CardList cards;
    for (const CardInfo& info : infos)
        cards.emplace_back(static_cast<int>(info.type()), static_cast<int>(info.num()));
    return cards;
}

CardInfos toCardInfos(const CardList& cards) {
    CardInfos infos;
    for (const Card& card : cards) {
        CardInfo* info = infos.Add();
        info->set_type(card.getColor());
        info->set_num(card.getPoint());
    }
    return infos;
}

int actorOf(const SPlayerActionRpy& move) {
    // Steps one seat back around the table: a next seat of 0 gives (0 + 2) % 3 = 2.
    return static_cast<int>((move.nextseatid() + PreviousSeat) % kSeatCount);
}

} // namespace protocol
