#pragma once
// The price chart of the stock exchange: a share's price over the last periods beside the stock
// exchange index scaled to the share's price at the start of the window.

#include <string>
#include <utility>
#include <vector>

#include "game/core/state.h"

namespace tycorra {

struct ShareChart {
    std::string caption;                        // the company name framed by two spaces on each side
    std::vector<std::pair<int, double>> share;  // (period, price)
    std::vector<std::pair<int, double>> index;  // (period, index scaled to the share)
};

// The last `periods` periods up to the latest (at most the ring of kept periods; none before the first).
// Company 29 (none) or no history gives an empty chart captioned "     -----     ".
ShareChart ShareChartOf(const State& state, CompanyId company, int periods);

}  // namespace tycorra
