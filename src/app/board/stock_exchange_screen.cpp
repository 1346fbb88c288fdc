/*
 * A non-modal stock exchange dialog with three tabs over one area: a share list with an order
 * panel, the player's portfolio with a pie of holdings, and a price chart. Each Build method
 * creates its tab's widgets once and files them in tradingWidgets_, portfolioWidgets_ or
 * chartWidgets_. ShowPortfolio and ShowChart switch tabs by showing and hiding those lists and
 * setting the portfolio_ and chart_ flags. company_ is the selection every tab uses, while
 * tradingCompany_ keeps the trading tab's share so it returns after a visit to the portfolio.
 * Orders go either to the host of a joined game or through the local buy and sell rules.
 */
#include "app/board/stock_exchange_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "app/board/board_charts.h"
#include "app/board/business_widgets.h"
#include "app/board/chart_panel.h"
#include "app/board/screen_charts.h"
#include "game/core/format.h"
#include "game/core/guarded_action.h"
#include "app/core/program.h"
#include "app/network/joined_game.h"
#include "game/finance/loans.h"
#include "game/market/portfolio_chart.h"
#include "game/market/share_chart.h"
#include "game/market/stock_trading.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 780, kHeight = 560;
constexpr double kLeft = 24, kListTop = 92, kListWidth = kWidth - 48;
constexpr double kListHeight = 24 + 7 * 24 + 4;  // the header and seven rows
// The panels start 16 below the list: 92 + (24 + 168 + 4) + 16 = 304.
constexpr double kPanelTop = kListTop + kListHeight + 16;
// Rows moved by Page Up and Page Down.
constexpr int kPageStep = 6;

const QColor kRisen(32, 32, 255);
const QColor kFallen(255, 32, 32);

// Rises show in blue, falls in red and no change in black; both price changes and profits use
// these colours.
QColor SignColour(Money change) {
    if (change > Money()) return kRisen;
    if (change < Money()) return kFallen;
    return Qt::black;
}

// "Share": the number, padded with two spaces below 10, and the name.
QString ShareName(const State& state, CompanyId company) {
    // Example: company 7 shows as "  7" and company 12 as "12", so one-digit numbers take roughly
    // the width of two digits.
    const QString number = QString::number(Number(company));
    return QString("%1 %2").arg(Number(company) < 10 ? "  " + number : number,
                                QString::fromStdString(state.Company(company).Name));
}

// Shortens the std::string to QString conversion that every shown figure goes through.
QString Text(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

StockExchangeScreen::StockExchangeScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Stock exchange", QSizeF(kWidth, kHeight), parent), program_(program) {
    // Non-modal, so other windows keep taking input while it is open; closing it deletes it.
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(FieldStyle(skin_));
    const auto click = [&program] { program.Click(); };

    tradingTab_ = new PictureButton(skin_, "plate", QSizeF(140, 32), "Trading", this);
    tradingTab_->move(At(kLeft, 48));
    portfolioTab_ = new PictureButton(skin_, "plate", QSizeF(140, 32), "Portfolio", this);
    portfolioTab_->move(At(kLeft + 300, 48));
    // The chart tab sits between Trading and Portfolio even though it is built last.
    chartTab_ = new PictureButton(skin_, "plate", QSizeF(140, 32), "Price chart", this);
    chartTab_->move(At(kLeft + 150, 48));
    for (PictureButton* tab : {tradingTab_, portfolioTab_, chartTab_}) tab->SetClickSound(click);
    connect(chartTab_, &QAbstractButton::clicked, this, [this] { ShowChart(); });
    connect(tradingTab_, &QAbstractButton::clicked, this, [this] { ShowPortfolio(false); });
    connect(portfolioTab_, &QAbstractButton::clicked, this, [this] { ShowPortfolio(true); });

    auto* close = new PictureButton(skin_, "key", QSizeF(120, 36), "Close", this);
    close->move(At(kWidth - kLeft - 120, kHeight - 30 - 36));
    close->SetClickSound(click);
    connect(close, &QAbstractButton::clicked, this, &QDialog::close);
    analysis_ = new PictureButton(skin_, "key", QSizeF(120, 36), "Analysis", this);
    analysis_->move(At(kWidth - kLeft - 250, kHeight - 30 - 36));
    analysis_->SetClickSound(click);
    // The screen does not open the analysis itself; it only emits AnalysisAsked with the selected
    // company.
    connect(analysis_, &QAbstractButton::clicked, this, [this] { emit AnalysisAsked(company_); });

    // The Build calls only create widgets. ShowPortfolio(false) then opens the trading tab and
    // fills it.
    BuildTrading();
    BuildPortfolio();
    BuildChart();
    ShowPortfolio(false);
}

