// Saving and opening a late-game file: in memory (the text alone) and on disk (with the log file, the
// temporary files and the preparation of a fresh game when opening).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "game/core/game_file.h"
#include "game/core/saved_game.h"
#include "game/finance/fortune.h"
#include "sim/simulation.h"

using namespace tycorra;

namespace {

// Unsold bonds spread over the players still in the game, each player's count of series and fortune kept with them,
// so that the game opens as a saved game must.
void SellBonds(Play& play) {
    std::vector<Seat> active;
    for (Seat s : AllSeats())
        if (play.state.IsActive(s)) active.push_back(s);
    for (int issue = 0; issue < kBondIssues; issue += 3)
        for (int serial = 0; serial < kBondSerials; serial += 2) {
            if (play.state.bonds.At(serial, issue) != 0) continue;  // sold in the game already
            const Seat owner = active[static_cast<std::size_t>(serial / 2) % active.size()];
            play.state.bonds.At(serial, issue) = static_cast<std::uint8_t>(owner);
            play.Player(owner).BondSeries += Quantity::Whole(1);
        }
    RecomputeFortune(play);
}

// Four players late in a game that is still going on after 700 throws, with a log of 3,000 more entries and
// bonds sold.
SimGame& LateGame() {
    static SimOptions options = [] {
        SimOptions o;
        o.dataFolder = TYCORRA_DATA_DIR;
        o.seed = 2024;
        o.maxTurns = 700;
        return o;
    }();
    static SimGame game(options);
    static bool ready = false;
    if (!ready) {
        SetUpGame(game.play, options);
        if (PlayGame(game, options).ending != Ending::TurnCap) throw std::logic_error("the late game ended early");
        for (int i = 0; i < 3'000; ++i) LogEntry(game.play, "Computer " + std::to_string(i % 4 + 1) + " has invested in shares of company " + std::to_string(i % 28 + 1) + ".");
        SellBonds(game.play);
        ready = true;
    }
    return game;
}

std::string BenchPath() { return (std::filesystem::temp_directory_path() / "tycorra-bench.sav").string(); }

void BM_WriteGame(benchmark::State& st) {
    const State& s = LateGame().play.state;
    std::size_t bytes = 0;
    for (auto _ : st) bytes = WriteGame(s).size();
    st.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteGame)->Unit(benchmark::kMillisecond);

void BM_ReadGame(benchmark::State& st) {
    const std::string file = WriteGame(LateGame().play.state);
    const State prepared = LateGame().play.state;
    for (auto _ : st) {
        State s = prepared;
        if (ReadGame(file, s)) st.SkipWithError("the late game does not read back");
    }
}
BENCHMARK(BM_ReadGame)->Unit(benchmark::kMillisecond);

void BM_SaveGameFile(benchmark::State& st) {
    Play& play = LateGame().play;
    for (auto _ : st)
        if (SaveGameFile(play, BenchPath())) st.SkipWithError("cannot save");
    st.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(BenchPath()));
    st.counters["log_bytes"] = static_cast<double>(std::filesystem::file_size(LogFilePath(BenchPath())));
}
BENCHMARK(BM_SaveGameFile)->Unit(benchmark::kMillisecond);

void BM_LoadGameFile(benchmark::State& st) {
    SaveGameFile(LateGame().play, BenchPath());
    SimOptions options;
    options.dataFolder = TYCORRA_DATA_DIR;
    SimGame other(options);
    for (auto _ : st)
        if (auto error = LoadGameFile(other.play, BenchPath())) st.SkipWithError(error->c_str());
}
BENCHMARK(BM_LoadGameFile)->Unit(benchmark::kMillisecond);

}  // namespace
