/*
 * Builds the pie slices of one player's portfolio: each held company is valued at its current
 * share price, the values are sorted largest first with a stable sort, and each slice's fraction
 * is its value over the summed total.
 */
#include "game/market/portfolio_chart.h"

#include <algorithm>

namespace tycorra {

namespace {
constexpr std::size_t kSlices = 5;
}

std::vector<PortfolioSlice> PortfolioSlices(const State& state, Seat seat) {
    std::vector<std::pair<CompanyId, Money>> holdings;
    Money total;
    for (CompanyId c : AllCompanies()) {
        const Quantity shares = state.holdings.Shares(seat, c);
        if (shares <= Quantity()) continue;
        const Money value = (shares * state.Company(c).SharePrice).Rounded();
        holdings.emplace_back(c, value);
        total += value;
    }
    // Also keeps the fractions below from dividing by a zero total.
    if (total <= Money()) return {};
    std::stable_sort(holdings.begin(), holdings.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    std::vector<PortfolioSlice> slices;
    const auto add = [&](std::string label, Money value) {
        slices.push_back({std::move(label), value, value.ToDouble() / total.ToDouble()});
    };
    // With seven holdings, four are named and the fifth slice is the total minus those four.
    const bool gathered = holdings.size() > kSlices;
    const std::size_t named = gathered ? kSlices - 1 : holdings.size();
    Money shown;
    for (std::size_t i = 0; i < named; ++i) {
        add(state.Company(holdings[i].first).Name, holdings[i].second);
        shown += holdings[i].second;
    }
    if (gathered) add("Other holdings", total - shown);
    return slices;
}

}  // namespace tycorra
