#pragma once
// The axes of the screens' price charts: periods along the bottom and prices up the side, spanning every
// point of the lines given with a little room above and below.

#include <vector>

class QChart;
class QColor;
class QChartView;
class QLineSeries;
class QWidget;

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

// Replaces the chart's axes and attaches every line to the new ones; the ranges span the visible lines, the
// values not below floor (prices never go below 0; a momentum does).
void FitPriceAxes(QChart* chart, const Skin& skin, const std::vector<QLineSeries*>& lines, double floor = 0.0);

}  // namespace tycorra::app
