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
#include "app/board/screen_charts.h"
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
    void axesAreLabelledAtRoundValues_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("step");
        // A fortune report of a few millions was labelled "0, 0, 1, 2, 3" at fifths of its span.
        QTest::newRow("0 to 3.2 millions") << 0.0 << 3.2 << 5 << 1.0;
        // And "18, 20, 22, 23, 25": a grid line marked 20 stood at 19.75.
        QTest::newRow("18 to 25") << 18.0 << 25.0 << 5 << 2.0;
        QTest::newRow("prices") << 640.0 << 1'730.0 << 5 << 500.0;
        QTest::newRow("the momentum's three ticks") << -35.0 << 42.0 << 3 << 50.0;
        QTest::newRow("periods") << 200.0 << 299.0 << 5 << 50.0;
        QTest::newRow("billions") << 0.0 << 1.1e6 << 5 << 500'000.0;
    }

    // Labels stand at round values the axis really has: the step is 1, 2 or 5 times a power of ten, and
    // no more than the ticks asked for fall within the span.
    void axesAreLabelledAtRoundValues() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, ticks);
        QFETCH(double, step);
        const AxisRange axis = RoundAxis(low, high, ticks);
        QCOMPARE(axis.low, low);
        QCOMPARE(axis.high, high);
        QCOMPARE(axis.step, step);
        const int labelled = static_cast<int>(std::floor(high / step) - std::ceil(low / step)) + 1;
        QVERIFY(labelled <= ticks);
        QVERIFY(labelled >= 1);
    }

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
        figures.values = {25, 45, 10};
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
        // Labelled at the multiples of the step within the span: 30 and 40.
        QCOMPARE(values->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(values->tickAnchor(), 0.0);
        QCOMPARE(values->tickInterval(), 10.0);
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
