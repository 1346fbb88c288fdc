/*
 * Runs the bond screen, a modeless dialog for buying and selling series of the city's bond loans,
 * and the modal conditions dialog it opens. A tab sets sell_, which rebuilds the loan list
 * (ShowLoans), picks a loan (ChooseLoan), lists that loan's series (ShowSeries) and fills the
 * figure rows (ShowFigures). The chosen_ flags, indexed by series number, and the marked_ series
 * last only until another loan is picked. Clicks and the +/- 10, 50, 100 keys change chosen_.
 * Transact turns the flags into a list of series numbers, sends it to the host of a joined game or
 * to the buy or sell rule, and then rebuilds the lists from the new state.
 */
#include "app/board/bonds_screen.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

#include "app/board/business_widgets.h"
#include "game/core/format.h"
#include "game/core/guarded_action.h"
#include "app/core/program.h"
#include "app/network/joined_game.h"
#include "game/finance/bonds.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 620, kHeight = 592;  // within the 600 units of the small screen
// A 24-unit header, eight 24-unit rows and 2 units more: 218 units in all.
constexpr double kLeft = 30, kListsTop = 96, kListHeight = 24 + 8 * 24 + 2;
constexpr double kLoanListWidth = 120, kSeriesLeft = 170;
// 96 + 218 + 12 puts the choose keys at 326 units, and the figure rows begin 44 units lower, at
// 370.
constexpr double kChooseTop = kListsTop + kListHeight + 12;
constexpr double kRowsTop = kChooseTop + 44, kRowStep = 28;
constexpr double kCountX = 300, kCountW = 100, kAmountX = 410, kAmountW = 180;
constexpr int kRows = 4;
// The step sizes: key i chooses kWalks[i] more, and key i + 3 unchooses as many.
constexpr int kWalks[] = {10, 50, 100};
constexpr double kConditionsWidth = 640, kConditionsHeight = 590;

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Dollars(Money amount) { return Text(FormatDollars(amount)); }
QString Count(long long count) { return Text(FormatAmount(count)); }
// The loan number and 1000 plus the series, so loan 3, series 7 reads " 3 - 1007".
QString SeriesText(BondLoan loan, int series) {
    return " " + QString::number(Number(loan)) + " - " + QString::number(1000 + series);
}
}  // namespace

BondsScreen::BondsScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Tycorra City's bond loans", QSizeF(kWidth, kHeight), parent),
      program_(program) {
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(FieldStyle(skin_));
    const auto click = [&program] { program.Click(); };

    buyTab_ = new PictureButton(skin_, "plate", QSizeF(140, 32), "Buy bonds", this);
    buyTab_->move(At(kLeft, 50));
    sellTab_ = new PictureButton(skin_, "plate", QSizeF(140, 32), "Sell bonds", this);
    sellTab_->move(At(kLeft + 150, 50));
    for (PictureButton* tab : {buyTab_, sellTab_}) tab->SetClickSound(click);
    connect(buyTab_, &QAbstractButton::clicked, this, [this] { ShowSell(false); });
    connect(sellTab_, &QAbstractButton::clicked, this, [this] { ShowSell(true); });

    loanList_ = AddList(*this, skin_, QRectF(kLeft, kListsTop, kLoanListWidth, kListHeight), {"Loan no."});
    loanList_->horizontalHeader()->setStretchLastSection(true);
    // Clicks below the last listed loan are ignored.
    connect(loanList_, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < static_cast<int>(loans_.size())) ChooseLoan(loans_[static_cast<std::size_t>(row)]);
    });
    seriesList_ = AddList(*this, skin_, QRectF(kSeriesLeft, kListsTop, kWidth - kLeft - kSeriesLeft, kListHeight),
                          {"Bonds", "Owner"});
    seriesList_->setColumnWidth(0, skin_.Px(200));
    seriesList_->horizontalHeader()->setStretchLastSection(true);
    connect(seriesList_, &QTableWidget::cellClicked, this, [this](int row, int) { ClickSeries(row); });

    // Choose 10, 50, 100 more, then unchoose as many.
    for (int i = 0; i < 6; ++i) {
        const bool choose = i < 3;
        const int count = kWalks[i % 3];
        auto* button = new PictureButton(skin_, "key", QSizeF(80, 30),
                                         (choose ? "+" : "-") + QString::number(count), this);
        button->move(At(kLeft + 90 * i + (choose ? 0 : 20), kChooseTop));
        button->SetClickSound(click);
        connect(button, &QAbstractButton::clicked, this, [this, count, choose] { ChooseMore(count, choose); });
        chooseButtons_.push_back(button);
    }

    for (int i = 0; i < kRows; ++i) {
        const double y = kRowsTop + kRowStep * i;
        rows_.push_back({AddCaption(*this, skin_, "", QRectF(kLeft, y, kCountX - kLeft, 24)),
                         AddFigure(*this, skin_, QRectF(kCountX, y, kCountW, 24)),
                         AddFigure(*this, skin_, QRectF(kAmountX, y, kAmountW, 24))});
    }

    // 592 - 30 - 36 puts the three bottom keys at 526 units.
    const double buttonsY = kHeight - 30 - 36;
    action_ = new PictureButton(skin_, "key", QSizeF(130, 36), "Buy", this);
    action_->move(At(kLeft, buttonsY));
    auto* conditions = new PictureButton(skin_, "key", QSizeF(130, 36), "Conditions", this);
    conditions->move(At((kWidth - 130) / 2, buttonsY));
    auto* close = new PictureButton(skin_, "key", QSizeF(130, 36), "Close", this);
    close->move(At(kWidth - kLeft - 130, buttonsY));
    for (PictureButton* b : {action_, conditions, close}) b->SetClickSound(click);
    connect(action_, &QAbstractButton::clicked, this, [this] { Transact(); });
    connect(conditions, &QAbstractButton::clicked, this, [this] {
        BondConditionsScreen screen(program_, this);
        screen.exec();
    });
    connect(close, &QAbstractButton::clicked, this, &QDialog::close);

    // Opens on the buy tab, which fills the lists and the figures.
    ShowSell(false);
}

