/*
 * Shows every player's fortune as a line chart over the last 50 turns, the last 100 turns, or the
 * whole game. The constructor builds the chart, the unit label, the three window buttons and OK,
 * then draws once. Each SetWindow call stores the window and redraws from a fresh report made from
 * the current game state. The window button that matches window_ is highlighted on every draw.
 */
#include "app/board/fortune_report_screen.h"

#include <QLabel>

#include "app/board/chart_panel.h"
#include "app/board/screen_charts.h"
#include "app/core/program.h"
#include "game/market/fortune_report.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {

constexpr double kWidth = 640, kHeight = 460;
// Button i shows window kWindows[i]; the button captions follow the same order.
constexpr std::array<int, 3> kWindows = {50, 100, kWholeGame};

// A seat's colour as its line shows on the report's paper: the white seat's line in silver, which the
// cream paper does not swallow.
QColor PlayerColour(std::int32_t bgr) {
    // The colour is packed with red in the low byte: 0x0000FF gives pure red. Colours lighter than
    // 200 are darkened by a factor of 1.7, so white becomes about 150 grey.
    const QColor colour(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return colour.lightness() > 200 ? colour.darker(170) : colour;
}

}  // namespace

FortuneReportScreen::FortuneReportScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Development of fortune", QSizeF(kWidth, kHeight), parent),
      program_(program), window_(kWholeGame) {
    setObjectName("frmRapport");
    const Skin& skin = program.Look();
    chart_ = new ChartPanel(skin, program.ModuleFolder(), this);
    chart_->setGeometry(QRect(At(24, 52), QSize(skin.Px(kWidth - 48), skin.Px(320))));

    unit_ = new QLabel(this);
    unit_->setFont(skin.Serif(12, true));
    unit_->setStyleSheet("color: #5A3A1E; background: transparent;");
    unit_->setGeometry(QRect(At(28, 34), QSize(skin.Px(80), skin.Px(20))));

    const char* captions[] = {"50 turns", "100 turns", "All"};
    for (std::size_t i = 0; i < kWindows.size(); ++i) {
        auto* button = new PictureButton(skin, "plate", QSizeF(110, 30), captions[i], this);
        button->move(At(24 + 120 * static_cast<double>(i), kHeight - 74));
        button->SetClickSound([&program] { program.Click(); });
        const int window = kWindows[i];
        connect(button, &QAbstractButton::clicked, this, [this, window] { SetWindow(window); });
        windowButtons_[i] = button;
    }
    ok_ = new PictureButton(skin, "key", QSizeF(130, 38), "OK", this);
    ok_->move(At(kWidth - 24 - 130, kHeight - 78));
    ok_->SetClickSound([&program] { program.Click(); });
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
    Draw();
    KeepKeysForScreen();
}

void FortuneReportScreen::SetWindow(int window) {
    window_ = window;
    Draw();
}

QString FortuneReportScreen::Unit() const { return unit_->text(); }

void FortuneReportScreen::Draw() {
    const FortuneReport report = MakeFortuneReport(program_.GamePlay().state, window_);
    for (std::size_t i = 0; i < kWindows.size(); ++i) windowButtons_[i]->SetSelected(kWindows[i] == window_);
    unit_->setText(QString::fromStdString(report.unit));
    LineChartFigures chart = ScreenLineChart(skin_);
    chart.legend = LegendPlace::kBottom;
    chart.legendFont = skin_.Sans(10);
    // Keeps at least one turn of span on the axis. If the first and last turn are both 0, the axis
    // runs from 0 to 1.
    const int lastTurn = std::max(report.lastTurn, report.firstTurn + 1);
    chart.periods = RoundAxis(report.firstTurn, lastTurn);
    const double top = std::max(report.axisMax, 1.0);
    // A given axisMin is kept at least 1 below the top. Without one, the axis starts at zero
    // unless a value falls below it. For example, a lowest value of 250 with a top of 1000 gives
    // an axis from 0 to 1000.
    chart.values = RoundAxis(report.axisMin ? std::min(*report.axisMin, top - 1) : std::min(report.lowest, 0.0), top);
    // Lines are thinner the more turns they hold.
    const double width = report.lastTurn - report.firstTurn > 150 ? 1.0 : 2.0;
    for (const FortuneReportSeries& s : report.series)
        chart.lines.push_back({QString::fromStdString(s.name), PlayerColour(s.colour), width, true, Points(s.points)});
    chart_->ShowLines(std::move(chart));
}

void FortuneReportScreen::keyPressEvent(QKeyEvent* event) {
    if (!PressOnClosingKey(event, ok_)) SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app
