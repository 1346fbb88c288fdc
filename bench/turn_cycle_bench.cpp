// Throws per second of the headless turn cycle, and the time of a game set-up.

#include <benchmark/benchmark.h>

#include "board/turn.h"
#include "core/setup.h"
#include "sim/simulation.h"

using namespace tycorra;

namespace {

SimOptions BenchOptions() {
    SimOptions o;
    o.dataFolder = TYCORRA_DATA_DIR;
    return o;
}

void BM_Throw(benchmark::State& st) {
    SimOptions options = BenchOptions();
    SimGame game(options);
    if (auto error = SetUpGame(game.play, options)) {
        st.SkipWithError(error->c_str());
        return;
    }
    for (auto _ : st) PressThrow(game.play);
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_Throw);

void BM_PrepareGame(benchmark::State& st) {
    SimOptions options = BenchOptions();
    SimGame game(options);
    for (auto _ : st) benchmark::DoNotOptimize(PrepareGame(game.play));
}
BENCHMARK(BM_PrepareGame)->Unit(benchmark::kMicrosecond);

}  // namespace
