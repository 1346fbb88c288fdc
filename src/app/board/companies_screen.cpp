/*
 * Runs the window where the current player applies to take over a company or sells one, with its
 * value, the deal's figures and a chart. The constructor lays out every widget once. ShowMode
 * switches between the take-over and sale pages, Show picks the company, and the slider picks the
 * bid; each of these ends in ShowFigures. ShowFigures refills the rows and decides which page's
 * widgets are visible. Transact carries out the deal, by an order to the host in a joined game or
 * locally. Closing the window clears the board's site mark.
 */
#include "app/board/companies_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>

#include "app/board/business_widgets.h"
#include "game/core/format.h"
#include "game/core/guarded_action.h"
#include "app/core/program.h"
#include "app/network/joined_game.h"
#include "game/finance/companies.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {
// Positions and sizes are in the dialog's logical units, turned into pixels by At and the skin's
// Px.
constexpr double kWidth = 640, kHeight = 600;
constexpr double kLeft = 30, kRowsTop = 134, kRowStep = 26, kFigureX = 330, kFigureW = 280;
// Eight rows: four for the company's value and up to four for the deal's figures.
constexpr int kRows = 8;
constexpr double kSliderLeft = kLeft + 110, kSliderWidth = 450;
constexpr double kSliderTop = 352, kChartTop = 428, kChartHeight = 82;

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Dollars(Money amount) { return Text(FormatDollars(amount)); }
}  // namespace

// The board's chance of saying yes at each of the seven bid steps, the chosen one in gold: the player sees
// what a larger premium buys.
class AcceptanceChart : public QWidget {
public:
    AcceptanceChart(const Skin& skin, QWidget* parent) : QWidget(parent), skin_(skin) {}
    void SetBid(int bid) {
        bid_ = bid;
        update();
    }

protected:
    // Each bid step gets an equal slot of the width. Its bar is half a slot wide and centred, with
    // a height proportional to TakeOverChance, read as a percentage. Above the bar stands the step
    // and below it the premium, twice the step: a step of 10 reads 10% above and +20% below.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect().adjusted(1, 1, -1, -1);
        p.setPen(QPen(colours::Brass, 1));
        p.setBrush(colours::PaperDark);
        p.drawRoundedRect(area, 4, 4);
        // The bottom strip is kept for the premium labels and the top strip for the labels over
        // the tallest bars.
        const double labelH = skin_.Px(14), top = skin_.Px(16);
        const double slot = area.width() / static_cast<double>(kBidSteps.size());
        const double barsBottom = area.bottom() - labelH - 2;
        p.setFont(skin_.Sans(9));
        for (std::size_t i = 0; i < kBidSteps.size(); ++i) {
            const int bid = kBidSteps[i];
            const double chance = TakeOverChance(bid) / 100;
            const double x = area.left() + slot * static_cast<double>(i);
            const double h = (barsBottom - top) * chance;
            const QRectF bar(x + slot * 0.25, barsBottom - h, slot * 0.5, h);
            // bid_ stays at kDefaultBid until SetBid is called, matching the slider's starting
            // position.
            const bool chosen = bid == bid_;
            p.setPen(QPen(colours::WoodDark, 0.8));
            p.setBrush(chosen ? colours::Gold : colours::Baize);
            p.drawRect(bar);
            p.setPen(colours::Ink);
            p.drawText(QRectF(x, bar.top() - skin_.Px(14), slot, skin_.Px(13)), Qt::AlignCenter,
                       QString("%1%").arg(bid));
            p.drawText(QRectF(x, barsBottom + 2, slot, labelH), Qt::AlignCenter,
                       QString("+%1%").arg(2 * bid));
        }
    }

private:
    const Skin& skin_;
    int bid_ = kDefaultBid;
};

