// The chart module: the screens' charts drawn with Qt Charts behind three C entry points.
#include "app/charts/chart_drawing.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>

using tycorra::app::AxisRange;
using tycorra::app::LegendPlace;
using tycorra::app::LineChartFigures;
using tycorra::app::PieChartFigures;
using tycorra::app::PlottedLine;

namespace {

// The pie takes three fifths of its chart: its labels stand around it.
constexpr double kPieSize = 0.6;

// The chart of a view made by TycorraMakeChart, without its series and axes.
QChart* Emptied(QWidget* view) {
    // view must be one made by TycorraMakeChart, because the static cast depends on it being a
    // QChartView.
    QChart* chart = static_cast<QChartView*>(view)->chart();
    chart->removeAllSeries();
    // Axes taken off the chart are handed back to the caller, not destroyed, hence the delete
    // after each removal.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    return chart;
}

QValueAxis* Axis(const AxisRange& range, const char* labelFormat, const QFont& labelFont) {
    auto* axis = new QValueAxis;
    axis->setRange(range.low, range.high);
    // A step of zero or less keeps Qt's default tick placement.
    if (range.step > 0) {
        // Labels only where the axis really has the value they name.
        axis->setTickType(QValueAxis::TicksDynamic);
        // Anchoring at 0 puts ticks on multiples of the step: a step of 10 on a 3..47 range ticks
        // at 10, 20, 30 and 40.
        axis->setTickAnchor(0);
        axis->setTickInterval(range.step);
    }
    axis->setLabelFormat(labelFormat);
    axis->setLabelsFont(labelFont);
    return axis;
}

void PlaceLegend(QLegend* legend, LegendPlace place, const QFont& font) {
    legend->setVisible(place != LegendPlace::kNone);
    // kNone hides the legend, and every place other than kBottom puts it at the top.
    legend->setAlignment(place == LegendPlace::kBottom ? Qt::AlignBottom : Qt::AlignTop);
    legend->setFont(font);
}

QLineSeries* Series(const PlottedLine& line) {
    auto* series = new QLineSeries;
    series->setName(line.name);
    series->setPen(QPen(line.colour, line.width));
    series->replace(line.points);
    series->setVisible(line.shown);
    return series;
}

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* TycorraMakeChart(QWidget* parent) {
    auto* chart = new QChart;
    // The chart background is off and the view is transparent, so whatever lies behind the widget
    // shows through.
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins());
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet("background: transparent;");
    return view;
}

extern "C" Q_DECL_EXPORT void TycorraShowLines(QWidget* view, const LineChartFigures* figures) {
    QChart* chart = Emptied(view);
    chart->setTitle(QString());
    PlaceLegend(chart->legend(), figures->legend, figures->legendFont);
    // Periods are labelled as whole numbers and values are printed without decimals.
    QValueAxis* periods = Axis(figures->periods, "%d", figures->labelFont);
    periods->setLabelsVisible(figures->periodLabels);
    QValueAxis* values = Axis(figures->values, "%.0f", figures->labelFont);
    // The axes are on the chart before any series, so each series can be attached to both of them.
    chart->addAxis(periods, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    for (const PlottedLine& line : figures->lines) {
        QLineSeries* series = Series(line);
        chart->addSeries(series);
        series->attachAxis(periods);
        series->attachAxis(values);
    }
}

extern "C" Q_DECL_EXPORT void TycorraShowPie(QWidget* view, const PieChartFigures* figures) {
    QChart* chart = Emptied(view);
    chart->setTitle(figures->title);
    chart->setTitleFont(figures->titleFont);
    // Each slice carries its own label, so the legend is not needed.
    chart->legend()->hide();
    auto* pie = new QPieSeries;
    pie->setPieSize(kPieSize);
    chart->addSeries(pie);
    for (const tycorra::app::PieSlice& figure : figures->slices) {
        // The fraction becomes the slice's value, and the pie sizes each slice by its share of the
        // sum, so the fractions need not add up to 1.
        QPieSlice* slice = pie->append(figure.label, figure.fraction);
        slice->setBrush(figure.colour);
        slice->setLabelVisible(true);
        slice->setLabelFont(figures->labelFont);
    }
}
