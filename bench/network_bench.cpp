// What a network game sends: the saved game's lines that change with each throw of a whole computer game,
// as the host sends them to each player, and the time the host and a player spend on one update.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "game/board/turn_phase.h"
#include "game/computer/driver.h"
#include "game/core/saved_game.h"
#include "game/network/messages.h"
#include "game/network/state_patch.h"
#include "sim/simulation.h"

using namespace tycorra;

namespace {

// The texts of a whole seeded game of four computer players after each throw.
const std::vector<std::string>& GameAfterEachThrow() {
    static const std::vector<std::string> texts = [] {
        SimOptions options;
        options.dataFolder = TYCORRA_DATA_DIR;
        options.seed = 2024;
        SimGame game(options);
        if (auto error = SetUpGame(game.play, options)) throw std::runtime_error(*error);
        std::vector<std::string> out = {WriteGame(game.play.state)};
        TurnSchedule& schedule = game.table.schedule;
        while (!game.table.gameOver && schedule.ComputerArmed() && ComputerMayAct(game.play.Game()) && out.size() < 20'000) {
            schedule.Served({DueKind::ComputerMove, game.table.virtualMs});
            RunComputerDriver(game.play);
            out.push_back(WriteGame(game.play.state));
        }
        return out;
    }();
    return texts;
}

// Bytes of every update of the game, as framed for the wire: the whole game once, then one update a throw.
void BM_StateUpdateSizes(benchmark::State& st) {
    const auto& texts = GameAfterEachThrow();
    std::vector<std::size_t> sizes;
    for (auto _ : st) {
        sizes.clear();
        net::SavedGameText before(texts.front());
        for (std::size_t i = 1; i < texts.size(); ++i) {
            net::SavedGameText after(texts[i]);
            sizes.push_back(net::Encode(net::MakeStateUpdate(before, after))->size());
            before = std::move(after);
        }
    }
    std::vector<std::size_t> sorted = sizes;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (std::size_t s : sizes) total += static_cast<double>(s);
    st.counters["throws"] = static_cast<double>(sizes.size());
    st.counters["whole_game_bytes"] = static_cast<double>(net::Encode(net::StateMessage{true, texts.front(), 0, {}})->size());
    st.counters["mean_bytes_per_throw"] = total / static_cast<double>(sizes.size());
    st.counters["median_bytes_per_throw"] = static_cast<double>(sorted[sorted.size() / 2]);
    st.counters["max_bytes_per_throw"] = static_cast<double>(sorted.back());
}
BENCHMARK(BM_StateUpdateSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

// The host's part of one update (the game written, cut into lines, compared, framed) and a player's (the
// frame read, the lines patched, the game read back), at a throw in the middle of the game.
void BM_StateUpdateRoundTrip(benchmark::State& st) {
    const auto& texts = GameAfterEachThrow();
    const std::size_t middle = texts.size() / 2;
    const net::SavedGameText before(texts[middle - 1]);
    SimOptions options;
    options.dataFolder = TYCORRA_DATA_DIR;
    SimGame game(options);
    SetUpGame(game.play, options);
    State prepared = game.play.state;
    if (ReadGame(texts[middle], prepared)) throw std::runtime_error("the game does not read");
    for (auto _ : st) {
        const std::string text = WriteGame(prepared);
        const std::string frame = *net::Encode(net::MakeStateUpdate(before, net::SavedGameText(text)));
        net::FrameReader reader(net::FrameReader::Side::Player);
        auto events = reader.Feed(frame);
        auto held = before;
        net::ApplyStateUpdate(std::get<net::StateMessage>(*events.front().message), held);
        State copy = game.play.state;
        if (ReadGame(held.Text(), copy)) st.SkipWithError("the patched game does not read");
    }
}
BENCHMARK(BM_StateUpdateRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
