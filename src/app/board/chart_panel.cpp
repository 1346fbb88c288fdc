/*
 * Shows a chart drawn by a separately loaded chart module, or a message where the module cannot be
 * found. The constructor looks up three entry points. Only when all three resolve does it place
 * the module's chart widget; otherwise it places the message and leaves the chart null. ShowLines
 * and ShowPie keep the figures in the panel and hand the module a pointer to that kept copy.
 */
#include "app/board/chart_panel.h"

#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {

QLabel* MissingModuleMessage(const Skin& skin, const QString& moduleFolder, QWidget* parent) {
    auto* message = new QLabel(QString("The chart cannot be drawn: the chart module (tycorra_charts) is missing "
                                       "from %1.").arg(moduleFolder), parent);
    message->setFont(skin.Sans(12));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setStyleSheet(QString("color: %1; background: transparent;").arg(colours::Ink.name()));
    return message;
}

}  // namespace

ChartPanel::ChartPanel(const Skin& skin, const QString& moduleFolder, QWidget* parent) : QWidget(parent) {
    // QLibrary does not unload the library when this local object is destroyed, so the resolved
    // function pointers stay usable after the constructor returns.
    QLibrary module(moduleFolder + "/tycorra_charts");
    using MakeChart = QWidget* (*)(QWidget*);
    const auto make = reinterpret_cast<MakeChart>(module.resolve("TycorraMakeChart"));
    showLines_ = reinterpret_cast<ShowLinesIn>(module.resolve("TycorraShowLines"));
    showPie_ = reinterpret_cast<ShowPieIn>(module.resolve("TycorraShowPie"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // All three entry points are needed. If any one fails to resolve, the module is treated as
    // missing and the message takes the chart's place.
    if (make && showLines_ && showPie_) {
        chart_ = make(this);
        layout->addWidget(chart_);
        return;
    }
    qWarning("The chart module is missing from %s: charts cannot be drawn", qPrintable(moduleFolder));
    layout->addWidget(MissingModuleMessage(skin, moduleFolder, this));
}

void ChartPanel::ShowLines(LineChartFigures figures) {
    // The figures are stored even without a chart, so Lines() reports what was last asked for. The
    // module gets a pointer to the stored copy, not to the caller's.
    lines_ = std::move(figures);
    if (chart_) showLines_(chart_, &lines_);
}

void ChartPanel::ShowPie(PieChartFigures figures) {
    pie_ = std::move(figures);
    if (chart_) showPie_(chart_, &pie_);
}

}  // namespace tycorra::app