// Where the company's value goes in a sale: a bar of the whole value, nine tenths in baize to the seller
// and one tenth in red to the bank, each with its amount under it.
class SaleChart : public QWidget {
public:
    SaleChart(const Skin& skin, QWidget* parent) : QWidget(parent), skin_(skin) {}
    void SetFigures(const SaleFigures& figures) {
        figures_ = figures;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect().adjusted(1, 1, -1, -1);
        p.setPen(QPen(colours::Brass, 1));
        p.setBrush(colours::PaperDark);
        p.drawRoundedRect(area, 4, 4);
        const double margin = skin_.Px(16);
        const QRectF bar(area.left() + margin, area.top() + skin_.Px(40), area.width() - 2 * margin, skin_.Px(34));
        const double total = (figures_.revenue + figures_.fee).ToDouble();
        // The seller's part of the bar is revenue / (revenue + fee), so 900 and 100 give 0.9. With
        // nothing to share, the bar still splits at 0.9 so both parts stay drawn.
        const double share = total > 0 ? figures_.revenue.ToDouble() / total : 0.9;
        const QRectF seller(bar.left(), bar.top(), bar.width() * share, bar.height());
        // The bank's part is whatever width the seller's part leaves.
        const QRectF bank(seller.right(), bar.top(), bar.width() - seller.width(), bar.height());
        p.setPen(QPen(colours::WoodDark, 0.8));
        p.setBrush(colours::Baize);
        p.drawRect(seller);
        p.setBrush(QColor(0xD8, 0x3A, 0x2A));
        p.drawRect(bank);
        p.setFont(skin_.Serif(12, true));
        p.setPen(colours::Wood);
        const QRectF heading(bar.left(), area.top() + skin_.Px(10), bar.width(), skin_.Px(24));
        p.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, "The company's value, shared by the sale");
        p.setPen(colours::Paper);
        p.drawText(seller, Qt::AlignCenter, "To you: " + QString::fromStdString(FormatDollars(figures_.revenue)));
        const QRectF under(bar.left(), bar.bottom() + skin_.Px(6), bar.width(), skin_.Px(22));
        p.setFont(skin_.Sans(10));
        p.setPen(colours::Ink);
        p.drawText(under, Qt::AlignLeft | Qt::AlignVCenter, "Sales revenue, 90%");
        p.drawText(under, Qt::AlignRight | Qt::AlignVCenter,
                   "Selling fee to the bank, 10%: " + QString::fromStdString(FormatDollars(figures_.fee)));
    }

private:
    const Skin& skin_;
    SaleFigures figures_;
};

