#pragma once
// A chart on a screen. The chart module draws it from plain figures; the panel keeps the figures last shown
// and, where the module cannot be loaded, says so in the chart's place, so that the screen still opens and
// everything else on it works.

#include <QWidget>

#include "app/charts/chart_drawing.h"

namespace tycorra::app {

class Skin;

class ChartPanel : public QWidget {
    Q_OBJECT
public:
    // The module is looked for in moduleFolder; the message, should it be missing, is in the skin's font.
    ChartPanel(const Skin& skin, const QString& moduleFolder, QWidget* parent);

    void ShowLines(LineChartFigures figures);
    void ShowPie(PieChartFigures figures);
    const LineChartFigures& Lines() const { return lines_; }
    const PieChartFigures& Pie() const { return pie_; }
    // The module's chart; null when the module is missing and the message stands in its place.
    QWidget* Chart() const { return chart_; }

private:
    using ShowLinesIn = void (*)(QWidget*, const LineChartFigures*);
    using ShowPieIn = void (*)(QWidget*, const PieChartFigures*);

    QWidget* chart_ = nullptr;
    ShowLinesIn showLines_ = nullptr;
    ShowPieIn showPie_ = nullptr;
    LineChartFigures lines_;
    PieChartFigures pie_;
};

}  // namespace tycorra::app
