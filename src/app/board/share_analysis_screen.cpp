/*
 * A dialog that charts one company's share analysis and lets the player change the company, the
 * window, the period and the series shown. Every control ends in Draw, which asks AnalyseShare for
 * the current company_, window_ and period_, rebuilds the price chart and the momentum band from
 * scratch, and relabels the switches. Which series are shown lives only in the check boxes: Draw
 * reads them each time. The momentum switch also decides, through Arrange, whether the band takes
 * room under the prices.
 */
#include "app/board/share_analysis_screen.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <cmath>
#include <limits>

#include "app/board/business_widgets.h"
#include "app/board/chart_panel.h"
#include "app/board/screen_charts.h"
#include "app/core/program.h"
#include "game/market/share_analysis.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 720, kHeight = 560;
constexpr double kLeft = 24, kChartTop = 96, kChartWidth = 476, kChartHeight = 400;
// The series switches stand in a column just right of the chart, 12 away from it.
constexpr double kSwitchX = kLeft + kChartWidth + 12;
// Share in the game's red for falls, the index in its own bronze, the indicators in the group colours.
const std::array<QColor, ShareAnalysisScreen::kSeries> kColours = {
    QColor(0xD8, 0x3A, 0x2A), QColor(189, 117, 36),     QColor(0x2B, 0x3F, 0x7A), QColor(0x5E, 0x6B, 0x73),
    QColor(0x1F, 0x7A, 0x78), QColor(0x7A, 0x3B, 0x6E), QColor(0x2E, 0x6B, 0x4C)};
// Only the share and the index are on when the screen opens.
constexpr bool kShownAtOpening[ShareAnalysisScreen::kSeries] = {true, true, false, false, false, false, false};
// Series index of the Bollinger band's upper line; the lower line borrows its colour and its
// switch.
constexpr int kBollingerUpper = 5;
}  // namespace

ShareAnalysisScreen::ShareAnalysisScreen(Program& program, CompanyId company, QWidget* parent)
    : SkinnedDialog(program.Look(), "", QSizeF(kWidth, kHeight), parent), program_(program), company_(company) {
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(FieldStyle(skin_));
    const auto click = [&program] { program.Click(); };

    previous_ = new PictureButton(skin_, "key", QSizeF(40, 30), "<", this);
    previous_->move(At(kLeft, 50));
    next_ = new PictureButton(skin_, "key", QSizeF(40, 30), ">", this);
    next_->move(At(kLeft + 48, 50));
    // Steps back through company numbers with wrap-around: from company 1, (1 + kCompanies - 2) %
    // kCompanies + 1 gives kCompanies, the last one.
    connect(previous_, &QAbstractButton::clicked, this,
            [this] { Show(ToCompany((company_ + kCompanies - 2) % kCompanies + 1)); });
    connect(next_, &QAbstractButton::clicked, this, [this] { Show(ToCompany(company_ % kCompanies + 1)); });
    double x = kLeft + 110;
    for (int window : kAnalysisWindows) {
        auto* button = new PictureButton(skin_, "plate", QSizeF(110, 30), QString("%1 periods").arg(window), this);
        button->move(At(x, 50));
        connect(button, &QAbstractButton::clicked, this, [this, window] { SetWindow(window); });
        windowButtons_.emplace_back(window, button);
        x += 118;
    }
    AddCaption(*this, skin_, "Period", QRectF(x + 8, 50, 60, 30));
    periodBox_ = new QLineEdit(this);
    periodBox_->setMaxLength(3);
    periodBox_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), periodBox_));
    periodBox_->setFont(skin_.Serif(12));
    periodBox_->setAlignment(Qt::AlignRight);
    periodBox_->setGeometry(QRect(At(x + 70, 50), QSize(skin_.Px(50), skin_.Px(30))));
    periodBox_->installEventFilter(this);
    // A typed period is applied at once only when it is 1 or more; an empty box or 0 waits for
    // PeriodLeft. textEdited fires only on typing, so the setText calls in Draw and PeriodLeft
    // never come back here.
    connect(periodBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.toInt() >= 1) {
            period_ = text.toInt();
            Draw();
        }
    });

    prices_ = new ChartPanel(skin_, program.ModuleFolder(), this);
    momentum_ = new ChartPanel(skin_, program.ModuleFolder(), this);
    for (int i = 0; i < kSeries; ++i) {
        auto* check = new BrassCheck(skin_, "", this);
        check->setChecked(kShownAtOpening[i]);
        check->SetCaptionColour(kColours[static_cast<std::size_t>(i)].darker(130));
        check->move(At(kSwitchX, kChartTop + 40 * i));
        connect(check, &QAbstractButton::toggled, this, [this] { Draw(); });
        switches_[static_cast<std::size_t>(i)] = check;
    }

    auto* close = new PictureButton(skin_, "key", QSizeF(130, 36), "Close", this);
    close->move(At(kWidth - kLeft - 130, kHeight - 22 - 36));
    for (PictureButton* b : {previous_, next_, close}) b->SetClickSound(click);
    for (auto& [w, b] : windowButtons_) b->SetClickSound(click);
    connect(close, &QAbstractButton::clicked, this, &QDialog::close);

    // SetWindow marks the 100-period button and takes that window's period before Show draws the
    // opening company.
    SetWindow(100);
    Show(company);
    KeepKeysForScreen();
}