// The screen acts for the game's current player, read afresh on each call.
tycorra::Seat StockExchangeScreen::Seat() const { return program_.GamePlay().state.game.CurrentPlayer; }

void StockExchangeScreen::BuildTrading() {
    const Skin& skin = skin_;
    shares_ = AddList(*this, skin, QRectF(kLeft, kListTop, kListWidth, kListHeight),
                      {"Share", "+/- $", "+/- %", "Buy", "Sell", "High", "Low", "Holding"});
    // One row per company, with row = company number - 1, so row 0 is company 1.
    shares_->setRowCount(kCompanies);
    const std::array<double, 8> widths{196, 66, 64, 76, 76, 76, 76, 76};
    for (int c = 0; c < 8; ++c) shares_->setColumnWidth(c, skin.Px(widths[static_cast<std::size_t>(c)]));
    connect(shares_, &QTableWidget::cellClicked, this, [this](int row, int) { SelectCompany(ToCompany(row + 1)); });
    tradingWidgets_.push_back(shares_);

    // The order panel on the left.
    const double y = kPanelTop;
    tradingWidgets_.push_back(AddCaption(*this, skin, "Order", QRectF(kLeft, y, 200, 24)));
    buyButton_ = new PictureButton(skin, "plate", QSizeF(90, 30), "Buy", this);
    // Only the button is marked here; buy_ itself changes through SetBuy.
    buyButton_->SetSelected(true);
    buyButton_->move(At(kLeft, y + 28));
    sellButton_ = new PictureButton(skin, "plate", QSizeF(90, 30), "Sell", this);
    sellButton_->move(At(kLeft + 100, y + 28));
    for (PictureButton* b : {buyButton_, sellButton_}) {
        b->SetClickSound([this] { program_.Click(); });
        tradingWidgets_.push_back(b);
    }
    connect(buyButton_, &QAbstractButton::clicked, this, [this] { SetBuy(true); });
    connect(sellButton_, &QAbstractButton::clicked, this, [this] { SetBuy(false); });

    tradingWidgets_.push_back(AddCaption(*this, skin, "Quantity", QRectF(kLeft, y + 66, 150, 28)));
    quantity_ = AddAmountBox(*this, skin, QRectF(kLeft + 170, y + 66, 170, 28), 14);
    quantity_->setObjectName("quantity");
    // Each keystroke recalculates the order panel, and Return in the box places the order.
    connect(quantity_, &QLineEdit::textChanged, this, [this] { ShowOrderPanel(); });
    connect(quantity_, &QLineEdit::returnPressed, this, [this] { PlaceOrder(); });
    tradingWidgets_.push_back(quantity_);

    const char* orderCaptions[] = {"Rate", "Amount", "Trade fee (1%)", "Total"};
    for (int i = 0; i < 4; ++i) {
        const double rowY = y + 100 + 24 * i;
        tradingWidgets_.push_back(AddCaption(*this, skin, orderCaptions[i], QRectF(kLeft, rowY, 160, 22)));
        orderTexts_[static_cast<std::size_t>(i)] = AddFigure(*this, skin, QRectF(kLeft + 170, rowY, 170, 22));
        tradingWidgets_.push_back(orderTexts_[static_cast<std::size_t>(i)]);
    }
    order_ = new PictureButton(skin, "key", QSizeF(170, 34), "Place order", this);
    order_->move(At(kLeft + 170, y + 200));
    order_->SetClickSound([this] { program_.Click(); });
    connect(order_, &QAbstractButton::clicked, this, [this] { PlaceOrder(); });
    tradingWidgets_.push_back(order_);

    // The holding in the selected share on the right.
    const double x = kWidth / 2 + 20;
    tradingWidgets_.push_back(AddCaption(*this, skin, "Own holding in share", QRectF(x, y, 300, 24)));
    // The fifth figure has no caption of its own: ShowHolding puts the holding's percent there, in
    // the row under the profit.
    const char* holdingCaptions[] = {"Quantity", "Market value", "Purchasing amount", "Profit ", ""};
    for (int i = 0; i < 5; ++i) {
        const double rowY = y + 32 + 26 * i;
        if (*holdingCaptions[i]) tradingWidgets_.push_back(AddCaption(*this, skin, holdingCaptions[i], QRectF(x, rowY, 170, 22)));
        holding_[static_cast<std::size_t>(i)] = AddFigure(*this, skin, QRectF(x + 170, rowY, 160, 22));
        tradingWidgets_.push_back(holding_[static_cast<std::size_t>(i)]);
    }
}

