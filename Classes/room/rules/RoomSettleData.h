/*
 * Carries one player's result between the functions of Scoring and whoever shows it. It is plain
 * storage: no setter checks its value or touches another field, so the fields agree only if the
 * caller makes them.
 */
#pragma once

#include "room/rules/Seats.h"

#include <string>
#include <utility>

// One player's row in the result of a game.
class RoomSettleData {
public:
    const std::string& getUserName() const { return _userName; }
    void setUserName(std::string name) { _userName = std::move(name); }

    bool UserIsWin() const { return _win; }
    void setUserIsWin(bool win) { _win = win; }

    bool UserIsLandLord() const { return _landlord; }
    void setUserIsLandLord(bool landlord) { _landlord = landlord; }

    bool UserIsMan() const { return _man; }
    void setUserIsMan(bool man) { _man = man; }

    bool UserIsInGame() const { return _inGame; }
    void setUserIsInGame(bool inGame) { _inGame = inGame; }

    // The player's coins before the game.
    int getUserGold() const { return _userGold; }
    void setUserGold(int gold) { _userGold = gold; }

    // What the player gains, or loses when negative. takeCommission replaces a gain by what is
    // left of it, so newTotal gives the final coins only when it runs afterwards.
    int getGoldChange() const { return _goldChange; }
    void setGoldChange(int change) { _goldChange = change; }

private:
    std::string _userName;
    bool _win = false;
    bool _landlord = false;
    bool _man = true;
    bool _inGame = true;
    int _userGold = 0;
    int _goldChange = 0;
};

using ResultRows = PerSeat<RoomSettleData>;
