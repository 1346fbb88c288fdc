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

// Sets the chart's axes to span the shown lines, the values not below floor (prices never go below 0; a
// momentum does). Without a shown point the axes stay as they are.
void FitAxes(LineChartFigures& chart, double floor = 0.0);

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