// The current player is read at each call, not fixed when the screen opens.
tycorra::Seat BondsScreen::Seat() const { return program_.GamePlay().state.game.CurrentPlayer; }

// On the buy tab this is kNoSeat, so there the checkable series are those whose owner equals
// kNoSeat.
tycorra::Seat BondsScreen::Seller() const { return sell_ ? Seat() : kNoSeat; }

// Gives nullptr for a count that is not one of the step sizes.
PictureButton* BondsScreen::ChooseButton(int count, bool choose) const {
    for (int i = 0; i < 3; ++i)
        if (kWalks[i] == count) return chooseButtons_[static_cast<std::size_t>(choose ? i : i + 3)];
    return nullptr;
}

void BondsScreen::ShowSell(bool sell) {
    sell_ = sell;
    buyTab_->SetSelected(!sell);
    sellTab_->SetSelected(sell);
    action_->setText(sell ? "Sell" : "Buy");
    ShowLoans();
}

// The buy tab lists every loan; the sell tab only those in which the player holds series.
void BondsScreen::ShowLoans() {
    loans_.clear();
    if (sell_) {
        loans_ = LoansHeld(program_.GamePlay().state, Seat());
    } else {
        for (BondLoan loan : AllBondLoans()) loans_.push_back(loan);
    }
    loanList_->setRowCount(static_cast<int>(loans_.size()));
    for (std::size_t i = 0; i < loans_.size(); ++i)
        SetCell(loanList_, static_cast<int>(i), 0, QString::number(Number(loans_[i])), colours::Ink, false);
    // The loan stays chosen if it is still listed; otherwise the first listed loan is chosen, or
    // none if the list is empty.
    const bool kept = loan_ && std::find(loans_.begin(), loans_.end(), *loan_) != loans_.end();
    ChooseLoan(kept ? loan_ : loans_.empty() ? std::nullopt : std::optional(loans_.front()));
}

// Another loan (or another tab) starts with nothing chosen and the marker on the loan's first series.
void BondsScreen::ChooseLoan(std::optional<BondLoan> loan) {
    loan_ = loan;
    chosen_.assign(kBondSerials, false);
    // The row is -1 when there is no loan, so nothing is selected.
    const auto row = loan ? std::find(loans_.begin(), loans_.end(), *loan) - loans_.begin() : -1;
    if (row >= 0 && row < static_cast<long>(loans_.size())) loanList_->selectRow(static_cast<int>(row));
    ShowSeries();
    // The marker is set after ShowSeries, so it lands on the first listed series, or on 0 when
    // none is listed.
    marked_ = seriesRows_.empty() ? 0 : seriesRows_.front();
    if (!seriesRows_.empty()) {
        seriesList_->selectRow(0);
        seriesList_->scrollToTop();
    }
    ShowFigures();
}

