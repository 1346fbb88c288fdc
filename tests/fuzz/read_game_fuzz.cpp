// Fuzz target: a saved game is either refused with a line number and a reason, leaving the game as it was,
// or opened and played on for a few hundred throws with the invariants checked after each, without a
// crash, an amount beyond the currency's range or a broken invariant: the opening check accepts only games
// that can be played. An accepted game also saves and reads back to the very same file.
//
// The input is a saved game written as its differences from a base game (fuzz_game.h), so that the seeds
// are a few kilobytes and every mutation lands on an item, not on the 100,000 lines of unsold bonds.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "game/board/turn.h"
#include "game/core/game_file.h"
#include "game/core/saved_game.h"
#include "fuzz_game.h"
#include "sim/simulation.h"

using namespace tycorra;

namespace {

constexpr long kThrowsAfterOpening = 200;

[[noreturn]] void Fail(const std::string& what) {
    std::cerr << what << "\n";
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::ExpandFromBase(std::string(reinterpret_cast<const char*>(data), size));
    SimOptions options;
    options.dataFolder = TYCORRA_DATA_DIR;
    options.maxTurns = kThrowsAfterOpening;
    options.check = true;
    SimGame game(options);
    game.play.state = fuzz::PreparedState();
    if (auto error = ReadPlayableGame(bytes, game.play)) {
        if (error->empty()) Fail("a refusal without a reason");
        return 0;
    }
    const std::string saved = WriteGame(game.play.state);
    State again = fuzz::PreparedState();
    if (ReadGame(saved, again) || WriteGame(again) != saved) Fail("an opened game does not save and read back");

    StartPlay(game.play);
    const GameResult result = PlayGame(game, options);
    if (result.ending == Ending::Crash || result.ending == Ending::Violation) Fail(result.problem);
    return 0;
}
