#pragma once
// The figures of the screens' line charts: periods or turns along the bottom and values up the side,
// labelled in the screens' font, with axes that span every point of the lines shown and a little room
// above and below.

#include <QList>
#include <QPointF>
#include <utility>
#include <vector>

#include "app/charts/chart_drawing.h"

namespace tycorra {
struct ShareChart;
}

namespace tycorra::app {

class Skin;

// A line chart in the screens' style, with no lines yet.
LineChartFigures ScreenLineChart(const Skin& skin);

// An axis from low to high labelled at round values it really has: the multiples of a step of 1, 2 or 5
// times a power of ten (at least 1: the charts label whole numbers), the smallest that needs no more
// than the ticks given.
AxisRange RoundAxis(double low, double high, int ticks = 5);

// Sets the chart's axes to span the shown lines, the values not below floor (prices never go below 0; a
// momentum does), labelled at round values, at most valueTicks of them up the side. Without a shown
// point the axes stay as they are.
void FitAxes(LineChartFigures& chart, double floor = 0.0, int valueTicks = 5);

// The points of a line of (period, value) pairs as the rules compute them.
QList<QPointF> Points(const std::vector<std::pair<int, double>>& line);

// A share's price beside the stock exchange index, as the exchange and the company information show it:
// the share's line in the screen's own colour, captioned with the company, the index in brass, the legend
// above them; the axes fit the lines shown.
enum PriceLine { kShareLine, kIndexLine };
struct PriceChartLook {
    int legendPoints;
    QColor shareColour;
    bool shareShown = true;
    bool indexShown = true;
};
LineChartFigures PriceChart(const ShareChart& figures, const Skin& skin, const PriceChartLook& look);

}  // namespace tycorra::app
