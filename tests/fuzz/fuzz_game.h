#pragma once
// What the fuzz targets share: a prepared game to read into, made once.

#include <string>

#include "game/core/play.h"

namespace tycorra::fuzz {

// A state as the preparation before opening a saved game leaves it (real company data, warmed-up market).
const State& PreparedState();

// The fields the company data file fills, as one text: cheap to compare, unlike a whole saved game.
std::string CompanyDataFields(const State& state);

}  // namespace tycorra::fuzz
