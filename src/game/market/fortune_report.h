#pragma once
// The fortune development report: every player's fortune over his turns, in millions (or billions once
// a fortune has grown past 99,000 million), over the last 50 or 100 turns or the whole game.

#include <optional>
#include <string>
#include <vector>

#include "game/core/state.h"

namespace tycorra {

constexpr int kWholeGame = 0;  // the report's "all" window

struct FortuneReportSeries {
    Seat seat = kNoSeat;
    std::string name;
    std::int32_t colour = 0;                         // 24-bit, blue-green-red order
    std::vector<std::pair<int, double>> points;      // (turn, fortune in the report's unit)
};

struct FortuneReport {
    std::string unit = "$M";  // "$M" or "$B"
    int firstTurn = 0;        // the window's first and last turn
    int lastTurn = 0;
    std::vector<FortuneReportSeries> series;  // one per seat that took part
    double axisMax = 0;                       // 110% of the largest value
    double lowest = 0;                        // the smallest value plotted
    std::optional<double> axisMin;            // 90% of the smallest, when the window holds a whole history
};

// window: 50, 100 or kWholeGame (at least 50 turns).
FortuneReport MakeFortuneReport(const State& state, int window);

}  // namespace tycorra
