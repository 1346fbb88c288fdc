// Market periods per second (share prices, then rates and price indices, as every throw runs them) and
// the time of the warm-up run at every game set-up.

#include <benchmark/benchmark.h>

#include "game/market/economy.h"
#include "game/market/share_prices.h"
#include "sim/simulation.h"

using namespace tycorra;

namespace {

SimOptions MarketOptions() {
    SimOptions o;
    o.dataFolder = TYCORRA_DATA_DIR;
    return o;
}

void BM_MarketPeriod(benchmark::State& st) {
    SimOptions options = MarketOptions();
    SimGame game(options);
    if (auto error = SetUpGame(game.play, options)) {
        st.SkipWithError(error->c_str());
        return;
    }
    EconomyRecord& e = game.play.state.economy;
    for (auto _ : st) {
        e.RateIndex = static_cast<std::int16_t>(e.RateIndex >= kRateSlots - 1 ? 0 : e.RateIndex + 1);
        benchmark::DoNotOptimize(UpdateSharePrices(game.play));
        UpdateEconomy(game.play);
    }
    st.SetItemsProcessed(st.iterations());
    st.counters["periods/s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MarketPeriod);

void BM_WarmUpMarket(benchmark::State& st) {
    SimOptions options = MarketOptions();
    SimGame game(options);
    if (auto error = SetUpGame(game.play, options)) {
        st.SkipWithError(error->c_str());
        return;
    }
    for (auto _ : st) {
        st.PauseTiming();
        InitMarket(game.play);
        st.ResumeTiming();
        WarmUpMarket(game.play);
    }
}
BENCHMARK(BM_WarmUpMarket)->Unit(benchmark::kMicrosecond);

}  // namespace