void StockExchangeScreen::BuildPortfolio() {
    const Skin& skin = skin_;
    holdings_ = AddList(*this, skin, QRectF(kLeft, kListTop, kListWidth, kListHeight),
                        {"Share", "Quantity", "Rate", "Paid", "Profit ", "%", ""});
    const std::array<double, 7> widths{186, 104, 84, 84, 110, 56, 80};
    for (int c = 0; c < 7; ++c) holdings_->setColumnWidth(c, skin.Px(widths[static_cast<std::size_t>(c)]));
    // The list always has at least seven rows, so a click on a blank row past the holdings is
    // ignored.
    connect(holdings_, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < static_cast<int>(portfolioCompanies_.size()))
            SelectCompany(portfolioCompanies_[static_cast<std::size_t>(row)]);
    });
    portfolioWidgets_.push_back(holdings_);

    const double y = kPanelTop;
    portfolioWidgets_.push_back(AddCaption(*this, skin, "Total share holding", QRectF(kLeft, y, 300, 24)));
    const char* captions[] = {"Market value", "Purchasing amount", "Profit", ""};
    for (int i = 0; i < 4; ++i) {
        const double rowY = y + 32 + 26 * i;
        if (*captions[i]) portfolioWidgets_.push_back(AddCaption(*this, skin, captions[i], QRectF(kLeft, rowY, 180, 22)));
        totals_[static_cast<std::size_t>(i)] = AddFigure(*this, skin, QRectF(kLeft + 180, rowY, 170, 22));
        portfolioWidgets_.push_back(totals_[static_cast<std::size_t>(i)]);
    }

    pie_ = new ChartPanel(skin, program_.ModuleFolder(), this);
    pie_->setGeometry(QRect(At(kWidth / 2 - 10, y - 8), QSize(skin.Px(kWidth / 2 - 14), skin.Px(200))));
    portfolioWidgets_.push_back(pie_);
}

void StockExchangeScreen::ShowPortfolio(bool portfolio) {
    portfolio_ = portfolio;
    // Both flags are reset here, which also leaves the chart tab; ShowChart sets chart_ again
    // afterwards.
    chart_ = false;
    tradingTab_->SetSelected(!portfolio);
    portfolioTab_->SetSelected(portfolio);
    chartTab_->SetSelected(false);
    for (QWidget* w : chartWidgets_) w->hide();
    for (QWidget* w : tradingWidgets_) w->setVisible(!portfolio);
    for (QWidget* w : portfolioWidgets_) w->setVisible(portfolio);
    if (portfolio) {
        ShowPortfolioTab();
        return;
    }
    // Returning to trading restores the share last picked there, not whatever the portfolio tab
    // selected.
    company_ = tradingCompany_;
    ShowShareList();
    SelectCompany(company_);
    // The focus goes to the quantity box so an amount can be typed at once.
    quantity_->setFocus();
}

void StockExchangeScreen::ShowChart() {
    // Going through ShowPortfolio(false) first resets the flags, restores the trading share and
    // refreshes the list. chart_ is still false at that point, so SelectCompany does not draw the
    // chart, and the call at the end is the only draw.
    ShowPortfolio(false);
    chart_ = true;
    tradingTab_->SetSelected(false);
    chartTab_->SetSelected(true);
    for (QWidget* w : tradingWidgets_) w->hide();
    for (QWidget* w : chartWidgets_) w->show();
    // The focus moves to the dialog itself, off the hidden quantity box.
    setFocus();
    ShowPriceChart();
}

void StockExchangeScreen::SelectCompany(CompanyId company) {
    company_ = company;
    // On the portfolio tab, selecting only moves the highlighted row. A company without a holding,
    // kNoCompany among them, highlights nothing.
    if (portfolio_) {
        const auto at = std::find(portfolioCompanies_.begin(), portfolioCompanies_.end(), company);
        if (at != portfolioCompanies_.end()) holdings_->selectRow(static_cast<int>(at - portfolioCompanies_.begin()));
        return;
    }
    // From here on, the choice is made on the trading or chart tab, and it is remembered for the
    // next return to trading.
    tradingCompany_ = company;
    if (chart_) ShowPriceChart();
    shares_->selectRow(Number(company) - 1);
    // Scrolling keeps the selected row in view, since the list shows seven rows at a time.
    shares_->scrollToItem(shares_->item(Number(company) - 1, 0));
    ShowOrderPanel();
    ShowHolding();
}

