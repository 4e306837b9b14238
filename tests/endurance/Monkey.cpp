/*
 * Drives the whole game with random events, then brings it back to a playable state. runWild()
 * draws weighted events until the game quits or the count is reached; recover() restarts a stopped
 * server, steps back to the hall and waits for a new deal. The choices come from one seeded
 * generator, so adding or reordering a draw changes what a given seed does. _serverRuns carries
 * over from one to the other, as a run may end with the server stopped.
 */
#include "Monkey.h"

#include "common/UserData.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "framework/widgets/SpriteButton.h"
#include "framework/widgets/ZQDialog.h"
#include "framework/widgets/ZQSimpleTextField.h"
#include "lobby/shared/ProgressScene.h"
#include "room/RoomScene.h"
#include "server/ZQServerProxy.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace support::buttons;

namespace {

constexpr std::string_view kConfirm = "market_btn_buy.png";
constexpr std::string_view kLeave = "leave.png";
constexpr std::string_view kStay = "continue.png";
constexpr std::string_view kToHall = "login_gamehall_btn.png";
constexpr std::string_view kHelp = "hall_dock_help.png";
constexpr std::string_view kFirstRoom = "room_level1.png";
// Beside every popup, and on no button.
constexpr Point kEmptySpot{2, 240};

// From so poor that one lost game ends the stay, to rich enough for every room.
constexpr int kPurses[]{210, 5000, 100'000};

// Among these are text of several bytes a character, format specifiers, a line break, bytes that
// are not valid UTF-8 and 40 characters in a row.
constexpr std::string_view kTexts[]{"a",
                                    "斗地主",
                                    "😀",
                                    "%s%n",
                                    ":",
                                    "\n",
                                    "\xff\xe6\x96",
                                    "a@example.com",
                                    "0123456789012345678901234567890123456789"};

constexpr std::string_view kPages[]{
    SceneNames::kLogin, SceneNames::kPlayerInfo,       SceneNames::kMission, SceneNames::kRegister,
    SceneNames::kSetUp, SceneNames::kRetrievePassWord, SceneNames::kAbout,   SceneNames::kExcise,
    SceneNames::kRoom,  SceneNames::kLoading};

// A menu item counts only while it is enabled; sprite buttons and text fields count in any state.
bool isControl(const Node* node) {
    const auto* item = dynamic_cast<const MenuItem*>(node);
    return item ? item->isEnabled()
                : dynamic_cast<const SpriteButton*>(node) || dynamic_cast<const ZQSimpleTextField*>(node);
}

} // namespace

// The seed also picks the setting: seed 4 gives purse 4 % 3 = 1, which is 5000 coins, and 4 % 4 =
// 0, a first play. The setting is stored before the launch, so the game finds it as it starts.
Monkey::Monkey(std::uint32_t seed) : WholeGame(seed, kPurses[seed % std::size(kPurses)]), _random(seed) {
    srand48(seed);
    Settings::shared().setBool("isFirstPlay", seed % 4 == 0);
    game.launch(server.port());
}

unsigned Monkey::runWild(unsigned events) {
    unsigned used = 0;
    for (; used < events && !hasQuit(); ++used) {
        // Counted before the event, under the scene the event meets; a result panel counts in
        // place of the scene behind it.
        ++coverage[player.seesResult() ? "result" : game.sceneName()];
        doSomething();
    }
    return used;
}

void Monkey::doSomething() {
    static constexpr std::pair<void (Monkey::*)(), int> kEvents[]{
        {&Monkey::wait, 2500},          {&Monkey::playSensibly, 3000},
        {&Monkey::tapControl, 1500},    {&Monkey::tapAnywhere, 1500},
        {&Monkey::drag, 700},           {&Monkey::holdThroughAnotherEvent, 300},
        {&Monkey::type, 200},           {&Monkey::pressBack, 150},
        {&Monkey::visitBackground, 80}, {&Monkey::openScene, 80},
        {&Monkey::resize, 20},          {&Monkey::cutConnection, 8},
        {&Monkey::switchServer, 40},    {&Monkey::draw, 2}};
    // Summed from the table, so a weight can be changed without touching anything else. It is now
    // 10080, which makes draw come up twice in 10080 events.
    static constexpr int kTotalWeight = [] {
        int total = 0;
        for (const auto& [event, weight] : kEvents)
            total += weight;
        return total;
    }();

    // Each weight is taken off the roll until it falls below zero. A roll of 5600 becomes 3100,
    // then 100, then -1400, which picks tapControl. The roll stays below the total, so some entry
    // is bound to be reached.
    int roll = number(0, kTotalWeight - 1);
    for (const auto& [event, weight] : kEvents) {
        roll -= weight;
        if (roll < 0)
            return (this->*event)();
    }
}

bool Monkey::hasQuit() {
    return Director::shared().hasEnded() || std::ranges::count(game.host().calls, "EscGame()") > 0;
}

void Monkey::tapControl() {
    std::vector<Node*> controls = game.shownNodes();
    std::erase_if(controls, std::not_fn(isControl));
    if (!controls.empty())
        game.tap(controls[number(0, static_cast<int>(controls.size()) - 1)]->worldBox().center());
}

// Without this, few games would be played to their end.
void Monkey::playSensibly() {
    // Each button is looked up again after the tap before it, so one event can press several, such
    // as kPrompt and then kPlay.
    for (const std::string_view button : {kConfirm, kStay, kReady, kPrompt, kPlay, kFirstRoom})
        if (player.canPress(button))
            game.tap(player.button(button)->worldBox().center());
}

void Monkey::holdThroughAnotherEvent() {
    // The event drawn below may be this one again. The flag makes that inner call return at once,
    // so the nesting ends there and no second finger is held down.
    if (std::exchange(_fingerIsDown, true))
        return;
    const Point at = anywhere();
    game.press(at);
    doSomething();
    if (number(0, 1))
        game.lift(at);
    else
        game.cancelTouch();
    _fingerIsDown = false;
}

// Seldom where that would quit, or most runs would end before they began.
void Monkey::pressBack() {
    // Read before the press, which may change the scene.
    const bool quits = game.sceneName() == SceneNames::kLogo || game.sceneName() == SceneNames::kLogin;
    if (!quits || number(0, 9) == 0)
        game.pressBack();
    // A press in the hall can bring up the question whether to stay; nine times in ten the answer
    // is yes, so that the run goes on.
    if (game.sceneName() == SceneNames::kHall && player.canPress(kStay) && number(0, 9) > 0)
        game.tap(player.button(kStay)->worldBox().center());
}

void Monkey::type() {
    game.type(kTexts[number(0, std::size(kTexts) - 1)]);
    game.pressBackspace(number(0, 2));
}

// The game's clock runs far ahead of the real one, so the server is given a moment to catch up.
void Monkey::wait() {
    game.step(number(1, 60));
    // The result is ignored: if progress still shows after 10 ms, the run goes on regardless.
    game.waitUntil([] { return !ProgressScene::shown(); }, std::chrono::milliseconds(10));
}

void Monkey::visitBackground() {
    game.enterBackground();
    game.step(number(0, 5));
    game.enterForeground();
}

// The server is quicker to come back than to go.
void Monkey::switchServer() {
    // A stopped server is started whenever this event comes up, while a running one is stopped one
    // time in ten. The exchange leaves the flag true in both cases.
    if (!std::exchange(_serverRuns, true))
        return server.start();
    if (number(0, 9) == 0) {
        _serverRuns = false;
        server.stop();
    }
}

// As the desktop program's --scene does.
void Monkey::openScene() {
    if (game.sceneName() != SceneNames::kHall || Director::shared().isChangingScene())
        return;
    const std::string_view name = kPages[number(0, std::size(kPages) - 1)];
    // Two of the pages are given a context, a new one for the room and the hall's name for the
    // loading scene; the others get null.
    Object* context = nullptr;
    if (name == SceneNames::kRoom)
        context = create<RoomScene::Context>();
    else if (name == SceneNames::kLoading)
        context = create<String>(SceneNames::kHall);
    ZQSceneManager::shared()->pushSceneWithNameAndContext(name, context);
}

// The scene's name is not enough: the hall must also be connected, show its rooms and have nothing
// lying over it.
bool Monkey::isInOpenHall() {
    return game.sceneName() == SceneNames::kHall && ZQServerProxy::shared()->isConnected() &&
           player.canPress(kFirstRoom) && !game.find<ZQDialog>() && !game.findPicture(kStay) &&
           !ProgressScene::shown() && !Director::shared().isChangingScene();
}

// Makes one move and lets the game run on; recover() calls it again until the hall is open. The
// branches go from what lies on top downwards, so a dialog is closed before anything behind it is
// pressed.
void Monkey::stepTowardsHall() {
    const bool inHall = game.sceneName() == SceneNames::kHall;
    // The guide and a result wait for any touch, the daily reward for one on its board.
    const Node* board = game.findPicture("daily_reward_bg.png");
    game.tap(board && !game.find<ZQDialog>() ? board->worldBox().center() : kEmptySpot);
    if (game.find<ZQDialog>()) {
        game.pressBack();
    } else if (player.canPress(kStay)) {
        // In the hall the way on is to stay, while elsewhere leaving is what leads back there.
        player.press(inHall ? kStay : kLeave);
    } else if (player.canPress(kToHall)) {
        player.press(kToHall);
    } else if (inHall && !ProgressScene::shown() && player.canPress(kHelp) && !player.canPress(kFirstRoom)) {
        // The list of rooms has timed out, and is asked for again on the return from any page.
        player.press(kHelp);
    } else if (!ProgressScene::shown() || !inHall) {
        game.pressBack();
        // Only the single-player table answers the back key with a dialog.
        game.advance(0.3f);
        if (player.canPress(kConfirm))
            player.press(kConfirm);
    }
    game.advance(0.7f);
    game.waitUntil([] { return !ProgressScene::shown(); }, std::chrono::seconds(1));
}

void Monkey::recover() {
    // Without a server the hall could not connect, and the wait below would fail.
    if (!std::exchange(_serverRuns, true))
        server.start();
    // A check with a side effect: each time it finds the hall not yet open it takes one more step,
    // so waiting is what moves the game. Having quit also ends the wait.
    const auto hasArrived = [this] {
        if (hasQuit() || isInOpenHall())
            return true;
        stepTowardsHall();
        return false;
    };
    ASSERT_TRUE(game.waitUntil(hasArrived))
        << "stuck on " << game.sceneName() << testing::PrintToString(game.texts());
    // The back key quits on the logo, and on the account scene while nobody is signed in.
    if (hasQuit())
        return;

    const std::string& identity = game.host().deviceId;
    // The coins come before the refresh flag and the visit to the background, so that a refresh
    // these set off can find them.
    server.grantPracticeCoins(identity);
    UserData::setRefreshUserDataFlag(true);
    game.visitBackground();
    // Each pass does what the present scene allows: close a dialog in the hall, enter the first
    // room, or get ready. It ends once there is a table with cards in hand.
    ASSERT_TRUE(liveUntil([&] {
        if (game.sceneName() == SceneNames::kHall && game.find<ZQDialog>())
            stepTowardsHall();
        else if (isInOpenHall())
            player.press(kFirstRoom);
        if (player.canPress(kReady))
            player.press(kReady);
        return player.table() && !player.hand().empty();
    })) << "no deal on "
        << game.sceneName() << testing::PrintToString(game.texts());
    // Reached only after a deal, as a failed assertion or a game that has quit returns earlier.
    ++coverage["recovered"];
}
