/*
 * Builds the share analysis screen's data. It takes the share line and the scaled index line from
 * ShareChartOf, then derives from the share line a least-squares trend, a flat mean, a sliding
 * mean with its Bollinger band, and momentum, all keyed by the same period numbers. It also maps a
 * chart window to its default indicator period, parses the period typed into the box, and builds
 * the seven switch captions in the order of these lines.
 */
#include "game/market/share_analysis.h"

#include <cmath>
#include <cstdlib>

#include "game/market/share_chart.h"

namespace tycorra {

// Windows of up to 50 get 3, up to 100 get 10, and larger ones get 30, so 300 gives 30.
int AnalysisPeriodFor(int window) { return window <= 50 ? 3 : window <= 100 ? 10 : 30; }

namespace {

// Fewer than two points are returned unchanged, because the slope's denominator would be zero. For
// points (0,1) and (1,3): n = 2, sx = 1, sy = 4, sxx = 1 and sxy = 3, so the slope is (6 − 4)/(2 −
// 1) = 2 and the intercept is (4 − 2)/2 = 1.
ChartLine Trend(const ChartLine& share) {
    const double n = static_cast<double>(share.size());
    if (share.size() < 2) return share;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : share) {
        sx += x;
        sy += y;
        sxx += static_cast<double>(x) * x;
        sxy += x * y;
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    ChartLine line;
    for (const auto& point : share) line.emplace_back(point.first, intercept + slope * point.first);
    return line;
}

// An empty line yields an empty result, because the division sits inside the loop and never runs.
ChartLine Average(const ChartLine& share) {
    double sum = 0;
    for (const auto& point : share) sum += point.second;
    ChartLine line;
    for (const auto& point : share) line.emplace_back(point.first, sum / static_cast<double>(share.size()));
    return line;
}

// The sliding mean and the band two standard deviations (of the same points, as a population) either side.
void Sliding(const ChartLine& share, int period, ShareAnalysis& out) {
    // The first point lands at index period − 1, so a period longer than the line gives no points.
    // The variance is mean of squares minus squared mean, clamped at zero against rounding. For
    // values 1, 2, 3 with period 3: mean 2, variance 14/3 − 4 ≈ 0.667, deviation ≈ 0.816, band ≈
    // 0.37 to 3.63.
    const auto n = static_cast<std::size_t>(period);
    for (std::size_t i = n - 1; i < share.size(); ++i) {
        double sum = 0, squares = 0;
        for (std::size_t k = i + 1 - n; k <= i; ++k) {
            sum += share[k].second;
            squares += share[k].second * share[k].second;
        }
        const double mean = sum / period;
        const double deviation = std::sqrt(std::max(0.0, squares / period - mean * mean));
        out.sliding.emplace_back(share[i].first, mean);
        out.bollingerUpper.emplace_back(share[i].first, mean + 2 * deviation);
        out.bollingerLower.emplace_back(share[i].first, mean - 2 * deviation);
    }
}

// Starts at index period, so a period at least as long as the line gives an empty line.
ChartLine Momentum(const ChartLine& share, int period) {
    ChartLine line;
    const auto n = static_cast<std::size_t>(period);
    for (std::size_t i = n; i < share.size(); ++i) line.emplace_back(share[i].first, share[i].second - share[i - n].second);
    return line;
}

}  // namespace

// A non-company gives an empty analysis with no title. An empty share line stops before the
// indicators. The period is clamped to at least 1 so that Sliding's start index n − 1 cannot wrap.
ShareAnalysis AnalyseShare(const State& state, CompanyId company, int window, int period) {
    ShareAnalysis a;
    if (!IsCompany(company)) return a;
    const std::string& name = state.Company(company).Name;
    a.title = "Share analysis of " + name + " (" + std::to_string(Number(company)) + ")";
    a.shareCaption = name + "  ";
    const ShareChart chart = ShareChartOf(state, company, window);
    a.share = chart.share;
    a.index = chart.index;
    if (a.share.empty()) return a;
    a.trend = Trend(a.share);
    a.average = Average(a.share);
    Sliding(a.share, std::max(1, period), a);
    a.momentum = Momentum(a.share, std::max(1, period));
    return a;
}

// Empty or non-numeric text reads as 0 and gets the message with period 1, as does 0.6. Other
// values are rounded half away from zero, so 2.5 becomes 3.
AnalysisPeriodEntry ReadAnalysisPeriod(const std::string& typed) {
    const double value = typed.empty() ? 0 : std::strtod(typed.c_str(), nullptr);
    if (value < 1) return {1, std::string(kPeriodTooSmall)};
    return {static_cast<int>(std::lround(value)), std::nullopt};
}

std::vector<std::string> AnalysisCaptions(const ShareAnalysis& analysis, int period) {
    const std::string n = "(" + std::to_string(period) + ")";
    return {analysis.shareCaption,  "  Stock exchange index", "  Trend lines", "  Average value",
            "  Sliding average " + n, "  Bollinger band " + n, "  Momentum " + n};
}

}  // namespace tycorra