void StockExchangeScreen::BuildChart() {
    const Skin& skin = skin_;
    priceChart_ = new ChartPanel(skin, program_.ModuleFolder(), this);
    priceChart_->setGeometry(QRect(At(kLeft, kListTop), QSize(skin.Px(kListWidth), skin.Px(330))));
    chartWidgets_.push_back(priceChart_);

    const double y = kListTop + 342;
    double x = kLeft;
    for (int periods : {10, 30, 100}) {
        auto* button = new PictureButton(skin, "plate", QSizeF(110, 30), QString("%1 periods").arg(periods), this);
        button->move(At(x, y));
        button->SetClickSound([this] { program_.Click(); });
        connect(button, &QAbstractButton::clicked, this, [this, periods] { SetPeriods(periods); });
        periodButtons_.emplace_back(periods, button);
        chartWidgets_.push_back(button);
        x += 120;
    }
    showShare_ = new BrassCheck(skin, "Show in chart: share", this);
    showIndex_ = new BrassCheck(skin, "Show in chart: index", this);
    for (BrassCheck* check : {showShare_, showIndex_}) {
        // The boxes are checked before their toggled signals are connected, so building the chart
        // draws nothing.
        check->setChecked(true);
        check->resize(check->sizeHint());
        chartWidgets_.push_back(check);
    }
    showShare_->move(At(kLeft + 380, y));
    showIndex_->move(At(kLeft + 560, y));
    // One series always stays in the chart: with one switched off, the other cannot be.
    const auto switched = [this] {
        showIndex_->setEnabled(showShare_->isChecked());
        showShare_->setEnabled(showIndex_->isChecked());
        ShowPriceChart();
    };
    connect(showShare_, &QAbstractButton::toggled, this, switched);
    connect(showIndex_, &QAbstractButton::toggled, this, switched);
    // Marks the button for the starting number of periods.
    SetPeriods(periods_);
}

void StockExchangeScreen::SetPeriods(int periods) {
    periods_ = periods;
    for (auto& [p, button] : periodButtons_) button->SetSelected(p == periods);
    // Off the chart tab only the choice is kept; ShowChart draws with it later.
    if (chart_) ShowPriceChart();
}

void StockExchangeScreen::ShowPriceChart() {
    // A 10-point legend, the share drawn in the rise colour, and each line shown as its check box
    // says.
    const PriceChartLook look{10, kRisen, showShare_->isChecked(), showIndex_->isChecked()};
    priceChart_->ShowLines(PriceChart(ShareChartOf(program_.GamePlay().state, company_, periods_), skin_, look));
}

void StockExchangeScreen::SetBuy(bool buy) {
    buy_ = buy;
    buyButton_->SetSelected(buy);
    sellButton_->SetSelected(!buy);
    ShowOrderPanel();
}

void StockExchangeScreen::ShowShareList() {
    const State& state = program_.GamePlay().state;
    for (CompanyId c : AllCompanies()) {
        const CompanyRecord& company = state.Company(c);
        const QColor colour = SignColour(company.PriceChange);
        const int row = Number(c) - 1;
        SetCell(shares_, row, 0, ShareName(state, c), colours::Ink, false);
        SetCell(shares_, row, 1, Text(FormatAmount(company.PriceChange)), colour);
        // The change is shown as a percent of the price, and as 0 when the price is zero, so
        // nothing is divided by zero. Example: a change of 2 on a price of 40 gives 5.00.
        const double percent = company.SharePrice == Money() ? 0.0
                                   : company.PriceChange.ToDouble() / company.SharePrice.ToDouble() * 100;
        SetCell(shares_, row, 2, Text(FormatFixed(percent, 2)), colour);
        // The Buy column shows SharePrice and the Sell column AskPrice, both in the colour of the
        // change.
        SetCell(shares_, row, 3, Text(FormatAmount(company.SharePrice)), colour);
        SetCell(shares_, row, 4, Text(FormatAmount(company.AskPrice)), colour);
        SetCell(shares_, row, 5, Text(FormatAmount(company.HighPrice)), colour);
        SetCell(shares_, row, 6, Text(FormatAmount(company.LowPrice)), colour);
        // One mark in the player's colour for each player holding the share.
        QString marks;
        for (tycorra::Seat seat : AllSeats())
            if (state.holdings.Shares(seat, c) > Quantity())
                marks += QString("<span style='color:%1'>&#9679;</span>").arg(SeatColour(state.Player(seat)).name());
        // A new label is made on every refresh; setCellWidget deletes the label it replaces.
        auto* holders = new QLabel(marks);
        holders->setTextFormat(Qt::RichText);
        holders->setAlignment(Qt::AlignCenter);
        holders->setStyleSheet("background: transparent;");
        shares_->setCellWidget(row, 7, holders);
    }
}

