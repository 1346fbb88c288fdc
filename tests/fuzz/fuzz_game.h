#pragma once
// What the fuzz targets share: a prepared game to read into, made once, and the base game the saved-game
// target's inputs are written against.

#include <string>

#include "game/core/play.h"

namespace tycorra::fuzz {

// A state as the preparation before opening a saved game leaves it (real company data, warmed-up market).
const State& PreparedState();

// The fields the company data file fills, as one text: cheap to compare, unlike a whole saved game.
std::string CompanyDataFields(const State& state);

// A saved game from its differences from the base game (seeds/read_game_base.sav, an early game of the
// simulator), as tests/fuzz/make_read_game_seeds.sh writes them: a line "=N" copies the next N lines of
// the base, a line "-N" skips the next N lines of the base, and any other line is a line of the game.
std::string ExpandFromBase(const std::string& differences);

}  // namespace tycorra::fuzz
