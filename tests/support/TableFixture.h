#pragma once

#include "room/RoomScene.h"
#include "support/TablePlayer.h"

namespace support {

// The real table, opened by the real scene manager over an empty scene that stands for the lobby.
class TableFixture {
public:
    explicit TableFixture(StageOptions options = {});

    // Pushes the table. It is built and has its logic, which starts in the next frame.
    RoomScene* pushTable(engine::Object* context);
    RoomScene* pushTable(int mode, int baseCoins = 0, float commission = 0, int roomIndex = 0);
    // Steps until the table takes touches and the back key.
    void waitForTable();
    // Each fails the test when the patience runs out.
    void pressWhenShown(std::string_view button);
    void waitForResult();
    // Steps until the lobby is back; false if it does not come.
    bool waitForLobby();

    RoomScene* table() const { return player.table(); }

    Stage stage;
    TablePlayer player{stage};
    // Seconds of the game's time.
    float patience = 60;
};

} // namespace support