void StockExchangeScreen::ShowOrderPanel() {
    // A quantity the box cannot give counts as zero here, so the panel still shows the rate with
    // zero amounts. PlaceOrder is where such a quantity is refused.
    const auto quantity = BoxQuantity(quantity_);
    const tycorra::OrderFigures figures =
        OrderPanel(program_.GamePlay().state, company_, buy_, quantity.value_or(Quantity()));
    const std::array<Money, 4> shown{figures.rate, figures.amount, figures.fee, figures.total};
    for (std::size_t i = 0; i < shown.size(); ++i) orderTexts_[i]->setText(Text(FormatDollars(shown[i])));
}

void StockExchangeScreen::ShowHolding() {
    // The holding figures arrive as text for the current player and fill the five rows in order.
    const HoldingFigures h = HoldingPanel(program_.GamePlay().state, Seat(), company_);
    const std::array<std::string, 5> shown{h.quantity, h.marketValue, h.purchasingAmount, h.profit, h.percent};
    for (std::size_t i = 0; i < shown.size(); ++i) holding_[i]->setText(Text(shown[i]));
}

void StockExchangeScreen::ShowPortfolioTab() {
    const State& state = program_.GamePlay().state;
    const Portfolio portfolio = PortfolioOf(state, Seat());
    portfolioCompanies_.clear();
    holdings_->setRowCount(0);  // the rows' order buttons go with them
    // There are at least seven rows so the list looks full; rows past the holdings stay blank and
    // have no order button.
    holdings_->setRowCount(std::max<int>(7, static_cast<int>(portfolio.rows.size())));
    for (std::size_t i = 0; i < portfolio.rows.size(); ++i) {
        const PortfolioRow& r = portfolio.rows[i];
        const int row = static_cast<int>(i);
        const QColor colour = SignColour(r.profit);
        portfolioCompanies_.push_back(r.company);
        SetCell(holdings_, row, 0, ShareName(state, r.company), colours::Ink, false);
        SetCell(holdings_, row, 1, Text(FormatAmount(r.quantity)), colour);
        SetCell(holdings_, row, 2, Text(FormatAmount(r.price)), colour);
        SetCell(holdings_, row, 3, Text(FormatAmount(r.paid)), colour);
        SetCell(holdings_, row, 4, Text(FormatAmount(r.profit)), colour);
        SetCell(holdings_, row, 5, Text(r.percent), colour);
        // A holding's order button takes it to the trading tab for an order.
        auto* order = new PictureButton(skin_, "plate", QSizeF(70, 20), "Order");
        order->SetCaptionSize(10);
        order->SetClickSound([this] { program_.Click(); });
        // The button captures its company by value, so it does not depend on portfolioCompanies_
        // later on. It clears the quantity and switches to trading with that share.
        connect(order, &QAbstractButton::clicked, this, [this, company = r.company] {
            tradingCompany_ = company;
            quantity_->clear();
            ShowPortfolio(false);
        });
        holdings_->setCellWidget(row, 6, order);
    }
    const std::array<std::string, 4> totals{FormatDollars(portfolio.marketValue),
                                            FormatDollars(portfolio.purchasingAmount),
                                            FormatDollars(portfolio.profit), portfolio.percent};
    for (std::size_t i = 0; i < totals.size(); ++i) totals_[i]->setText(Text(totals[i]));

    const std::array<QColor, 5> sliceColours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
    PieChartFigures pie{"Portfolio: 5 largest holdings", skin_.SmallCaps(12), {}, skin_.Sans(10)};
    const auto slices = PortfolioSlices(state, Seat());
    for (std::size_t i = 0; i < slices.size(); ++i)
        pie.slices.push_back({Text(slices[i].label), slices[i].fraction, sliceColours[i]});
    pie_->ShowPie(std::move(pie));
    // Without holdings nothing is selected.
    SelectCompany(portfolioCompanies_.empty() ? kNoCompany : portfolioCompanies_.front());
}

