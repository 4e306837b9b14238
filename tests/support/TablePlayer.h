#pragma once

#include "cards/Card.h"
#include "engine/ui/MenuItem.h"
#include "support/Stage.h"

#include <string>
#include <vector>

class RoomScene;

namespace support {

// The pictures by which a player knows the table's buttons.
namespace buttons {
inline constexpr std::string_view kReady = "table_ready_button_bg.png";
inline constexpr std::string_view kCall = "room_btn_call.png";
inline constexpr std::string_view kNoCall = "room_btn_notcall.png";
inline constexpr std::string_view kGrab = "room_grab.png";
inline constexpr std::string_view kNoGrab = "room_btn_notgrab.png";
inline constexpr std::string_view kOnePoint = "room_btn_point1.png";
inline constexpr std::string_view kTwoPoints = "room_btn_point2.png";
inline constexpr std::string_view kThreePoints = "room_btn_point3.png";
inline constexpr std::string_view kPlay = "room_btn_hand.png";
inline constexpr std::string_view kPass = "room_btn_nothand.png";
inline constexpr std::string_view kPrompt = "room_btn_prompt.png";
inline constexpr std::string_view kTrusteeship = "room_aihost_y.png";
inline constexpr std::string_view kChat = "room_btn_chatn.png";
} // namespace buttons

// A person at either table, who looks at the running scene and acts only by touching the screen. Cards are
// written as in CardText.h, by point alone.
class TablePlayer {
public:
    explicit TablePlayer(Stage& stage) : stage_(stage) {}

    // Null while another scene is running.
    RoomScene* table() const;

    // The shown button with this picture, enabled or not; otherwise null.
    engine::MenuItem* button(std::string_view picture) const;
    bool canPress(std::string_view picture) const;
    void press(std::string_view picture);

    std::string hand() const;
    std::string selection() const;
    // A spot of the hand's card at this index that no other card covers, raised or not.
    engine::Point spotOnCard(int index) const;
    // Taps a lowered card of each of these points.
    void pick(std::string_view points);
    void play(std::string_view points);

    bool isOwnTurn() const { return canPress(buttons::kPlay); }
    // Plays the prompt's first suggestion; when it has none, the prompt itself passes.
    void followPrompt();

    // What lies at a seat: its cards, "pass", or nothing.
    std::string playedAt(int seat) const;
    int cardsLeft(int seat) const;
    std::string multiplier() const;

    // What a result panel says, by the places of its labels.
    struct Result {
        bool landlordWon = false;
        std::string base, multiplier, spring, doublings, commission;
        std::vector<std::string> names, changes, totals;
    };
    bool seesResult() const;
    Result result() const;
    void closeResult();

private:
    Stage& stage_;
};

} // namespace support