PictureButton* ShareAnalysisScreen::WindowButton(int window) const {
    for (const auto& [w, button] : windowButtons_)
        if (w == window) return button;
    return nullptr;
}

bool ShareAnalysisScreen::MomentumBandShown() const { return !momentum_->isHidden(); }

// Series numbers match the switches. Momentum is the only line on the band's chart, and 0 to 5
// index the prices' chart in the order Draw pushes them.
const PlottedLine& ShareAnalysisScreen::Series(int series) const {
    if (series == kMomentum) return momentum_->Lines().lines.at(0);
    return prices_->Lines().lines.at(static_cast<std::size_t>(series));
}

// Draw pushes the lower band line after the six price series, so it is always the last line.
const PlottedLine& ShareAnalysisScreen::BollingerLower() const { return prices_->Lines().lines.back(); }

void ShareAnalysisScreen::Show(CompanyId company) {
    company_ = company;
    Draw();
}

void ShareAnalysisScreen::SetWindow(int window) {
    window_ = window;
    // A new window resets the period to the one AnalysisPeriodFor gives it, dropping any typed
    // period.
    period_ = AnalysisPeriodFor(window);
    for (auto& [w, button] : windowButtons_) button->SetSelected(w == window);
    Draw();
}

void ShareAnalysisScreen::PeriodLeft() {
    const AnalysisPeriodEntry entry = ReadAnalysisPeriod(periodBox_->text().toStdString());
    period_ = entry.period;
    // The box shows the period before the message takes the focus, which leaves the box once more.
    periodBox_->setText(QString::number(period_));
    Draw();
    if (entry.message) ShowMessage(program_.GamePlay(), *entry.message);
}

void ShareAnalysisScreen::Draw() {
    const ShareAnalysis a = AnalyseShare(program_.GamePlay().state, company_, window_, period_);
    SetTitle(QString::fromStdString(a.title));
    const ChartLine* figures[kSeries] = {&a.share, &a.index, &a.trend, &a.average, &a.sliding, &a.bollingerUpper,
                                         &a.momentum};
    const std::vector<std::string> captions = AnalysisCaptions(a, period_);
    // Long windows draw thin lines so the points stay apart.
    const double width = window_ >= 300 ? 1 : 2;
    const auto line = [&](int series, const ChartLine& points) {
        const auto at = static_cast<std::size_t>(series);
        // Lines carry no caption because the captions go on the switches. Each line is shown only
        // while its switch is checked, so both band lines toggle together.
        return PlottedLine{{}, kColours[at], width, switches_[at]->isChecked(), Points(points)};
    };
    LineChartFigures prices = ScreenLineChart(skin_);
    LineChartFigures momentum = ScreenLineChart(skin_);
    for (int i = 0; i < kSeries; ++i) {
        (i == kMomentum ? momentum : prices).lines.push_back(line(i, *figures[i]));
        BrassCheck* check = switches_[static_cast<std::size_t>(i)];
        check->setText(QString::fromStdString(captions[static_cast<std::size_t>(i)]));
        check->resize(check->sizeHint());
    }
    // The band's lower line goes with its upper one, and last on the prices' chart.
    prices.lines.push_back(line(kBollingerUpper, a.bollingerLower));
    // The box is rewritten only when it differs and does not have the focus, so a period being
    // typed is not overwritten.
    if (periodBox_->text() != QString::number(period_) && !periodBox_->hasFocus())
        periodBox_->setText(QString::number(period_));
    Arrange();
    FitAxes(prices);
    // The band is low: three labels up its side stay legible, and the periods are read off the prices above.
    FitAxes(momentum, -std::numeric_limits<double>::infinity(), 3);
    momentum.periodLabels = false;
    prices_->ShowLines(std::move(prices));
    momentum_->ShowLines(std::move(momentum));
}

// The momentum takes the lowest fifth of the chart when it is on; the prices have the whole height otherwise.
void ShareAnalysisScreen::Arrange() {
    const bool band = switches_[kMomentum]->isChecked();
    // Example with kChartHeight 400: the prices get 320. The band starts 324 down and is 76 high,
    // so it ends at 400 with a gap of 4 between the two.
    const double pricesHeight = band ? kChartHeight * 0.8 : kChartHeight;
    prices_->setGeometry(QRect(At(kLeft, kChartTop), QSize(skin_.Px(kChartWidth), skin_.Px(pricesHeight))));
    momentum_->setGeometry(QRect(At(kLeft, kChartTop + kChartHeight * 0.81),
                                 QSize(skin_.Px(kChartWidth), skin_.Px(kChartHeight * 0.19))));
    momentum_->setVisible(band);
}

void ShareAnalysisScreen::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Return, Enter and Space close the screen just as Escape does; other keys go to the dialog.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        close();
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

bool ShareAnalysisScreen::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the box settles the period, and the focus event still goes on to the dialog.
    if (watched == periodBox_ && event->type() == QEvent::FocusOut) PeriodLeft();
    // The box takes digits only: Space stays the screen's key and closes it, as Enter and Escape do.
    const bool space = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    if (watched == periodBox_ && space) {
        close();
        // The event is consumed, so the box never receives the space.
        return true;
    }
    return SkinnedDialog::eventFilter(watched, event);
}

}  // namespace tycorra::app