CompaniesScreen::CompaniesScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Company - Apply for take over", QSizeF(kWidth, kHeight), parent),
      program_(program) {
    setModal(false);
    // The window is non-modal so the board can be clicked while it is open, and it is deleted on
    // close, so no pointer to it may be kept past close().
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(FieldStyle(skin_));
    // Every button below plays the program's click sound through this lambda.
    const auto click = [&program] { program.Click(); };

    takeOverTab_ = new PictureButton(skin_, "plate", QSizeF(190, 32), "Apply for take over", this);
    takeOverTab_->move(At(kLeft, 50));
    saleTab_ = new PictureButton(skin_, "plate", QSizeF(190, 32), "Sell company", this);
    saleTab_->move(At(kLeft + 200, 50));
    connect(takeOverTab_, &QAbstractButton::clicked, this, [this] { ShowMode(true); });
    connect(saleTab_, &QAbstractButton::clicked, this, [this] { ShowMode(false); });

    previous_ = new PictureButton(skin_, "key", QSizeF(40, 30), "<", this);
    previous_->move(At(kLeft, 92));
    next_ = new PictureButton(skin_, "key", QSizeF(40, 30), ">", this);
    next_->move(At(kLeft + 48, 92));
    // StepCompany picks the company before or after the current one that fits the mode. Both
    // arrows share this lambda, copied into each connection.
    const auto step = [this](int direction) {
        Show(StepCompany(program_.GamePlay().state, Seat(), company_, direction, takeOverMode_));
    };
    connect(previous_, &QAbstractButton::clicked, this, [step] { step(-1); });
    connect(next_, &QAbstractButton::clicked, this, [step] { step(1); });
    heading_ = AddFigure(*this, skin_, QRectF(kLeft + 100, 92, kWidth - 2 * kLeft - 100, 30), Qt::AlignLeft);
    heading_->setFont(skin_.SmallCaps(15));

    for (int i = 0; i < kRows; ++i) {
        // The last four rows sit 8 units lower to set the deal apart: row 3 is at 134 + 78 = 212
        // and row 4 at 134 + 104 + 8 = 246.
        const double y = kRowsTop + kRowStep * i + (i >= 4 ? 8 : 0);
        rows_.push_back({AddCaption(*this, skin_, "", QRectF(kLeft, y, kFigureX - kLeft, 24)),
                         AddFigure(*this, skin_, QRectF(kFigureX, y, kFigureW, 24))});
    }

    auto* sliderCaption = AddCaption(*this, skin_, "Bid step", QRectF(kLeft, kSliderTop, 90, 24));
    slider_ = new QSlider(Qt::Horizontal, this);
    // The slider's value is an index into kBidSteps, not the bid itself; Bid() maps it back.
    slider_->setRange(0, static_cast<int>(kBidSteps.size()) - 1);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    // The slider starts on the index of kDefaultBid, the same bid the acceptance chart first
    // highlights.
    slider_->setValue(static_cast<int>(std::find(kBidSteps.begin(), kBidSteps.end(), kDefaultBid) - kBidSteps.begin()));
    slider_->setGeometry(QRect(At(kSliderLeft, kSliderTop), QSize(skin_.Px(kSliderWidth), skin_.Px(24))));
    slider_->setStyleSheet(
        "QSlider::groove:horizontal { height: 6px; background: #F1E6C3; border: 1px solid #B8862B; border-radius: 3px; }"
        "QSlider::handle:horizontal { width: 14px; margin: -6px 0; background: #E2B857; border: 1px solid #5A3A1E;"
        " border-radius: 3px; }");
    // Any move of the slider recomputes the figures and moves the chart's highlight.
    connect(slider_, &QSlider::valueChanged, this, [this] { ShowFigures(); });
    bidWidgets_ = {sliderCaption, slider_};
    // The step labels stand under the slider's handle positions, which lie half a handle inside the groove.
    const double handle = 7, stepWidth = (kSliderWidth - 2 * handle) / static_cast<double>(kBidSteps.size() - 1);
    for (std::size_t i = 0; i < kBidSteps.size(); ++i) {
        auto* label = AddCaption(*this, skin_, QString("%1%").arg(kBidSteps[i]),
                                 QRectF(kSliderLeft + handle + stepWidth * static_cast<double>(i) - 20, kSliderTop + 24, 40, 18),
                                 Qt::AlignCenter);
        bidWidgets_.push_back(label);
    }
    denial_ = AddFigure(*this, skin_, QRectF(kLeft, kSliderTop + 46, kWidth - 2 * kLeft, 24), Qt::AlignLeft);
    chart_ = new AcceptanceChart(skin_, this);
    chart_->setGeometry(QRect(At(kLeft, kChartTop), QSize(skin_.Px(kWidth - 2 * kLeft), skin_.Px(kChartHeight))));
    auto* note = AddCaption(*this, skin_, "The probability that the deal will be accepted contra the bid premium.",
                            QRectF(kLeft, kChartTop + kChartHeight + 2, kWidth - 2 * kLeft, 20), Qt::AlignCenter);
    note->setFont(skin_.Sans(9));
    // bidWidgets_ gathers everything that is hidden whenever the take-over page is not showing.
    bidWidgets_.insert(bidWidgets_.end(), {denial_, chart_, note});
    // The sale's page has its split of the value where the take-over's page has its bid.
    saleChart_ = new SaleChart(skin_, this);
    // The sale chart takes the same place as the slider, because only one of the two pages is
    // visible at a time.
    saleChart_->setGeometry(QRect(At(kLeft, kSliderTop), QSize(skin_.Px(kWidth - 2 * kLeft), skin_.Px(110))));

    forbidden_ = new QLabel(this);
    forbidden_->setWordWrap(true);
    forbidden_->setFont(skin_.Serif(12));
    forbidden_->setStyleSheet("color: #2A1B0C; background: #F1E6C3; border: 1px solid #B8862B; padding: 10px;");
    forbidden_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The panel starts at 134 + 104 + 8 = 246, the fifth row's place. It covers the deal rows,
    // while the four value rows above it stay readable.
    forbidden_->setGeometry(
        QRect(At(kLeft, kRowsTop + 4 * kRowStep + 8), QSize(skin_.Px(kWidth - 2 * kLeft), skin_.Px(200))));

    // The buttons stand 24 units above the bottom: 600 − 24 − 36 = 540.
    const double buttonsY = kHeight - 24 - 36;
    action_ = new PictureButton(skin_, "key", QSizeF(130, 36), "Apply", this);
    action_->move(At(kLeft, buttonsY));
    information_ = new PictureButton(skin_, "key", QSizeF(130, 36), "Information", this);
    information_->move(At((kWidth - 130) / 2, buttonsY));
    auto* close = new PictureButton(skin_, "key", QSizeF(130, 36), "Close", this);
    close->move(At(kWidth - kLeft - 130, buttonsY));
    connect(action_, &QAbstractButton::clicked, this, [this] { Transact(); });
    connect(information_, &QAbstractButton::clicked, this, [this] { emit InformationAsked(company_); });
    connect(close, &QAbstractButton::clicked, this, &QDialog::close);
    for (PictureButton* b : {takeOverTab_, saleTab_, previous_, next_, action_, information_, close})
        b->SetClickSound(click);

    // The rules choose the opening mode and company; ShowMode still checks the mode and may refuse
    // it.
    const CompanyChoice opening = CompaniesScreenOpening(program_.GamePlay().state, Seat());
    takeOverMode_ = opening.takeOverMode;
    company_ = opening.company;
    ShowMode(takeOverMode_);
}

