// Throws per second of the headless turn cycle, and the time of a game set-up.

#include <benchmark/benchmark.h>

#include <memory>

#include "game/board/turn.h"
#include "game/core/setup.h"
#include "sim/simulation.h"

using namespace tycorra;

namespace {

SimOptions BenchOptions() {
    SimOptions o;
    o.dataFolder = TYCORRA_DATA_DIR;
    return o;
}

// Throws of computer players without their business phase; a game that has ended is set up anew.
void BM_Throw(benchmark::State& st) {
    SimOptions options = BenchOptions();
    auto game = std::make_unique<SimGame>(options);
    SetUpGame(game->play, options);
    for (auto _ : st) {
        if (game->table.gameOver) {
            st.PauseTiming();
            options.seed += 1;
            game = std::make_unique<SimGame>(options);
            SetUpGame(game->play, options);
            st.ResumeTiming();
        }
        PressThrow(game->play);
    }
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
