// The chart module: the charts it draws hold the figures the screens give it, a chart shown anew keeps
// nothing of before, and without the module every chart screen still opens and says why its chart is missing.
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/board_controller.h"
#include "app/board/board_window.h"
#include "app/board/chart_panel.h"
#include "app/board/company_information_screen.h"
#include "app/board/fortune_report_screen.h"
#include "app/board/share_analysis_screen.h"
#include "app/board/stock_exchange_screen.h"
#include "app/presentation/skin.h"

using namespace tycorra;
using namespace tycorra::app;

namespace {

QString BesideTheTest() { return QCoreApplication::applicationDirPath(); }

QValueAxis* AxisOf(QChart* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.front()) : nullptr;
}

}  // namespace

class ChartModuleTest : public QObject {
    Q_OBJECT

private slots:
    void linesAreDrawnAsGiven() {
        const Skin skin(QString(TYCORRA_DATA_DIR) + "/images", false);
        QWidget screen;
        ChartPanel panel(skin, BesideTheTest(), &screen);
        auto* view = qobject_cast<QChartView*>(panel.Chart());
        QVERIFY(view);
        LineChartFigures figures;
        figures.lines = {{"Share", Qt::blue, 2, true, {QPointF(10, 40), QPointF(11, 42), QPointF(12, 41)}},
                         {"Index", Qt::red, 1, false, {QPointF(10, 30), QPointF(12, 31)}}};
        figures.periods = {10, 12};
        figures.values = {25, 45};
        figures.valueTicks = 3;
        figures.periodLabels = false;
        figures.legend = LegendPlace::kBottom;
        panel.ShowLines(figures);

        QChart* chart = view->chart();
        const QList<QAbstractSeries*> series = chart->series();
        QCOMPARE(series.size(), 2);
        for (std::size_t i = 0; i < figures.lines.size(); ++i) {
            const PlottedLine& given = figures.lines[i];
            auto* drawn = qobject_cast<QLineSeries*>(series[static_cast<qsizetype>(i)]);
            QVERIFY(drawn);
            QCOMPARE(drawn->name(), given.name);
            QCOMPARE(drawn->pen().color(), given.colour);
            QCOMPARE(drawn->pen().widthF(), given.width);
            QCOMPARE(drawn->isVisible(), given.shown);
            QCOMPARE(drawn->points(), given.points);
            QCOMPARE(drawn->attachedAxes().size(), 2);
        }
        QValueAxis* periods = AxisOf(chart, Qt::Horizontal);
        QValueAxis* values = AxisOf(chart, Qt::Vertical);
        QVERIFY(periods && values);
        QCOMPARE(periods->min(), 10.0);
        QCOMPARE(periods->max(), 12.0);
        QVERIFY(!periods->labelsVisible());
        QCOMPARE(values->min(), 25.0);
        QCOMPARE(values->max(), 45.0);
        QCOMPARE(values->tickCount(), 3);
        QVERIFY(chart->legend()->isVisible());
        QCOMPARE(chart->legend()->alignment(), Qt::AlignBottom);

        // Shown anew: one line, no legend, and the earlier lines and axes are gone.
        figures.lines.pop_back();
        figures.legend = LegendPlace::kNone;
        panel.ShowLines(figures);
        QCOMPARE(chart->series().size(), 1);
        QCOMPARE(chart->axes().size(), 2);
        QVERIFY(!chart->legend()->isVisible());
    }

    void pieIsDrawnAsGiven() {
        const Skin skin(QString(TYCORRA_DATA_DIR) + "/images", false);
        QWidget screen;
        ChartPanel panel(skin, BesideTheTest(), &screen);
        auto* view = qobject_cast<QChartView*>(panel.Chart());
        QVERIFY(view);
        PieChartFigures figures{"Holdings", skin.SmallCaps(12), {}, skin.Sans(10)};
        figures.slices = {{"Granite", 0.75, Qt::red}, {"Lakeside", 0.25, Qt::green}};
        panel.ShowPie(figures);
        QChart* chart = view->chart();
        QCOMPARE(chart->title(), QString("Holdings"));
        QCOMPARE(chart->series().size(), 1);
        auto* pie = qobject_cast<QPieSeries*>(chart->series().front());
        QVERIFY(pie);
        QCOMPARE(pie->count(), 2);
        for (int i = 0; i < 2; ++i) {
            const QPieSlice* slice = pie->slices()[i];
            QCOMPARE(slice->label(), figures.slices[static_cast<std::size_t>(i)].label);
            QCOMPARE(slice->value(), figures.slices[static_cast<std::size_t>(i)].fraction);
            QCOMPARE(slice->brush().color(), figures.slices[static_cast<std::size_t>(i)].colour);
            QVERIFY(slice->isLabelVisible());
        }
        // A portfolio sold off: an empty pie, nothing left of the slices before.
        figures.slices.clear();
        panel.ShowPie(figures);
        QCOMPARE(chart->series().size(), 1);
        QCOMPARE(qobject_cast<QPieSeries*>(chart->series().front())->count(), 0);
    }

    void chartScreensOpenWithoutTheModule() {
        // The pictures' module is there, the charts' is not.
        QTemporaryDir modules;
        QVERIFY(QFile::link(BesideTheTest() + "/tycorra_pictures.so", modules.filePath("tycorra_pictures.so")));
        auto program = testing::MakeProgram(false, modules.path());
        program->Start();
        testing::StartGame(*program, 2, {false, false, false, false, false});
        program->Board()->Controller().StopTimers();

        auto* stock = new StockExchangeScreen(*program);
        stock->ShowChart();
        std::vector<std::unique_ptr<QDialog>> screens;
        screens.emplace_back(stock);
        screens.emplace_back(new CompanyInformationScreen(*program, CompanyId{3}));
        screens.emplace_back(new ShareAnalysisScreen(*program, CompanyId{5}));
        screens.emplace_back(new FortuneReportScreen(*program));
        for (const auto& screen : screens) {
            screen->show();
            QVERIFY2(QTest::qWaitForWindowExposed(screen.get()), "the chart screen on the screen");
            const QList<ChartPanel*> panels = screen->findChildren<ChartPanel*>();
            QVERIFY(!panels.isEmpty());
            for (const ChartPanel* panel : panels) {
                QVERIFY(!panel->Chart());
                const auto* message = panel->findChild<QLabel*>();
                QVERIFY(message);
                QVERIFY2(message->text().contains("chart module") && message->text().contains(modules.path()),
                         qPrintable(message->text()));
            }
        }
        // The figures are there all the same: the exchange's chart follows its share.
        QVERIFY(!stock->SharePrices().points.isEmpty());
        testing::SaveScreenshot(*stock, "stock_exchange_chart_without_module");
    }
};

QTEST_MAIN(ChartModuleTest)
#include "chart_module_test.moc"
