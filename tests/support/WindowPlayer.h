#pragma once

#include "support/VirtualScreen.h"

namespace support {

// A person in front of the real program, who knows its screens by their look. Each step gives false if the
// screen that it should lead to never comes.
class WindowPlayer {
public:
    // Where the player taps, in the game's world points.
    static constexpr engine::Point kShop{600, 420};
    static constexpr engine::Point kHelp{110, 420};
    static constexpr engine::Point kFirstRoom{130, 265};
    // The button of the leave panel that leaves.
    static constexpr engine::Point kLeaveTable{535, 178};

    explicit WindowPlayer(const VirtualScreen& screen) : _screen(screen) {}

    bool seesHall() const { return _screen.shows(_firstRoom) && _screen.shows(_dock); }
    // With its goods.
    bool seesShop() const { return _screen.shows(_shopRow); }
    bool seesHelp() const { return _screen.shows(_helpPage); }
    bool seesReadyButton() const { return _screen.shows(_ready); }

    bool readGuide() const;
    bool enterFirstRoom() const;
    bool getReadyAndBeDealt() const;
    bool openChat() const;
    // Out of a running game, and back to the hall.
    bool leaveTable() const;
    // The panel that asks whether to leave the table, or the game.
    bool openLeavePanel() const;
    bool quitFromHall() const;

private:
    static constexpr engine::Point kCenter{400, 240};
    static constexpr engine::Point kReady{400, 192};

    bool await(const Sight& sight, const std::function<void()>& action = {}) const;
    bool seesWholeHand() const;

    const VirtualScreen& _screen;
    const Sight _firstGuidePage{"game_gide_1.jpg", kCenter};
    const Sight _firstRoom{"room_level1.png", kFirstRoom};
    const Sight _dock{"hall_dock_userInfo.png", {400, 60}};
    const Sight _ready{"table_ready_button_bg.png", kReady, 0.7f};
    const Sight _chatTab{"room_chat_btn_2.png", {391, 90}};
    const Sight _leavePanel{"room_quit_bg.png", kCenter};
    // The first of the rows of goods, which come once the server has told them.
    const Sight _shopRow{"market_cell_bg.png", {387.5f, 337.5f}};
    const Sight _helpPage{"help_bg.jpg", kCenter};
};

} // namespace support
