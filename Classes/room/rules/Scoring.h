#pragma once

#include "room/rules/RoomSettleData.h"

#include <cstdint>
#include <string>

// The arithmetic of a game's result. Amounts come from the server, so all of it saturates instead of
// overflowing.

inline constexpr int kDealtCards = 17;
inline constexpr int kLandlordsCards = 20;

int saturated(std::int64_t amount);

// `value` doubled `times` times; unchanged for a count of 0 or less.
int doubled(int value, int times);

// What a game's stake is made of.
struct GameFactors {
    int multiple = 0;    // from the bidding
    int doubleCount = 0; // bombs and rockets
    int baseScore = 0;
    bool spring = false;
    bool primerTime = false;
};

// The multiplier that a result panel shows. It leaves out the spring, which has a line of its own.
int shownMultiplier(const GameFactors& factors, bool localPlayerWon);

// Takes the commission from every gain and returns what the first winner paid. A commission above 1 is a
// number of coins; up to 1 it is a share of the gain.
int takeCommission(ResultRows& rows, float commission);

// The player's coins after the game, never below 0.
int newTotal(const RoomSettleData& row);

// A row without a gold change, whose player won if the player's side did.
RoomSettleData resultRow(std::string name, bool landlord, bool landlordWon, int gold = 0);

struct SeatStanding {
    bool landlord = false;
    int cardsLeft = 0;
};

// A game is a spring when, apart from the player who went out, the farmers have played nothing and the
// landlord nothing but the opening lead.
bool isSpringStanding(const PerSeat<SeatStanding>& seats, int landlordCardsAfterFirstPlay);
