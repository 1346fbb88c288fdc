#pragma once
// Whole games without a display: set-up from plain options, and play to the end with optional checks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/play.h"
#include "sim/headless_table.h"

namespace tycorra {

struct SimOptions {
    std::vector<int> seats = {1, 2, 3, 4};  // seats taking part
    std::vector<int> humans;                // of those, the seats played as humans (answered headless)
    std::uint64_t seed = 1;
    long maxTurns = 20000;  // throws after which a game is stopped undecided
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

// How a game came to its end.
enum class Ending {
    Won,                // a fortune reached the target of the game type
    LastPlayerStanding, // every opponent went bankrupt
    OnlyComputersLeft,  // a bankruptcy left only computer players: the fortune report, no winner
    TimeUp,             // the clock of "Richest after time" ran out: the richest wins
    TurnCap,            // stopped after the most throws allowed: undecided
    Violation,          // an invariant broke (with --check)
    Crash,              // a rule threw
};
const char* EndingName(Ending ending);

struct GameResult {
    Ending ending = Ending::TurnCap;
    Seat winner = kNoSeat;  // kNoSeat for none
    long throws = 0;      // throws pressed, prison turns included
    long businessPhases = 0;
    std::int64_t virtualMs = 0;  // how long the game would have lasted on screen
    int bankruptcies = 0;
    int takeOvers = 0;
    long splits = 0;      // share splits and reverse splits
    long marketCrashes = 0;  // "!BLACK MONDAY!"
    std::string problem;  // the violation ("throw N, after the business phase: field ...") or the crash
};

// Plays the set-up game to its end, or to options.maxTurns throws. With options.check the invariants run
// after every business phase and every throw, and the first violation stops the game.
GameResult PlayGame(SimGame& game, const SimOptions& options);

// The screens that ended the game: the winner screen's headline, sentence and fortune line as the rules
// chose them, or the fortune report; empty while the game goes on.
std::string EndScreens(const HeadlessTable& table);

// A readable summary of each player: position, cash, fortune, turns in prison.
std::string Summary(const Play& play);

}  // namespace tycorra
