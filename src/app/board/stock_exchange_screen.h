#pragma once
// The stock exchange: the current player's trading tab with the share list, the order
// panel and his holding in the selected share, and the portfolio tab with his holdings and their totals.
// It stays open beside the board; every figure and every order comes from the trading rules.

#include <array>
#include <vector>

#include "app/presentation/skinned_dialog.h"
#include "game/core/ids.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tycorra::app {

class Program;
class PictureButton;
class BrassCheck;
class ChartPanel;
struct PlottedLine;

class StockExchangeScreen : public SkinnedDialog {
    Q_OBJECT
public:
    StockExchangeScreen(Program& program, QWidget* parent = nullptr);

    CompanyId SelectedCompany() const { return company_; }
    PictureButton* AnalysisButton() const { return analysis_; }
    bool BuyOrder() const { return buy_; }
    bool PortfolioShown() const { return portfolio_; }
    bool ChartShown() const { return chart_; }
    // The share's line on the price chart as last shown, captioned with the company.
    const PlottedLine& SharePrices() const;
    BrassCheck* ShowShare() const { return showShare_; }
    BrassCheck* ShowIndex() const { return showIndex_; }
    void SetPeriods(int periods);
    QLineEdit* QuantityBox() const { return quantity_; }
    PictureButton* OrderButton() const { return order_; }
    QTableWidget* ShareList() const { return shares_; }
    QTableWidget* PortfolioList() const { return holdings_; }
    // The order panel's rate, amount, fee and total as shown.
    std::array<QString, 4> OrderTexts() const;
    // The holding panel's quantity, market value, purchasing amount, profit and percentage as shown.
    std::array<QString, 5> HoldingTexts() const;
    std::array<QString, 4> PortfolioTotals() const;
    PictureButton* PortfolioOrderButton(int row) const;
    // The pie's slices as labelled.
    QStringList PieLabels() const;

    void SelectCompany(CompanyId company);
    void SetBuy(bool buy);
    void ShowPortfolio(bool portfolio);
    // The price chart of the selected share, on a tab of its own beside the trading tab.
    void ShowChart();
    // The order button and Enter in the quantity box.
    void PlaceOrder();
    // The game changed without an order here (a joined game's copy followed the host): every figure
    // shows it again.
    void GameChanged();

signals:
    // The analysis button: the share analysis of the selected company.
    void AnalysisAsked(CompanyId company);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    tycorra::Seat Seat() const;
    void BuildTrading();
    void BuildPortfolio();
    void BuildChart();
    void ShowPriceChart();
    void ShowShareList();
    void ShowOrderPanel();
    void ShowHolding();
    void ShowPortfolioTab();
    void MoveSelection(int by);

    Program& program_;
    CompanyId company_ = kFirstCompany;
    PictureButton* analysis_ = nullptr;
    CompanyId tradingCompany_ = kFirstCompany;
    bool buy_ = true;
    bool portfolio_ = false;
    bool chart_ = false;
    int periods_ = 30;

    PictureButton* tradingTab_;
    PictureButton* portfolioTab_;
    PictureButton* chartTab_;
    std::vector<QWidget*> chartWidgets_;
    ChartPanel* priceChart_;
    std::vector<std::pair<int, PictureButton*>> periodButtons_;
    BrassCheck* showShare_;
    BrassCheck* showIndex_;
    std::vector<QWidget*> tradingWidgets_;
    std::vector<QWidget*> portfolioWidgets_;
    QTableWidget* shares_;
    PictureButton* buyButton_;
    PictureButton* sellButton_;
    QLineEdit* quantity_;
    std::array<QLabel*, 4> orderTexts_{};
    PictureButton* order_;
    std::array<QLabel*, 5> holding_{};
    QTableWidget* holdings_;
    std::vector<CompanyId> portfolioCompanies_;
    std::array<QLabel*, 4> totals_{};
    ChartPanel* pie_;
};

}  // namespace tycorra::app
