#pragma once
// What the fuzz targets share: a prepared game to read into, made once.

#include "core/play.h"

namespace tycorra::fuzz {

// A state as the preparation before opening a saved game leaves it (real company data, warmed-up market).
const State& PreparedState();

}  // namespace tycorra::fuzz
