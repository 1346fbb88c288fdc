// Complete four-player games of computer players: throws per second including the computer business,
// the event screens answered headless and the game log, and the time of one whole game.
//
// Each repetition plays one game with the next seed; the aggregates give the median time of a game and
// the median throws per second.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "sim/simulation.h"

using namespace tycorra;

namespace {

void BM_CompleteGame(benchmark::State& st) {
    static std::uint64_t nextSeed = 1;
    SimOptions options;
    options.dataFolder = TYCORRA_DATA_DIR;
    options.gameType = static_cast<int>(st.range(0));
    options.target = "500000000";
    options.minutes = "60";
    long throws = 0;
    for (auto _ : st) {
        st.PauseTiming();
        options.seed = nextSeed++;
        SimGame game(options);
        if (auto error = SetUpGame(game.play, options)) {
            st.SkipWithError(error->c_str());
            return;
        }
        st.ResumeTiming();
        GameResult result = PlayGame(game, options);
        throws += result.throws;
        benchmark::DoNotOptimize(result.winner);
    }
    st.counters["throws"] = benchmark::Counter(static_cast<double>(throws), benchmark::Counter::kAvgIterations);
    st.counters["throws_per_second"] = benchmark::Counter(static_cast<double>(throws), benchmark::Counter::kIsRate);
}
// Game types 4 (until a bankruptcy ends a game of computer players) and 1 (first to a billion).
BENCHMARK(BM_CompleteGame)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(60)
    ->ReportAggregatesOnly(true);

}  // namespace
