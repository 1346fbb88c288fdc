#include "market/movers.h"

#include <cmath>

#include "core/format.h"

namespace tycorra {

namespace {

constexpr int kWindow = 30;

// Three passes, each taking the largest (or smallest) ratio not taken yet; on equal ratios the later
// company wins. A row is shown when the ratio, as a percentage to one decimal, is above (below) 100.
std::array<MoverRow, 3> Pick(const State& state, const std::array<float, kCompanies + 1>& ratio, bool gainers) {
    std::array<MoverRow, 3> rows{};
    std::array<bool, kCompanies + 1> taken{};
    for (MoverRow& row : rows) {
        int best = 0;
        for (int c = 1; c <= kCompanies; ++c) {
            if (taken[static_cast<std::size_t>(c)]) continue;
            const float r = ratio[static_cast<std::size_t>(c)];
            const float b = ratio[static_cast<std::size_t>(best)];
            if (best == 0 || (gainers ? r >= b : r <= b)) best = c;
        }
        taken[static_cast<std::size_t>(best)] = true;
        const double percent = std::nearbyint(100.0 * ratio[static_cast<std::size_t>(best)] * 10) / 10;
        if (gainers ? percent <= 100 : percent >= 100) continue;
        row.company = state.Company(best).Name + " (" + std::to_string(best) + ")";
        row.change = FormatFixed(100.0 * ratio[static_cast<std::size_t>(best)] - 100, 1);
        row.price = std::to_string(state.Company(best).SharePrice.FloorWhole());
    }
    return rows;
}

}  // namespace

std::optional<Movers> ShareMovers(const State& state) {
    const MarketRecord& m = state.market;
    if (m.HistoryCount <= kWindow) return std::nullopt;
    const auto& newest = m.PriceHistory[static_cast<std::size_t>((m.HistoryCount - 1) % kMarketRing)];
    const auto& before = m.PriceHistory[static_cast<std::size_t>((m.HistoryCount - kWindow) % kMarketRing)];
    std::array<float, kCompanies + 1> ratio{};
    for (std::size_t c = 1; c <= kCompanies; ++c) ratio[c] = newest[c] / before[c];
    return Movers{Pick(state, ratio, true), Pick(state, ratio, false)};
}

std::optional<IndexChangeLabel> IndexChange(const MarketRecord& market) {
    const Money before = market.AverageBefore;
    if (before == Money()) return std::nullopt;
    const Money change = market.AverageAfter - before;
    const double percent = change.ToDouble() / before.ToDouble() * 100;
    // Compared exactly: a change of 0.1 % is 1/1000 of the average before.
    if (change * 1000 >= before) return IndexChangeLabel{"+" + FormatPercent(percent), Rgb{64, 64, 255}};
    if (-change * 1000 >= before) return IndexChangeLabel{FormatPercent(percent), Rgb{255, 32, 32}};
    return IndexChangeLabel{"\xC2\xB1" "0.00%", Rgb{0, 0, 0}};
}

}  // namespace tycorra
