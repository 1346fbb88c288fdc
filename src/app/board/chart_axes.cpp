#include "board/chart_axes.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "presentation/skin.h"

namespace tycorra::app {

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