tycorra::Seat CompaniesScreen::Seat() const { return program_.GamePlay().state.game.CurrentPlayer; }

// The slider's range keeps its value within 0 to kBidSteps.size() − 1.
int CompaniesScreen::Bid() const { return kBidSteps[static_cast<std::size_t>(slider_->value())]; }

void CompaniesScreen::ShowMode(bool takeOverMode) {
    Play& play = program_.GamePlay();
    // On a refusal, the mode, title, tabs and company all stay as they were.
    if (auto refusal = CompaniesTabRefusal(play.state, Seat(), takeOverMode)) {
        ShowMessage(play, *refusal);
        return;
    }
    takeOverMode_ = takeOverMode;
    SetTitle(takeOverMode ? "Company - Apply for take over" : "Company - Sales");
    takeOverTab_->SetSelected(takeOverMode);
    saleTab_->SetSelected(!takeOverMode);
    action_->setText(takeOverMode ? "Apply" : "Sell");
    // The company shown stays when it fits the new mode; otherwise the next one that does.
    Show(FitsCompaniesMode(play.state, Seat(), company_, takeOverMode)
             ? company_
             : StepCompany(play.state, Seat(), company_, 1, takeOverMode));
}

void CompaniesScreen::ChooseFromBoard(CompanyId company) {
    // A company that does not fit the current mode leaves the screen as it is.
    if (FitsCompaniesMode(program_.GamePlay().state, Seat(), company, takeOverMode_)) Show(company);
}

void CompaniesScreen::Show(CompanyId company) {
    company_ = company;
    // The board's mark moves before the figures are refreshed.
    emit MarkSite(company_);
    ShowFigures();
}

