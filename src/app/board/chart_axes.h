#pragma once
// The axes of the screens' price charts: periods along the bottom and prices up the side, spanning every
// point of the lines given with a little room above and below.

#include <QList>
#include <QPointF>
#include <utility>
#include <vector>

class QChart;
class QColor;
class QChartView;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace tycorra {
struct ShareChart;
}

namespace tycorra::app {

class Skin;

// The chart of a share's price beside the stock exchange index, as the exchange and the company
// information show it: transparent, the share's line in the screen's own colour, the index in brass.
struct PriceChart {
    QChartView* view;
    QLineSeries* share;
    QLineSeries* index;
};
PriceChart MakePriceChart(const Skin& skin, int legendPoints, const QColor& shareColour, QWidget* parent);

// Replaces the chart's axes by new ones in the screens' style, periods or turns along the bottom and values
// up the side; the caller sets their ranges and attaches its lines.
struct ChartAxes {
    QValueAxis* periods;
    QValueAxis* values;
};
ChartAxes ReplaceAxes(QChart* chart, const Skin& skin);

// Replaces the chart's axes and attaches every line to the new ones; the ranges span the visible lines, the
// values not below floor (prices never go below 0; a momentum does).
void FitPriceAxes(QChart* chart, const Skin& skin, const std::vector<QLineSeries*>& lines, double floor = 0.0);

// The points of a line of (period, value) pairs as the rules compute them.
QList<QPointF> Points(const std::vector<std::pair<int, double>>& line);

// Shows a share's price chart as the rules compute it on the two lines of a price chart, captioned with
// the company, on axes fitted to both.
void ShowShareChart(QChart* chart, QLineSeries* share, QLineSeries* index, const ShareChart& figures, const Skin& skin);

}  // namespace tycorra::app
