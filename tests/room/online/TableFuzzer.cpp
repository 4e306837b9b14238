// Feeds a live table sequences of messages, touches and pauses. Besides not crashing, the table must let the
// player back to the lobby from wherever that leaves it.

#include "ScriptedTable.h"
#include "framework/ZQCheck.h"
#include "server/ZQProtoPool.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <random>

using namespace messages;
namespace buttons = support::buttons;

namespace {

constexpr std::size_t kScriptBytes = 400;
constexpr std::array kPlays{"", "5", "77", "B", "Bs", "9999", "34567", "888999TJ", "45", "AAKKQQJJTT998877"};
constexpr std::array kButtons{buttons::kReady,  buttons::kCall,
                              buttons::kNoCall, buttons::kGrab,
                              buttons::kPlay,   buttons::kPass,
                              buttons::kPrompt, buttons::kTrusteeship,
                              buttons::kChat,   std::string_view("continue.png")};

class Visit {
public:
    Visit(ScriptedTable& fixture, const std::vector<std::uint8_t>& script)
        : _fixture(fixture), _stage(fixture.stage), _player(fixture.player),
          _input(script.data(), script.size()) {}

    void run() {
        _fixture.open();
        while (_input.remaining_bytes() > 0 && isOpen()) {
            if (choose(3) == 0)
                act();
            else
                receive(*damaged(nextMessage()));
        }
        leave();
    }

private:
    bool isOpen() const { return _fixture.table() && !_fixture.table()->hasLeft(); }
    unsigned choose(unsigned count) { return _input.ConsumeIntegralInRange(0U, count - 1); }
    // Mostly one of the few values that mean something.
    unsigned number(unsigned meaningful) {
        return choose(12) == 11 ? _input.ConsumeIntegral<unsigned>() : choose(meaningful);
    }
    unsigned seat() { return number(kSeatCount); }

    MessagePtr nextMessage() {
        const auto make = copyOfMessage;
        switch (choose(24)) {
        case 0: return make(arrival(record(seat(), _input.ConsumeRandomLengthString(8), number(3))));
        case 1: return make(refresh(record(seat(), choose(2) ? "我" : "", number(3))));
        case 2: return make(readiness(seat(), choose(2)));
        case 3: return make(departure(seat(), choose(2) ? "Bad" : "Good", number(100)));
        case 4: return make(dismissal(choose(8) ? 2 : number(2)));
        case 5: return make(mission(number(2), number(2)));
        case 6: return make(chat(seat(), number(3), "expression1", number(9)));
        case 7: return make(gameOver(choose(2), number(100)));
        case 8: return make(deal(ScriptedTable::kCards, seat(), choose(2)));
        case 9:
        case 10: return make(bid(seat(), number(3) * OnlineTable::kBaseCoins, number(4)));
        case 11:
        case 12: return make(landlord(seat()));
        case 13:
        case 14:
        case 15: return make(verdict(choose(4)));
        default: return make(moveOf(seat(), kPlays[choose(kPlays.size())]));
        }
    }

    // Now and then one byte of the encoding changes.
    MessagePtr damaged(MessagePtr message) {
        std::string bytes = message->SerializeAsString();
        if (choose(8) == 7 && !bytes.empty()) {
            bytes[choose(bytes.size())] = _input.ConsumeIntegral<char>();
            message->ParsePartialFromString(bytes);
        }
        return message;
    }

    // Past the socket, so that an input always meets the same frames.
    void receive(const MessageLite& message) {
        ZQProtoPool::shared()->pushMessage(&message);
        _stage.step(static_cast<int>(choose(2)));
    }

    void act() {
        switch (choose(8)) {
        case 0: return _stage.advance(choose(16) == 15 ? 12 : 2.5f);
        case 1: return _stage.advance(0.4f);
        case 2: return _stage.tap({choose(800), choose(480)});
        case 3: return choose(4) == 0 ? _stage.pressBack() : _fixture.table()->onDidEnterBackground();
        case 4:
            _stage.advance(1.1f);
            press(buttons::kPrompt);
            return press(buttons::kPlay);
        default: return press(kButtons[choose(kButtons.size())]);
        }
    }

    void press(std::string_view button) {
        if (_player.canPress(button))
            _player.press(button);
    }

    // Each back key closes at least one of the dialogs that the script can have piled up.
    void leave() {
        for (std::size_t tries = 0; isOpen(); ++tries) {
            ZQCheck(tries < kScriptBytes);
            _stage.pressBack();
            press("leave.png");
        }
        ZQCheck(_fixture.waitForLobby());
    }

    ScriptedTable& _fixture;
    support::Stage& _stage;
    support::TablePlayer& _player;
    FuzzedDataProvider _input;
};

// A short input goes on with noise of its own, so that even the first runs get deep into a game.
std::vector<std::uint8_t> scriptOf(std::span<const std::uint8_t> input) {
    std::seed_seq seed(input.begin(), input.end());
    std::vector<std::uint8_t> script(kScriptBytes);
    std::ranges::generate(script, std::mt19937(seed));
    // The provider takes its numbers from the end.
    std::ranges::copy(input.first(std::min(input.size(), kScriptBytes)), script.rbegin());
    return script;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        ScriptedTable fixture;
        Visit(fixture, scriptOf({data, size})).run();
    }
    // The stage reports a failed check or a missing picture as it goes.
    ZQCheck(!testing::Test::HasFailure());
    return 0;
}