void BondsScreen::ShowSeries() {
    const State& state = program_.GamePlay().state;
    seriesRows_.clear();
    if (loan_)
        for (int s = 0; s < kBondSerials; ++s)
            if (!sell_ || state.bonds.Owner(*loan_, s) == Seat()) seriesRows_.push_back(s);
    seriesList_->setRowCount(static_cast<int>(seriesRows_.size()));
    for (std::size_t i = 0; i < seriesRows_.size(); ++i) {
        const int s = seriesRows_[i];
        const int row = static_cast<int>(i);
        const tycorra::Seat owner = state.bonds.Owner(*loan_, s);
        SetCell(seriesList_, row, 0, SeriesText(*loan_, s), colours::Ink, false);
        // A series the player cannot choose here shows its owner instead of a check box.
        if (owner == Seller())
            seriesList_->item(row, 0)->setCheckState(chosen_[static_cast<std::size_t>(s)] ? Qt::Checked : Qt::Unchecked);
        SetCell(seriesList_, row, 1, owner == Seller() ? QString() : Text(state.Player(owner).Name), colours::Wood,
                false);
    }
}

void BondsScreen::ClickSeries(int row) {
    if (row < 0 || row >= static_cast<int>(seriesRows_.size())) return;
    const int s = seriesRows_[static_cast<std::size_t>(row)];
    marked_ = s;
    seriesList_->selectRow(row);
    // A click moves the marker to any listed series, but it toggles the choice only for a series
    // whose owner equals Seller().
    if (!loan_ || program_.GamePlay().state.bonds.Owner(*loan_, s) != Seller()) return;
    const auto i = static_cast<std::size_t>(s);
    chosen_[i] = !chosen_[i];
    seriesList_->item(row, 0)->setCheckState(chosen_[i] ? Qt::Checked : Qt::Unchecked);
    ShowFigures();
}

void BondsScreen::ChooseMore(int count, bool choose) {
    if (!loan_) return;
    ChooseSeries(program_.GamePlay().state, *loan_, chosen_, marked_, count, choose, Seller());
    for (std::size_t row = 0; row < seriesRows_.size(); ++row) {
        QTableWidgetItem* item = seriesList_->item(static_cast<int>(row), 0);
        // Rows showing an owner have no check-state data, and setting one would add a check box,
        // so only rows that already have one are synced.
        if (item->data(Qt::CheckStateRole).isValid())
            item->setCheckState(chosen_[static_cast<std::size_t>(seriesRows_[row])] ? Qt::Checked : Qt::Unchecked);
    }
    ShowFigures();
}

int BondsScreen::ChosenCount() const { return static_cast<int>(std::count(chosen_.begin(), chosen_.end(), true)); }

void BondsScreen::ShowFigures() {
    const State& state = program_.GamePlay().state;
    const int chosen = ChosenCount();
    struct Shown {
        QString caption, count, amount;
    };
    // The amount is the series price times the chosen count.
    std::vector<Shown> shown = {{"Chosen bonds", Count(chosen), {}},
                                {"Amount", {}, Dollars(kBondSeriesPrice * chosen)}};
    if (sell_) {
        if (loan_) {
            // Series held in this loan, while the total below counts the player's series across
            // all loans.
            const int held = SeriesHeldInLoan(state, Seat(), *loan_);
            shown.push_back(
                {"Loan no. " + QString::number(Number(*loan_)), Count(held), Dollars(kBondSeriesPrice * held)});
        }
        const Quantity total = state.Player(Seat()).BondSeries;
        shown.push_back({"Your bond holdings: Total", Text(FormatAmount(total)), Dollars(total * kBondSeriesPrice)});
    } else {
        // The bond interest shown is the economy's entry at its current RateIndex.
        const double rate = state.economy.BondInterest[static_cast<std::size_t>(state.economy.RateIndex)];
        shown.push_back({"Current bond interest:", {}, Text(FormatFixed(rate, 2)) + "%"});
        shown.push_back({"One serial of bonds costs $1,000,000.", {}, {}});
    }
    // At most four entries are built, one per row; rows with no entry are blanked.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool used = i < shown.size();
        rows_[i].caption->setText(used ? shown[i].caption : QString());
        rows_[i].count->setText(used ? shown[i].count : QString());
        rows_[i].amount->setText(used ? shown[i].amount : QString());
    }
}

