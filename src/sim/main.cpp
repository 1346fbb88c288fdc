// tycorra-sim: plays Tycorra II games without a display.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "game/core/setup.h"
#include "sim/game_series.h"
#include "sim/market_report.h"
#include "sim/signature.h"
#include "sim/sim_files.h"
#include "sim/simulation.h"

using namespace tycorra;

namespace {

// Printed for --help and after every usage error, which exits with 2.
const char kUsage[] =
    "Usage: tycorra-sim [OPTION]...\n"
    "Plays Tycorra II games without a display, through the same rules as the desktop program.\n"
    "\n"
    "  --seats LIST      seats taking part, e.g. 1,2,3,4 or 1,3 (default 1,2,3,4); a single number N means 1..N\n"
    "  --humans LIST     seats played as humans (answered headless)\n"
    "  --seed S          random seed (default 1); game k of a series plays with seed S + k - 1\n"
    "  --games N         play N whole games and print one line per game and the totals (default 1)\n"
    "  --max-turns N, --throws N\n"
    "                    stop a game undecided after N throws (default 20000)\n"
    "  --capital AMOUNT  starting capital of every seat (default 20000000)\n"
    "  --game-type T     1..4 (default 4): 1 first to $1,000,000,000, 2 first to the target fortune,\n"
    "                    3 richest after the playing time, 4 last not bankrupt\n"
    "  --target AMOUNT   the fortune that wins a game of type 2\n"
    "  --minutes M       the playing time of a game of type 3, on the game's clock\n"
    "  --market N        run N market periods on a fresh game and print the market report\n"
    "  --shares N        with --market: every seat first holds N shares of every company\n"
    "  --check           verify the invariants after every business phase and throw; the run stops at the\n"
    "                    first violation (or crash) with its seed, throw and field, and exits with 1\n"
    "  --log             print the players, the game log and the winner screen of each game\n"
    "  --data FOLDER     folder holding company.txt (default: the game's own data)\n"
    "  --load FILE       continue the saved game FILE instead of setting up a new one (one game)\n"
    "  --save FILE       save the game to FILE (and its log beside it) after it has been played (one game)\n"
    "  --signature       play a fixed set of seeded games of every game type and print one hash over their\n"
    "                    logs and final states (with --data for the company data)\n"
    "  --help            print this help and exit\n"
    "  --version         print the version and exit\n";

// A text without a comma is a count: "3" gives seats 1, 2 and 3, and "0" or a non-number gives
// none, since atoi returns 0. With commas, each part is a seat number, so "1,3" gives 1 and 3. A
// trailing comma adds no empty part.
std::vector<int> ParseSeats(const std::string& text) {
    std::vector<int> seats;
    if (text.find(',') == std::string::npos) {
        int n = std::atoi(text.c_str());
        for (int s = 1; s <= n; ++s) seats.push_back(s);
        return seats;
    }
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) seats.push_back(std::atoi(part.c_str()));
    return seats;
}

