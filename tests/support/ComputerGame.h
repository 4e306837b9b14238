#pragma once

#include "cards/CardAdvAI.h"
#include "cards/CardLists.h"
#include "cards/CardShuffle.h"

#include <array>
#include <random>

// Three computer players who deal, bid and play in memory, game after game from one seed.
class ComputerGame {
public:
    static constexpr unsigned kSeats = CardShuffle::kHands;

    explicit ComputerGame(unsigned seed) : generator(seed) {
        for (unsigned seat = 0; seat < kSeats; ++seat) {
            views[seat].next = &players[(seat + 1) % kSeats];
            views[seat].previous = &players[(seat + 2) % kSeats];
            players[seat].setDelegate(&views[seat]);
        }
    }
    ComputerGame(const ComputerGame&) = delete;
    ComputerGame& operator=(const ComputerGame&) = delete;

    // Starts a game and returns the hands, the landlord's with his three cards.
    std::array<CardList, kSeats> deal() {
        CardShuffle shuffle(source());
        shuffle.shuffleAndDeal();

        std::array<CardList, kSeats> hands;
        landlord = 0;
        for (unsigned seat = 0; seat < kSeats; ++seat) {
            hands[seat] = shuffle.getPlayerCard(seat);
            players[seat].DistributionalPointCount(hands[seat]);
            if (players[seat].strength > players[landlord].strength)
                landlord = seat;
        }
        appendCards(hands[landlord], shuffle.getPlayerCard(CardShuffle::kBottom));
        sortByPoint(hands[landlord]);
        for (unsigned seat = 0; seat < kSeats; ++seat) {
            players[seat].setLandlord(seat == landlord);
            players[seat].init(hands[seat]);
        }
        turn = lastSeat = landlord;
        last.clear();
        return hands;
    }

    // The move of the seat whose turn it is; empty for a pass.
    CardList move() {
        CardList play;
        players[turn].getCards(last, play, turn != landlord && lastSeat != landlord);
        if (!play.empty()) {
            last = play;
            lastSeat = turn;
        }
        turn = (turn + 1) % kSeats;
        if (turn == lastSeat)
            last.clear();
        return play;
    }

    bool isOver() const { return cardsLeft(lastSeat) == 0; }
    unsigned seatToMove() const { return turn; }
    const CardList& playToBeat() const { return last; }
    int cardsLeft(unsigned seat) const { return players[seat].getCardsSize(); }

private:
    // To each player, the next seat is the other computer player and the previous one the human.
    struct View final : playerCardsDelegate {
        CardAdvAI* getAI1() override { return next; }
        CardAdvAI* getAI2() override { return next; }
        int getLocalCardSize() override { return previous->getCardsSize(); }

        CardAdvAI* next = nullptr;
        CardAdvAI* previous = nullptr;
    };

    RandomSource source() {
        return [this] { return static_cast<long>(generator() >> 1); };
    }

    std::mt19937 generator;
    std::array<CardAdvAI, kSeats> players{CardAdvAI(source()), CardAdvAI(source()), CardAdvAI(source())};
    std::array<View, kSeats> views;
    unsigned landlord = 0;
    unsigned turn = 0;
    unsigned lastSeat = 0;
    CardList last;
};
