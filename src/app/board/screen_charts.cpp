/*
 * Turns game figures into line-chart figures for the board's screens. PriceChart starts from
 * ScreenLineChart's empty chart and converts the share and index pairs with Points. FitAxes then
 * sizes both axes from the points of the shown lines, and RoundAxis picks each axis's label step.
 */
#include "app/board/screen_charts.h"

#include <algorithm>

#include "game/market/share_chart.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

LineChartFigures ScreenLineChart(const Skin& skin) {
    LineChartFigures chart;
    chart.labelFont = skin.Sans(9);
    return chart;
}

AxisRange RoundAxis(double low, double high, int ticks) {
    const double span = std::max(high - low, 1e-9);
    // The fewest gaps the ticks leave within the span: a tick may fall on neither end.
    const double least = span / std::max(ticks - 1, 1);
    // Steps run 1, 2, 5, 10, 20, 50 and so on, and are never below 1. Example: 0 to 137 with five
    // ticks needs at least 137 / 4 = 34.25 per gap, so the step is 50.
    for (double power = 1;; power *= 10)
        for (double multiple : {1.0, 2.0, 5.0})
            if (multiple * power >= least) return {low, high, multiple * power};
}

void FitAxes(LineChartFigures& chart, double floor, int valueTicks) {
    bool any = false;
    double first = 0, last = 0, low = 0, high = 0;
    for (const PlottedLine& line : chart.lines)
        for (const QPointF& point : line.shown ? line.points : QList<QPointF>()) {
            if (!any) {
                first = last = point.x();
                low = high = point.y();
                any = true;
            }
            first = std::min(first, point.x());
            last = std::max(last, point.x());
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    if (!any) return;
    // A single period still gets a span of one along the bottom.
    chart.periods = RoundAxis(first, std::max(last, first + 1));
    // The room is five percent of the value range and at least 1. Example: values 40 to 140 become
    // 35 to 145 before rounding.
    const double margin = std::max(1.0, (high - low) * 0.05);
    chart.values = RoundAxis(std::max(floor, low - margin), high + margin, valueTicks);
}

QList<QPointF> Points(const std::vector<std::pair<int, double>>& line) {
    QList<QPointF> to;
    to.reserve(static_cast<qsizetype>(line.size()));
    for (const auto& [x, y] : line) to.append(QPointF(x, y));
    return to;
}

LineChartFigures PriceChart(const ShareChart& figures, const Skin& skin, const PriceChartLook& look) {
    LineChartFigures chart = ScreenLineChart(skin);
    chart.legend = LegendPlace::kTop;
    chart.legendFont = skin.Sans(look.legendPoints);
    const QString caption = QString::fromStdString(figures.caption);
    chart.lines = {{caption, look.shareColour, 1, look.shareShown, Points(figures.share)},
                   {"Stock exchange index", colours::Brass, 1, look.indexShown, Points(figures.index)}};
    FitAxes(chart);
    return chart;
}

}  // namespace tycorra::app
