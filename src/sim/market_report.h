#pragma once
// The simulator's market report: many market periods of a fresh game, summarised.

#include <string>

#include "sim/simulation.h"

namespace tycorra {

// Runs the given number of market periods (share prices, then rates and price indices, as every throw
// does) on a game already set up, and returns the report. With sharesEach above 0 every seat first gets
// that many shares of every company, so that dividends, split messages and crashes have shareholders.
std::string MarketReport(SimGame& game, long periods, long long sharesEach = 0);

}  // namespace tycorra
