#include "engine/scene/Director.h"
#include "server/ZQProtoCall.h"
#include "server/ZQProtoParser.h"
#include "server/ZQServerProxy.h"
#include "support/ScriptedPeer.h"

#include "TrialRun.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::chrono::duration<float> kFrameTime{1.0f / 45};

// The commonest message of a game: another player's play, here a straight of five.
void FrameAndParseAPlay(benchmark::State& state) {
    SPlayerActionRpy play;
    play.set_action(2);
    play.set_nextseatid(1);
    for (unsigned point = 7; point >= 3; --point) {
        CardInfo* card = play.add_pushcardlist();
        card->set_type(point % 4);
        card->set_num(point);
    }
    for (auto _ : state) {
        const std::string packet = encodePacket(play).value();
        benchmark::DoNotOptimize(
            ZQProtoParser::shared()->parseData(packet.data(), static_cast<unsigned>(packet.size())));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameAndParseAPlay);

// Runs frames at the game's real pace, and counts them.
int framesUntil(const bool& done) {
    int frames = 0;
    while (!done) {
        std::this_thread::sleep_for(kFrameTime);
        engine::Director::shared().advance(kFrameTime.count());
        ++frames;
    }
    return frames;
}

// From a request to its callback, with a peer on loopback that answers at once.
void RequestRoundTrip(benchmark::State& state) {
    ScriptedPeer peer;
    peer.answer<CNotice>(SNotice());
    ZQProtoDispatcher::shared()->startDispatch();
    ZQErrorDispatcher::shared()->startDispatch();

    bool done = false;
    const auto finish = [&](ZQNetError* error, auto...) {
        done = true;
        if (error)
            state.SkipWithError(error->getDetail());
    };
    ZQServerProxy::shared()->connect(ScriptedPeer::kAddress, peer.port(), finish);
    framesUntil(done);

    int mostFrames = 0;
    for (auto _ : state) {
        done = false;
        ZQProtoCallWithRpy::call(10, CNotice(), MsgType::SNotice, finish);
        mostFrames = std::max(mostFrames, framesUntil(done));
    }
    state.counters["most_frames"] = mostFrames;
    engine::Director::shared().reset();
}
BENCHMARK(RequestRoundTrip)->Iterations(sized(50, 3))->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