// The company data: beside the program in the build folder, under the prefix's share folder once
// installed (found from where the program is, so that an installed tree can be moved).
std::string DefaultDataFolder() {
    namespace fs = std::filesystem;
    // The error_code overloads report failure instead of throwing. When /proc/self/exe cannot be
    // read, the current folder is used.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const fs::path folder = error ? fs::path(".") : program.parent_path();
    if (fs::is_regular_file(folder / "company.txt", error)) return folder.string();
    // The macro's path is joined to the program's folder and normalized lexically, so ".." parts
    // collapse without reading the disk.
    const fs::path installed = (folder / TYCORRA_INSTALLED_DATA).lexically_normal();
    if (fs::is_regular_file(installed / "company.txt", error)) return installed.string();
    // When neither folder holds company.txt, the program's folder is returned anyway.
    return folder.string();
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    // The default is set before parsing, so --data can replace it.
    options.dataFolder = DefaultDataFolder();
    bool printLog = false;
    long games = 1;
    long marketPeriods = 0;
    long long sharesEach = 0;
    bool signature = false;
    std::string loadPath, savePath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and advances i, so the loop does not read the value again as an
        // option. A missing value exits with 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << arg << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        // --humans appends a comma so that one number names one seat: "2" is read as the list "2,"
        // and gives seat 2, not seats 1 and 2. Numeric options use atoi, atol or strtoull, so text
        // that is not a number reads as 0.
        if (arg == "--seats") options.seats = ParseSeats(value());
        else if (arg == "--humans") options.humans = ParseSeats(value() + ",");
        else if (arg == "--seed") options.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (arg == "--games") games = std::atol(value().c_str());
        else if (arg == "--max-turns" || arg == "--throws") options.maxTurns = std::atol(value().c_str());
        else if (arg == "--capital") options.capital = value();
        else if (arg == "--game-type") options.gameType = std::atoi(value().c_str());
        else if (arg == "--target") options.target = value();
        else if (arg == "--minutes") options.minutes = value();
        else if (arg == "--market") marketPeriods = std::atol(value().c_str());
        else if (arg == "--shares") sharesEach = std::atoll(value().c_str());
        else if (arg == "--check") options.check = true;
        else if (arg == "--log") printLog = true;
        else if (arg == "--data") options.dataFolder = value();
        else if (arg == "--load") loadPath = value();
        else if (arg == "--save") savePath = value();
        else if (arg == "--signature") signature = true;
        else if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << "tycorra-sim " TYCORRA_VERSION "\n";
            return 0;
        } else {
            std::cerr << "tycorra-sim: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
    }
    // A non-numeric --games reads as 0 and is refused here. --load and --save handle a single
    // game, so they allow only --games 1.
    if (games < 1 || (games > 1 && !(loadPath.empty() && savePath.empty()))) {
        std::cerr << "--games needs a number from 1, and 1 with --load or --save\n" << kUsage;
        return 2;
    }
    // The signature run uses only the data folder from the options. It reports failure as a text
    // starting with "error: ", and the rfind at position 0 tests for that prefix.
    if (signature) {
        const std::string hash = RulesSignature(options.dataFolder);
        std::cout << hash << "\n";
        return hash.rfind("error: ", 0) == 0 ? 2 : 0;
    }
    // Market mode replaces playing games and always sets up a fresh game; --load and --save are
    // not used here.
    if (marketPeriods > 0) {
        SimGame game(options);
        if (auto error = SetUpGame(game.play, options)) {
            std::cerr << "tycorra-sim: " << *error << "\n";
            return 2;
        }
        // Only the report is timed. The speed goes to stderr, so stdout holds just the report.
        auto start = std::chrono::steady_clock::now();
        std::cout << "Tycorra II market report, seed " << options.seed << "\n" << MarketReport(game, marketPeriods, sharesEach);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cerr << "time " << seconds << " s, " << (seconds > 0 ? marketPeriods / seconds : 0) << " periods per second\n";
        return 0;
    }

    GameSeries series;
    // Game k plays with the first seed plus k: --seed 7 --games 3 plays seeds 7, 8 and 9.
    const std::uint64_t firstSeed = options.seed;
    auto start = std::chrono::steady_clock::now();
    for (long k = 0; k < games; ++k) {
        options.seed = firstSeed + static_cast<std::uint64_t>(k);
        SimGame game(options);
        // A saved game replaces the setup. The check above limits this to one game, so every
        // iteration loads the same file.
        if (auto error = loadPath.empty() ? SetUpGame(game.play, options) : ResumeSavedGame(game.play, loadPath)) {
            std::cerr << "tycorra-sim: " << *error << "\n";
            return 2;
        }
        GameResult result = PlayGame(game, options);
        series.Add(result);
        // Winner 0 means no winner and gives an empty name.
        const std::string winner = result.winner != 0 ? game.play.Player(result.winner).Name : "";
        std::cout << "game " << k + 1 << ", " << GameLine(options.seed, result, winner) << "\n";
        if (printLog) {
            std::cout << Summary(game.play) << EndScreens(game.table);
            for (const auto& line : game.play.log.Lines()) std::cout << "  " << line.text << "\n";
        }
        // After the break, the totals are still printed, and Sound then returns false, so the exit
        // status is 1.
        if (!result.problem.empty()) {
            // The first broken or crashed game stops the run, so that its seed is the last line.
            std::cerr << "seed " << options.seed << ", " << result.problem << "\n";
            break;
        }
        // Only a game stopped at the throw cap is unfinished. Any other ending leaves nothing to
        // save and exits with 2.
        if (!savePath.empty() && result.ending != Ending::TurnCap) {
            std::cerr << "tycorra-sim: the game has ended, so there is nothing to save\n";
            return 2;
        }
        if (!savePath.empty())
            if (auto error = SaveSimulatedGame(game.play, savePath)) {
                std::cerr << "tycorra-sim: " << *error << "\n";
                return 2;
            }
    }
    // The time covers setting up and playing every game in the series.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The totals go to stdout and the machine-dependent speed to stderr, so stdout is the same for
    // the same seeds.
    std::cout << series.Totals() << std::flush;
    std::cerr << series.Speed(seconds);
    // Exits with 1 when any game crashed or broke an invariant, otherwise 0.
    return series.Sound() ? 0 : 1;
}
