#include "board/chart_axes.h"

#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "presentation/skin.h"

namespace tycorra::app {

PriceChart MakePriceChart(const Skin& skin, int legendPoints, const QColor& shareColour, QWidget* parent) {
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins());
    chart->legend()->setFont(skin.Sans(legendPoints));
    PriceChart made{nullptr, new QLineSeries, new QLineSeries};
    made.share->setColor(shareColour);
    made.index->setName("Stock exchange index");
    made.index->setColor(colours::Brass);
    chart->addSeries(made.share);
    chart->addSeries(made.index);
    made.view = new QChartView(chart, parent);
    made.view->setRenderHint(QPainter::Antialiasing);
    made.view->setStyleSheet("background: transparent;");
    return made;
}

void FitPriceAxes(QChart* chart, const Skin& skin, const std::vector<QLineSeries*>& lines, double floor) {
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    auto* periods = new QValueAxis;
    auto* prices = new QValueAxis;
    periods->setLabelFormat("%d");
    prices->setLabelFormat("%.0f");
    bool any = false;
    double first = 0, last = 0, low = 0, high = 0;
    for (const QLineSeries* line : lines)
        for (const QPointF& point : line->isVisible() ? line->points() : QList<QPointF>()) {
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
        periods->setRange(first, std::max(last, first + 1));
        const double margin = std::max(1.0, (high - low) * 0.05);
        prices->setRange(std::max(floor, low - margin), high + margin);
    }
    for (QValueAxis* axis : {periods, prices}) axis->setLabelsFont(skin.Sans(9));
    chart->addAxis(periods, Qt::AlignBottom);
    chart->addAxis(prices, Qt::AlignLeft);
    for (QLineSeries* line : lines) {
        line->attachAxis(periods);
        line->attachAxis(prices);
    }
}

}  // namespace tycorra::app
