/*
 * Builds and rescales the line charts of share prices. MakePriceChart makes a transparent chart
 * with a share line and an index line inside a view. FitPriceAxes throws away the chart's axes
 * through ReplaceAxes, spans new ones over every visible point and attaches all the given lines.
 * ShowShareChart loads the rule-computed (period, value) pairs into the two lines and then fits
 * the axes.
 */
#include "board/chart_axes.h"

#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "market/share_chart.h"
#include "presentation/skin.h"

namespace tycorra::app {

PriceChart MakePriceChart(const Skin& skin, int legendPoints, const QColor& shareColour, QWidget* parent) {
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins());
    chart->legend()->setFont(skin.Sans(legendPoints));
    // The view is filled in below, once the chart exists to hand to it.
    PriceChart made{nullptr, new QLineSeries, new QLineSeries};
    made.share->setColor(shareColour);
    made.index->setName("Stock exchange index");
    made.index->setColor(colours::Brass);
    chart->addSeries(made.share);
    chart->addSeries(made.index);
    // The view takes ownership of the chart, and the chart owns the series added to it.
    made.view = new QChartView(chart, parent);
    made.view->setRenderHint(QPainter::Antialiasing);
    made.view->setStyleSheet("background: transparent;");
    return made;
}

ChartAxes ReplaceAxes(QChart* chart, const Skin& skin) {
    // removeAxis hands the axis back to the caller, so it is deleted here. Without this, each
    // refit would leave the old axes on the chart.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const ChartAxes axes{new QValueAxis, new QValueAxis};
    axes.periods->setLabelFormat("%d");
    axes.values->setLabelFormat("%.0f");
    for (QValueAxis* axis : {axes.periods, axes.values}) axis->setLabelsFont(skin.Sans(9));
    chart->addAxis(axes.periods, Qt::AlignBottom);
    chart->addAxis(axes.values, Qt::AlignLeft);
    return axes;
}

void FitPriceAxes(QChart* chart, const Skin& skin, const std::vector<QLineSeries*>& lines, double floor) {
    const auto [periods, prices] = ReplaceAxes(chart, skin);
    bool any = false;
    double first = 0, last = 0, low = 0, high = 0;
    for (const QLineSeries* line : lines)
        for (const QPointF& point : line->isVisible() ? line->points() : QList<QPointF>()) {
            // The first point seeds all four bounds, so the bounds do not start at a zero that no
            // point has.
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
    if (any) {
        // A single period would give an empty range, so the span is at least one: points only at
        // period 5 give 5 to 6.
        periods->setRange(first, std::max(last, first + 1));
        // The margin is 5% of the spread but never under 1. For example, 100 to 140 gives 98 to
        // 142, and 0.5 to 3 gives max(0, -0.5) = 0 to 4 with the default floor.
        const double margin = std::max(1.0, (high - low) * 0.05);
        prices->setRange(std::max(floor, low - margin), high + margin);
    }
    // Hidden lines are attached too, so a line shown later is drawn against these axes. With no
    // points at all, the ranges stay as the new axes start.
    for (QLineSeries* line : lines) {
        line->attachAxis(periods);
        line->attachAxis(prices);
    }
}

QList<QPointF> Points(const std::vector<std::pair<int, double>>& line) {
    QList<QPointF> to;
    to.reserve(static_cast<qsizetype>(line.size()));
    for (const auto& [x, y] : line) to.append(QPointF(x, y));
    return to;
}

void ShowShareChart(QChart* chart, QLineSeries* share, QLineSeries* index, const ShareChart& figures, const Skin& skin) {
    share->replace(Points(figures.share));
    index->replace(Points(figures.index));
    share->setName(QString::fromStdString(figures.caption));
    FitPriceAxes(chart, skin, {share, index});
}

}  // namespace tycorra::app
