/*
 * Times the card rules at three scales: judging one play, finding the hints for a full hand, and
 * playing a game through. The inputs of the first two are made before the timed loop, so their
 * making is not counted.
 */
#include "cards/CardAuto.h"
#include "support/ComputerGame.h"
#include "support/RandomPlays.h"

#include <benchmark/benchmark.h>

namespace {

// Enough different inputs that the branch predictor cannot learn them.
constexpr std::size_t kSamples = 8192;
constexpr std::size_t kLandlordHandSize = 20;

template <class Make>
std::vector<CardList> samples(Make make) {
    std::vector<CardList> lists(kSamples);
    std::generate(lists.begin(), lists.end(), make);
    return lists;
}

void JudgeRandomPlay(benchmark::State& state) {
    RandomPlays random(1);
    const auto plays = samples([&] { return random.play(); });
    CCardJude_3 judge;
    std::size_t next = 0;
    // The index wraps, so iteration 8192 takes sample 0 again. The one judge serves all
    // iterations, and its construction is not timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(judge.JudgeCardType(plays[next++ % kSamples]));
}
BENCHMARK(JudgeRandomPlay);

// With a new generator each time, as the prompt button has.
void HintsForTwentyCards(benchmark::State& state) {
    RandomPlays random(1);
    const auto hands = samples([&] { return random.hand(kLandlordHandSize); });
    const auto plays = samples([&] { return random.play(); });
    std::size_t next = 0;
    for (auto _ : state) {
        // Kept in a variable so that hand and play come from the same position.
        const std::size_t sample = next++ % kSamples;
        benchmark::DoNotOptimize(CardAuto_3().JudgeCanBe(hands[sample], plays[sample]));
    }
}
BENCHMARK(HintsForTwentyCards)->Unit(benchmark::kMicrosecond);

// From the deal to the last card.
void WholeComputerGame(benchmark::State& state) {
    ComputerGame game(1);
    for (auto _ : state) {
        // Inside the timed loop, because each iteration plays its game to the end and the next
        // needs a new deal.
        game.deal();
        while (!game.isOver())
            benchmark::DoNotOptimize(game.move());
    }
    // An item is a whole game, not a move.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeComputerGame)->Unit(benchmark::kMicrosecond);

} // namespace
