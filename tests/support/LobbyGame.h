#pragma once

#include "support/Game.h"

namespace support {

// The whole application, started as a player starts it, against a LobbyPeer or a practice server:
//     LobbyGame game;
//     game.reachHall(server.port());
//     game.enterRoom(0);
class LobbyGame : public Game {
public:
    // The first-play guide counts as seen.
    explicit LobbyGame(StageOptions options = {});

    // Launches, signs in and waits for the rooms.
    void reachHall(uint16_t serverPort);
    // Taps the room's button and lets the table come in.
    void enterRoom(int index);

    // Steps until the scene is on top, has come in and waits for nothing. Fails the test if it never does.
    void settleOn(std::string_view scene);
    // Steps until a label shows the text. Fails the test if none ever does.
    void awaitText(std::string_view text);

    void tapPicture(std::string_view file) { tap(findPicture(file)); }
    // Minimises the window and restores it.
    void visitBackground();
};

} // namespace support
