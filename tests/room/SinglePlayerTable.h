/*
 * Opens the single-player table with hands the test has chosen, by giving the room logic a dealer
 * of its own. A test calls open() and bids for itself, or openAsLandlord() to start at its first
 * lead, and returns to the lobby with leave() before opening another table.
 */
#pragma once

#include "room/RoomLogic.h"
#include "support/CardText.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>

// Hands of 17 on which a computer player bids 0, 1, 2 and 3 points. The weakest beats no bomb or straight.
inline constexpr std::array<std::string_view, 4> kHandWorth{"AAKKQQTT997766443", "22AAKKQQTT9977664",
                                                            "BsAAKKQQTT9977664", "Bs22AAKKQQTT99776"};

// The single-player table with a deal of the test's choice.
class SinglePlayerTable : public support::TableFixture, public testing::Test {
protected:
    // By default both computer players hold hands worth no bid, so the player's own bid decides.
    // The own hand needs 17 cards and the bottom three, because open() splits the last three off.
    struct Deal {
        std::string_view own = "2AKQJT98765443333";
        std::string_view bottom = "K95";
        std::string_view next = kHandWorth[0];
        std::string_view previous = kHandWorth[0];
        SeatIndex firstBidder = OwnSeat;
    };

    void open(const Deal& deal) {
        pushTable(RoomScene::SinglePlayer)->roomLogic->setDealer([deal] {
            // Read together, so that no card is dealt twice.
            const CardList own = cardsOf(std::string(deal.own) + std::string(deal.bottom));
            // Seeded while dealing, so that the next number drawn is the one that picks the first
            // bidder.
            seedForFirstBidder(deal.firstBidder);
            return RoomLogic::DealtCardLists{
                {CardList(own.begin(), own.end() - 3), cardsOf(deal.next), cardsOf(deal.previous)},
                CardList(own.end() - 3, own.end())};
        });
        waitForTable();
    }

    void openAsLandlord(const Deal& deal) {
        open(deal);
        pressWhenShown(support::buttons::kThreePoints);
        waitForOwnTurn();
    }

    // A failed ASSERT ends this helper only; the calling test runs on.
    void waitForOwnTurn() {
        ASSERT_TRUE(stage.advanceUntil([this] { return player.isOwnTurn(); }));
    }

    void leave() {
        stage.pressBack();
        stage.advance(0.2f);
        stage.tap(stage.find<engine::MenuItem>());
        ASSERT_TRUE(waitForLobby());
    }

private:
    // Tries the seeds 1, 2, 3 and so on until the first number drawn, modulo the number of seats,
    // is the wanted seat.
    static void seedForFirstBidder(SeatIndex seat) {
        long seed = 0;
        do
            srand48(++seed);
        while (lrand48() % kSeatCount != seat);
        // The trial used up the first number, so the seed is set again to make it come next.
        srand48(seed);
    }
};