void BondsScreen::Transact() {
    if (!loan_) return;
    const BondLoan loan = *loan_;
    Play& play = program_.GamePlay();
    std::vector<int> series;
    // The chosen series are collected in ascending series order.
    for (int s = 0; s < kBondSerials; ++s)
        if (chosen_[static_cast<std::size_t>(s)]) series.push_back(s);
    // In a joined game the host trades; the lists follow its game as it comes, its refusal shows.
    if (JoinedGame* joined = program_.Joined()) {
        // The order goes to the host and the lists stay as they are until its game arrives.
        joined->Send(net::BondOrder{!sell_, loan, series});
        return;
    }
    const auto trade = RunGuardedAction(play, [&] {
        return sell_ ? SellBondSeries(play, Seat(), loan, series) : BuyBondSeries(play, Seat(), loan, series);
    });
    // A refused trade shows the refusal text and leaves the choices and the marker unchanged.
    if (trade.Refused()) {
        ShowMessage(play, trade.RefusalText());
        return;
    }
    // ChooseLoan resets the marker to the first series, so after a buy the same loan reopens with
    // nothing chosen and the marker is put back where it was.
    const int marked = marked_;
    if (sell_) {
        ShowLoans();  // a loan sold out of leaves the list
    } else {
        ChooseLoan(loan);
        marked_ = marked;
    }
}

void BondsScreen::keyPressEvent(QKeyEvent* event) {
    // Escape closes this modeless screen.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

// One "count|amount" entry per row that has a caption. For example, the "Chosen bonds" row gives
// its count followed by an empty amount.
QStringList BondsScreen::Figures() const {
    QStringList figures;
    for (const FigureRow& row : rows_)
        if (!row.caption->text().isEmpty()) figures << row.count->text() + "|" + row.amount->text();
    return figures;
}

// --- Conditions ------------------------------------------------------------------------------------

BondConditionsScreen::BondConditionsScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), bond_conditions::kTitle, QSizeF(kConditionsWidth, kConditionsHeight), parent) {
    const Skin& skin = skin_;
    // y runs in the screen's units and moves down by each paragraph's height.
    double y = 44;
    const auto paragraph = [&](const QString& text, double height, bool heading) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setFont(heading ? skin.SmallCaps(14) : skin.Serif(12));
        label->setStyleSheet("color: #2A1B0C; background: transparent;");
        // A paragraph takes the lines its words need at this width, so none is clipped.
        const int width = skin.Px(kConditionsWidth - 60);
        // heightForWidth gives pixels, so dividing by Scale turns it back into units; the given
        // height is kept as a minimum.
        height = std::max(height, label->heightForWidth(width) / skin.Scale());
        label->setGeometry(QRect(At(30, y), QSize(width, skin.Px(height))));
        y += height;
    };
    const auto lines = [&](const auto& texts) {
        // Each list line takes at least 18 units, and 6 units follow the block.
        for (const char* text : texts) paragraph(text, 18, false);
        y += 6;
    };
    paragraph(bond_conditions::kSubtitle, 26, true);
    paragraph("List", 22, true);
    lines(bond_conditions::kList);
    paragraph("Price list", 22, true);
    lines(bond_conditions::kPriceList);
    paragraph("Interest", 22, true);
    paragraph(bond_conditions::kInterest, 40, false);
    paragraph("Trading", 22, true);
    paragraph(bond_conditions::kTrading, 58, false);

    ok_ = new PictureButton(skin, "key", QSizeF(130, 36), "OK", this);
    // Centred at (640 - 130) / 2 = 255 units, 24 units above the bottom edge: y = 530.
    ok_->move(At((kConditionsWidth - 130) / 2, kConditionsHeight - 24 - 36));
    ok_->SetClickSound([&program] { program.Click(); });
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
    KeepKeysForScreen();
}

void BondConditionsScreen::keyPressEvent(QKeyEvent* event) {
    // Keys that PressOnClosingKey does not take go on to the dialog's own handling.
    if (!PressOnClosingKey(event, ok_)) SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app
