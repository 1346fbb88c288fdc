#pragma once
// The pie of the portfolio tab: a player's five largest holdings by market value.

#include <string>
#include <vector>

#include "game/core/state.h"

namespace tycorra {

struct PortfolioSlice {
    std::string label;  // the company name, or "Other holdings"
    Money value;        // market value, whole dollars
    double fraction;    // of the whole portfolio's market value
};

// The largest holdings first (ties in company order). With more than five companies the fifth slice
// gathers all the holdings after the fourth, so that the slices always make up the whole portfolio.
// Empty when the player holds no shares of any value.
std::vector<PortfolioSlice> PortfolioSlices(const State& state, Seat seat);

}  // namespace tycorra
