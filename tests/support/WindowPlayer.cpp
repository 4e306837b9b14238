/*
 * Plays the game through what is seen on the screen: a step repeats one click or key through
 * VirtualScreen::waitUntil until the picture it should lead to is there. Steps that cross several
 * screens chain these waits with &&, so the first screen that does not come ends the step with
 * false. No step remembers what came before, so the caller must have brought the game to the
 * screen where the step begins.
 */
#include "support/WindowPlayer.h"

using engine::Point;

namespace support {
namespace {

constexpr Point kBesideEverything{15, 240};
constexpr Point kChat{536, 453};
constexpr Point kLeaveHall{495, 178};

} // namespace

bool WindowPlayer::readGuide() const {
    // The same click serves both waits: seesHall wants the first room as well as the dock, so
    // clicking goes on if the dock shows first.
    const auto turnPage = [this] { _screen.click(kBesideEverything); };
    return await(_firstGuidePage) && await(_dock, turnPage) &&
           VirtualScreen::waitUntil([this] { return seesHall(); }, turnPage);
}

bool WindowPlayer::enterFirstRoom() const {
    return await(_ready, [this] { _screen.click(kFirstRoom); });
}

bool WindowPlayer::getReadyAndBeDealt() const {
    return VirtualScreen::waitUntil([this] { return seesWholeHand(); }, [this] { _screen.click(kReady); });
}

bool WindowPlayer::openChat() const {
    return await(_chatTab, [this] { _screen.click(kChat); });
}

bool WindowPlayer::leaveTable() const {
    return openLeavePanel() &&
           VirtualScreen::waitUntil([this] { return seesHall(); }, [this] { _screen.click(kLeaveTable); });
}

bool WindowPlayer::openLeavePanel() const {
    return await(_leavePanel, [this] { _screen.pressEscape(); });
}

bool WindowPlayer::quitFromHall() const {
    return openLeavePanel() && VirtualScreen::waitUntil([this] { return _screen.isEmpty(); },
                                                        [this] { _screen.click(kLeaveHall); });
}

bool WindowPlayer::await(const Sight& sight, const std::function<void()>& action) const {
    return VirtualScreen::waitUntil([&] { return _screen.shows(sight); }, action);
}

// The tops of the cards make an ivory strip across the dark felt.
bool WindowPlayer::seesWholeHand() const {
    constexpr float kCardTops = 101;
    constexpr int kIvoryBlue = 180;
    int ivory = 0;
    // This looks at 100 columns, x = 0 to 792, so a strip that covers only 80 of them does not yet
    // count as a whole hand.
    for (int x = 0; x < 800; x += 8)
        ivory += _screen.colorAt({x, kCardTops}).b > kIvoryBlue;
    return ivory > 80;
}

} // namespace support
