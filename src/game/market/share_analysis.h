#pragma once
// The share analysis chart: a company's share price over a window of 50, 100 or 300 periods beside the
// scaled stock exchange index, with five technical indicators of the share over a period of N points.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/state.h"

namespace tycorra {

using ChartLine = std::vector<std::pair<int, double>>;  // (period, value)

struct ShareAnalysis {
    std::string title;         // "Share analysis of " name " (" number ")"
    std::string shareCaption;  // the name and two spaces
    ChartLine share;
    ChartLine index;           // scaled to the share's price at the start of the window
    ChartLine trend;           // least-squares straight line through the share
    ChartLine average;         // the mean of the window, flat
    ChartLine sliding;         // mean of the last N points, from the N-th point on
    ChartLine bollingerUpper;  // the sliding mean plus and minus two standard deviations of the same N points
    ChartLine bollingerLower;
    ChartLine momentum;        // the price less the price N points earlier, from point N + 1 on
};

// The windows the screen offers and the indicator period each one sets.
constexpr int kAnalysisWindows[] = {50, 100, 300};
int AnalysisPeriodFor(int window);

ShareAnalysis AnalyseShare(const State& state, CompanyId company, int window, int period);

// The period typed in the box on leaving it: at least 1, rounded; below 1 the message and N = 1.
struct AnalysisPeriodEntry {
    int period = 1;
    std::optional<std::string> message;
};
constexpr char kPeriodTooSmall[] = "Period must be at least 1.";
AnalysisPeriodEntry ReadAnalysisPeriod(const std::string& typed);

// The captions of the seven switches, the first being the share's own caption.
std::vector<std::string> AnalysisCaptions(const ShareAnalysis& analysis, int period);

}  // namespace tycorra
