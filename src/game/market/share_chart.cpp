/*
 * Reads a company's prices for the newest count periods from the market's ring of price rows.
 * Beside them it builds an index line that starts at the share's first price and is multiplied
 * each later period by column 0 of that period's row, the period's change ratio. Limiting count to
 * the ring size keeps overwritten slots from being read.
 */
#include "game/market/share_chart.h"

#include <algorithm>

namespace tycorra {

ShareChart ShareChartOf(const State& state, CompanyId company, int periods) {
    const MarketRecord& market = state.market;
    ShareChart chart;
    const int count = std::min({periods, market.HistoryCount, kMarketRing});
    if (!IsCompany(company) || count <= 0) {
        chart.caption = "     -----     ";
        return chart;
    }
    chart.caption = "  " + state.Company(company).Name + "  ";
    const auto row = [&](int period) {
        return market.PriceHistory[static_cast<std::size_t>(period % kMarketRing)];
    };
    // With HistoryCount 450 and 300 periods, first is 150, and period % kMarketRing maps each
    // period onto its ring slot.
    const int first = market.HistoryCount - count;
    // The index follows the share's start price, period by period, by the index's own change.
    double index = row(first)[CompanyIndex(company)];
    for (int period = first; period < market.HistoryCount; ++period) {
        if (period > first) index *= row(period)[0];
        chart.share.emplace_back(period, row(period)[CompanyIndex(company)]);
        chart.index.emplace_back(period, index);
    }
    return chart;
}

}  // namespace tycorra
