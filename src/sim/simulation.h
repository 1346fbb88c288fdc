#pragma once
// Whole games without a display: set-up from plain options and a loop of throws with optional checks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/play.h"
#include "sim/headless_table.h"

namespace tycorra {

struct SimOptions {
    std::vector<int> seats = {1, 2, 3, 4};  // seats taking part
    std::vector<int> humans;                // of those, the seats played as humans (answered headless)
    std::uint64_t seed = 1;
    long throws = 1000;
    bool check = false;
    std::string capital = "20000000";
    int gameType = 4;
    std::string target = "10000000000";
    std::string minutes = "60";
    std::string dataFolder = ".";
};

// One game with its own table and random streams.
struct SimGame {
    explicit SimGame(const SimOptions& options);
    HeadlessTable table;
    SeededRandom rules;
    SeededRandom looks;
    Play play;
};

// Sets the game up as the new-game screens would. Returns an error text when the options or the data
// files are wrong.
std::optional<std::string> SetUpGame(Play& play, const SimOptions& options);

struct RunResult {
    long throws = 0;
    std::optional<std::string> violation;  // "throw N: field ..." at the first broken invariant
    bool gameOver = false;                 // the game ended before the throws ran out
};

RunResult RunThrows(SimGame& game, long throws, bool check);

// A readable summary of each player: position, cash, fortune, turns in prison.
std::string Summary(const Play& play);

}  // namespace tycorra
