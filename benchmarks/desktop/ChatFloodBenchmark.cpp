// What a flood of chat costs the real program at a table, in a real window, against a server that sends
// chat as fast as it can.

#include "support/LobbyPeer.h"
#include "support/WindowPlayer.h"

#include "TrialRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace std::chrono_literals;
using support::VirtualScreen;

namespace {

using Clock = std::chrono::steady_clock;

// The chats come in bursts of the second argument, 50 ms apart: between small ones frames are drawn, and
// a burst of all of them comes at once.
constexpr auto kBurstInterval = 50ms;
const auto kQuietTime = sized<std::chrono::seconds>(8s, 0s);
const int kChats = sized(20000, 400);
constexpr auto kSampleInterval = 50ms;

// Where the right-hand player's bubble lies: its dark plate, or the jade felt when there is none.
constexpr engine::Rect kNextBubble{600, 275, 180, 40};
constexpr int kDarkGreen = 50;
constexpr double kShareOfPlate = 0.3;
constexpr double kShareOfFelt = 0.02;

// How much of the place is dark.
double darkShare(const VirtualScreen& screen, engine::Rect place) {
    constexpr float kStep = 4;
    int dark = 0;
    int all = 0;
    for (float x = place.minX(); x <= place.maxX(); x += kStep)
        for (float y = place.minY(); y <= place.maxY(); y += kStep, ++all)
            dark += screen.colorAt({x, y}).g < kDarkGreen;
    return static_cast<double>(dark) / all;
}

void require(bool reached, const char* what) {
    if (!reached)
        throw std::runtime_error(std::string("never came: ") + what);
}

UerInformation player(std::uint32_t seat, const std::string& uid, const std::string& name) {
    UerInformation record = support::LobbyPeer::record(name);
    record.set_uid(uid);
    record.set_iseat(seat);
    return record;
}

// The own player sits at the server's seat 2, so that seat 0 is the next one and 1 the previous one.
STableReply fullTable() {
    STableReply table;
    table.set_tid(10);
    *table.add_otheruserinfo() =
        player(2, support::LobbyPeer::record().uid(), support::LobbyPeer::record().uname());
    *table.add_otheruserinfo() = player(0, "20001", "下家");
    *table.add_otheruserinfo() = player(1, "20002", "上家");
    return table;
}

// As long as the gate lets a chat be, each with its own text.
CSChat chat(int number) {
    const std::uint32_t seat = number % 2;
    std::string text = (seat == 0 ? "下家:" : "上家:") + std::to_string(number);
    for (int length = 3 + static_cast<int>(std::to_string(number).size()); length < 56; ++length)
        text += "长";
    CSChat message;
    message.set_bid(seat);
    message.set_type(1);
    message.set_message(text);
    return message;
}

// Aim: a flood of 20,000 chats raises the memory by 20 MiB or less over a quiet table, and frames are
// drawn while it comes: the bubble shows, and is gone once its time is up after the last chat. The peak
// since launch (VmHWM) is set before the table, so the resident memory is sampled as well, all along.
void chatFlood(benchmark::State& state) {
    const VirtualScreen screen;
    const support::WindowPlayer player(screen);
    support::LobbyPeer server;
    server.answer<CInRoom>(fullTable());
    const auto showsBubble = [&] { return darkShare(screen, kNextBubble) > kShareOfPlate; };
    const auto showsFelt = [&] { return darkShare(screen, kNextBubble) < kShareOfFelt; };
    const auto chats = static_cast<int>(state.range(0));
    const auto burst = static_cast<int>(state.range(1));

    for (auto _ : state) {
        Program game = screen.start(GAME_PROGRAM, {"--server", "127.0.0.1:" + std::to_string(server.port())});
        double resident = 0;
        const auto sample = [&] { resident = std::max(resident, game.residentMemoryMiB()); };
        require(player.readGuide(), "the hall");
        require(player.enterFirstRoom(), "the table");
        require(showsFelt(), "a quiet table");
        for (const auto end = Clock::now() + kQuietTime; Clock::now() < end;) {
            sample();
            std::this_thread::sleep_for(kSampleInterval);
        }
        state.counters["quiet_MiB"] = resident;
        state.counters["quiet_peak_MiB"] = game.peakMemoryMiB();

        resident = 0;
        const auto start = Clock::now();
        bool bubbleSeen = false;
        for (int number = 1; number <= chats;) {
            for (const int end = std::min(number + burst, chats + 1); number < end; ++number)
                server.send(chat(number));
            std::this_thread::sleep_for(kBurstInterval);
            sample();
            bubbleSeen = bubbleSeen || showsBubble();
        }
        state.counters["sending_s"] = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["bubble_while_sending"] = bubbleSeen;
        const auto sampled = [&](const std::function<bool()>& condition) {
            return [&, condition] { return sample(), condition(); };
        };
        require(bubbleSeen || VirtualScreen::waitUntil(sampled(showsBubble)), "a bubble");
        require(VirtualScreen::waitUntil(sampled(showsFelt)), "the end of the bubble");
        state.counters["flood_MiB"] = resident;
        state.counters["flood_peak_MiB"] = game.peakMemoryMiB();
        state.counters["extra_MiB"] = resident - state.counters["quiet_MiB"];
        game.finish(SIGTERM);
    }
}
BENCHMARK(chatFlood)->Args({kChats, 200})->Args({kChats, kChats})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
