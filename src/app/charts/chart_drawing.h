#pragma once
// What the chart module offers the program: line and pie charts drawn with Qt Charts from plain figures.
// The module is built from chart_drawing.cpp and loaded the first time a screen shows a chart, so that
// neither the start nor the board loads Qt Charts and the OpenGL libraries that come with it.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

class QWidget;

namespace tycorra::app {

// A line of a chart: named in the legend, drawn in its colour and width, left out while it is not shown.
struct PlottedLine {
    QString name;
    QColor colour;
    double width = 1;
    bool shown = true;
    QList<QPointF> points;
};

// The values an axis spans, and the distance between its labelled ticks, which stand at the multiples
// of it within the span (0: the ends and three ticks evenly between them).
struct AxisRange {
    double low = 0;
    double high = 1;
    double step = 0;
};

enum class LegendPlace { kNone, kTop, kBottom };

// Lines over periods or turns along the bottom and values up the side, both labelled in whole numbers.
struct LineChartFigures {
    std::vector<PlottedLine> lines;
    AxisRange periods;
    AxisRange values;
    QFont labelFont;
    bool periodLabels = true;
    LegendPlace legend = LegendPlace::kNone;
    QFont legendFont;
};

// A slice of a pie, with its label beside it.
struct PieSlice {
    QString label;
    double fraction;
    QColor colour;
};

struct PieChartFigures {
    QString title;
    QFont titleFont;
    std::vector<PieSlice> slices;
    QFont labelFont;
};

}  // namespace tycorra::app

// The module's entry points: a new, empty chart for a screen to place, with a transparent background; and
// a chart made by the module drawn anew from the figures given, its earlier lines or slices gone.
extern "C" QWidget* TycorraMakeChart(QWidget* parent);
extern "C" void TycorraShowLines(QWidget* chart, const tycorra::app::LineChartFigures* figures);
extern "C" void TycorraShowPie(QWidget* chart, const tycorra::app::PieChartFigures* figures);
