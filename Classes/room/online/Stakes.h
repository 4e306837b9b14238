#pragma once

#include "room/rules/RoomSettleData.h"

#include <cstdint>

// How coins move at the online table. The server names one amount, and every change follows from it.

// Fills in the changes of rows that say who was landlord and who won. `amount` is what a winner gains.
void shareWinnings(ResultRows& rows, std::uint32_t amount);

// The escaper loses the penalty, and each of the others gains a third of it.
void sharePenalty(ResultRows& rows, SeatIndex escaper, std::uint32_t penalty);

// What a player who leaves a game keeps, never less than nothing.
std::uint32_t coinsAfterEscape(std::uint32_t coins, std::uint32_t tableValue, bool isLandlord);