void StockExchangeScreen::PlaceOrder() {
    // Orders are taken only on the trading tab with a company selected; on any other tab the call
    // does nothing.
    if (portfolio_ || chart_ || !IsCompany(company_)) return;
    Play& play = program_.GamePlay();
    const auto quantity = BoxQuantity(quantity_);
    // A box that BoxQuantity cannot turn into a quantity is refused with kAmountTooLarge, and what
    // was typed is left in place.
    if (!quantity) {
        ShowMessage(play, kAmountTooLarge);
        return;
    }
    // In a joined game the host trades; the figures follow its game as it comes, its refusal shows.
    if (JoinedGame* joined = program_.Joined()) {
        // The box is cleared at once, and nothing is redrawn here.
        joined->Send(net::ShareOrder{buy_, company_, *quantity});
        quantity_->clear();
        return;
    }
    // RunGuardedAction wraps the buy or sell for the current player. A refusal keeps the typed
    // quantity so it can be corrected.
    const auto trade = RunGuardedAction(play, [&] {
        return buy_ ? BuyShares(play, Seat(), company_, *quantity) : SellShares(play, Seat(), company_, *quantity);
    });
    if (trade.Refused()) {
        ShowMessage(play, trade.RefusalText());
        return;
    }
    // Clearing the box emits textChanged, which redraws the order panel for a zero quantity.
    quantity_->clear();
    ShowShareList();
    ShowHolding();
}

// Refreshes whichever tab is open from the current state. The portfolio tab is rebuilt whole;
// otherwise the list is refilled, and SelectCompany redraws the panels and, on the chart tab, the
// chart.
void StockExchangeScreen::GameChanged() {
    if (portfolio_) {
        ShowPortfolioTab();
        return;
    }
    ShowShareList();
    SelectCompany(company_);
}

void StockExchangeScreen::MoveSelection(int by) {
    if (portfolio_) {
        const auto at = std::find(portfolioCompanies_.begin(), portfolioCompanies_.end(), company_);
        // With nothing selected, as after an empty portfolio, the keys do nothing.
        if (at == portfolioCompanies_.end()) return;
        const int last = static_cast<int>(portfolioCompanies_.size()) - 1;
        // Clamped to the holdings' rows, so a move past either end stops at the first or last
        // holding.
        const int row = std::clamp(static_cast<int>(at - portfolioCompanies_.begin()) + by, 0, last);
        SelectCompany(portfolioCompanies_[static_cast<std::size_t>(row)]);
        return;
    }
    // Example: from company 3, Page Up gives 3 - 6 = -3, which is clamped to company 1.
    SelectCompany(ToCompany(std::clamp(Number(company_) + by, 1, kCompanies)));
}

void StockExchangeScreen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up: MoveSelection(-1); return;
        case Qt::Key_Down: MoveSelection(1); return;
        case Qt::Key_PageUp: MoveSelection(-kPageStep); return;
        case Qt::Key_PageDown: MoveSelection(kPageStep); return;
        case Qt::Key_Escape: close(); return;
        // Every other key, Return among them, goes to the dialog.
        default: SkinnedDialog::keyPressEvent(event);
    }
}

// These accessors read back what the screen last showed, straight from its labels and panels.
std::array<QString, 4> StockExchangeScreen::OrderTexts() const {
    return {orderTexts_[0]->text(), orderTexts_[1]->text(), orderTexts_[2]->text(), orderTexts_[3]->text()};
}

std::array<QString, 5> StockExchangeScreen::HoldingTexts() const {
    return {holding_[0]->text(), holding_[1]->text(), holding_[2]->text(), holding_[3]->text(), holding_[4]->text()};
}

QStringList StockExchangeScreen::PieLabels() const {
    QStringList labels;
    for (const PieSlice& slice : pie_->Pie().slices) labels << slice.label;
    return labels;
}

// kShareLine indexes the share's line because PriceChart puts that line first.
const PlottedLine& StockExchangeScreen::SharePrices() const { return priceChart_->Lines().lines.at(kShareLine); }

PictureButton* StockExchangeScreen::PortfolioOrderButton(int row) const {
    // Rows without a holding have no cell widget, and qobject_cast then gives nullptr.
    return qobject_cast<PictureButton*>(holdings_->cellWidget(row, 6));
}

std::array<QString, 4> StockExchangeScreen::PortfolioTotals() const {
    return {totals_[0]->text(), totals_[1]->text(), totals_[2]->text(), totals_[3]->text()};
}

}  // namespace tycorra::app