void CompaniesScreen::ShowFigures() {
    const State& state = program_.GamePlay().state;
    const CompanyId c = company_;
    // The rules for the current mode decide whether the deal's figures, the bid or sale widgets
    // and the action button appear.
    const bool allowed = takeOverMode_ ? CanTakeOver(state, c, Seat()) : CanSellCompany(state, c, Seat());
    heading_->setText(QString("%1  (%2)").arg(Text(state.Company(c).Name)).arg(Number(c)));
    // The four value rows are filled even when the deal is forbidden.
    std::vector<std::pair<QString, QString>> shown = {{"Company name", Text(state.Company(c).Name)},
                                                      {"Site value", Dollars(state.Company(c).SitePrice)},
                                                      {"Infrastructure value", Dollars(InfraValue(state, c))},
                                                      {"Total company value", Dollars(CompanyValue(state, c))}};
    if (allowed && takeOverMode_) {
        const int bid = Bid();
        const TakeOverFigures f = ComputeTakeOverFigures(state, c, bid);
        // The take-over adds four rows, for eight in all; the caption reads "Bid premium (2 x 10%
        // = 20%)" for a bid of 10.
        shown.insert(shown.end(), {{QString("Bid premium (2 x %1% = %2%)").arg(bid).arg(2 * bid), Dollars(f.premium)},
                                   {"Total amount to owner", Dollars(f.toOwner)},
                                   {"Mediating fee (20% to bank)", Dollars(f.fee)},
                                   {"Total purchasing amount", Dollars(f.total)}});
        denial_->setText("Total cost if the application is denied: " + Dollars(f.denialCost));
        chart_->SetBid(bid);
    } else if (allowed) {
        const SaleFigures f = ComputeSaleFigures(state, c);
        // A sale adds two rows, for six in all.
        shown.insert(shown.end(), {{"Selling fee (10% to the bank)", Dollars(f.fee)}, {"Sales revenue", Dollars(f.revenue)}});
        saleChart_->SetFigures(f);
    }
    // Rows beyond the ones filled are cleared, so a longer page's rows do not linger after a
    // switch; Rows() then skips them.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool used = i < shown.size();
        rows_[i].caption->setText(used ? shown[i].first : QString());
        rows_[i].figure->setText(used ? shown[i].second : QString());
    }
    for (QWidget* w : bidWidgets_) w->setVisible(allowed && takeOverMode_);
    saleChart_->setVisible(allowed && !takeOverMode_);
    // The forbidding text depends on the mode and is set only when the deal is not allowed.
    forbidden_->setText(allowed ? QString() : Text(takeOverMode_ ? TakeOverForbiddenText() : SaleForbiddenText()));
    forbidden_->setVisible(!allowed);
    // The action button is hidden when the rules forbid the deal.
    action_->setVisible(allowed);
}

void CompaniesScreen::Transact() {
    Play& play = program_.GamePlay();
    // In a joined game the host decides; its answer (the board's word on a take-over, the sale's
    // confirmation) or its refusal shows when it comes, and a sale ends the business here as it does locally.
    if (JoinedGame* joined = program_.Joined()) {
        if (takeOverMode_) {
            joined->Send(net::TakeOverBid{company_, Bid()});
            return;
        }
        joined->Send(net::CompanySaleOrder{company_});
        close();
        return;
    }
    if (takeOverMode_) {
        // A refused action shows its text and leaves the screen open. Otherwise the answer carries
        // the board's verdict and its message.
        const auto answer = RunGuardedAction(play, [&] { return ApplyForTakeOver(play, Seat(), company_, Bid()); });
        if (answer.Refused()) {
            ShowMessage(play, answer.RefusalText());
            return;
        }
        ShowMessage(play, answer->text);
        // A rejected application may be made again at once; an accepted one ends the business here.
        if (answer->accepted)
            close();
        else
            ShowFigures();
        return;
    }
    // A refused sale leaves the screen open with its message; a completed one closes it.
    const auto sale = RunGuardedAction(play, [&] { return SellCompany(play, Seat(), company_); });
    if (sale.Refused()) {
        ShowMessage(play, sale.RefusalText());
        return;
    }
    ShowMessage(play, sale->text);
    close();
}

void CompaniesScreen::keyPressEvent(QKeyEvent* event) {
    // Escape goes through close(), so closeEvent clears the board's mark just as the Close button
    // does.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

void CompaniesScreen::closeEvent(QCloseEvent* event) {
    // Every way of closing passes here, so the board's mark is always cleared.
    emit MarkSite(kNoCompany);
    SkinnedDialog::closeEvent(event);
}

QList<QPair<QString, QString>> CompaniesScreen::Rows() const {
    QList<QPair<QString, QString>> rows;
    // A row counts only when its caption has text; cleared rows are left out.
    for (const FigureRow& row : rows_)
        if (!row.caption->text().isEmpty()) rows.append({row.caption->text(), row.figure->text()});
    return rows;
}

// isHidden reflects the label's own visibility, so the result is right even while the dialog
// itself is not shown.
QString CompaniesScreen::DenialText() const { return denial_->isHidden() ? QString() : denial_->text(); }

QString CompaniesScreen::ForbiddenText() const { return forbidden_->isHidden() ? QString() : forbidden_->text(); }

}  // namespace tycorra::app
