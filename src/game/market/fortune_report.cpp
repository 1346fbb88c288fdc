/*
 * Builds the fortune report from the fortune histories of the seats that took part at the start.
 * It fixes a turn window ending at the longest history and collects each seat's points inside it.
 * It then picks millions or billions from the largest rounded fortune, converts every point, and
 * derives the axis bounds last.
 */
#include "game/market/fortune_report.h"

#include <algorithm>
#include <cmath>

namespace tycorra {

namespace {

constexpr double kMillion = 1'000'000.0;
constexpr double kBillion = 1'000'000'000.0;
constexpr double kLargestInMillions = 99'000.0;  // beyond it the report counts in billions

bool TookPart(const PlayerRecord& p) { return p.StatusAtStart == PlayerStatus::Human || p.StatusAtStart == PlayerStatus::Computer; }

}  // namespace

FortuneReport MakeFortuneReport(const State& state, int window) {
    FortuneReport report;
    int last = 0;
    for (Seat s : SeatsUpTo(std::min<int>(state.game.StartPlayerCount, kSeats)))
        if (TookPart(state.Player(s))) last = std::max<int>(last, state.Player(s).HistoryLength);
    // The whole game starts at the starting capital, entry 0.
    const int length = window == kWholeGame ? std::max(last + 1, 50) : window;
    // Example: with the longest history at turn 120, a window of 50 gives firstTurn 71; a whole
    // game of only 30 turns still spans 50, so firstTurn stays 0.
    report.firstTurn = std::max(0, last - length + 1);
    report.lastTurn = last;

    // The raw fortunes first: the unit depends on the largest of them.
    double largest = 0;
    bool wholeHistoryShown = false;
    for (Seat s : SeatsUpTo(std::min<int>(state.game.StartPlayerCount, kSeats))) {
        const PlayerRecord& p = state.Player(s);
        if (!TookPart(p)) continue;
        FortuneReportSeries series{s, p.Name, p.Colour, {}};
        const auto& history = state.history.Fortune(s);
        // Stops at the smaller of HistoryLength and the last stored index.
        const int end = std::min<int>(p.HistoryLength, static_cast<int>(history.size()) - 1);
        for (int turn = report.firstTurn; turn <= end; ++turn) {
            const double fortune = history[static_cast<std::size_t>(turn)].ToDouble();
            series.points.emplace_back(turn, fortune);
            // Counted in whole millions: a fortune of 99,500 million is over 99,000, so the report
            // switches to billions.
            largest = std::max(largest, std::nearbyint(fortune / kMillion));
        }
        if (report.firstTurn == 0 && !series.points.empty()) wholeHistoryShown = true;
        report.series.push_back(std::move(series));
    }
    const double unit = largest > kLargestInMillions ? kBillion : kMillion;
    report.unit = unit == kBillion ? "$B" : "$M";
    double highest = 0, lowest = 0;
    bool any = false;
    for (auto& series : report.series)
        for (auto& point : series.points) {
            point.second = std::nearbyint(point.second / unit);
            // The first point seeds both bounds, so they do not start from 0; with no points at
            // all, both stay 0.
            highest = any ? std::max(highest, point.second) : point.second;
            lowest = any ? std::min(lowest, point.second) : point.second;
            any = true;
        }
    report.axisMax = highest * 1.1;
    report.lowest = lowest;
    // axisMin is set only when the window starts at turn 0 and some series has a point.
    if (wholeHistoryShown) report.axisMin = lowest * 0.9;
    return report;
}

}  // namespace tycorra
