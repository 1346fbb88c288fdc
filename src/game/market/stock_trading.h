#pragma once
// Buying and selling shares on the stock exchange: the order panel, the checks, the bookkeeping with the
// 1% trade fee and the cost basis, the holding and portfolio figures, and how much a computer sells.

#include <optional>
#include <string>
#include <vector>

#include "core/play.h"

namespace tycorra {

struct OrderFigures {
    Money rate;    // the ask price for a buy, the share price for a sell
    Money amount;  // Round(rate x quantity)
    Money fee;     // Round(amount x 1%)
    Money total;   // amount plus fee for a buy, minus fee for a sell
};
// The order panel for a quantity of whole shares; all zero for a quantity of 0.
OrderFigures OrderPanel(const State& state, int company, bool buy, Money quantity);

// The trade fee: 1% of an amount, rounded halves to even.
Money TradeFee(Money amount);

// The orders of the stock exchange screen for the given seat. Each first checks and returns the refusal
// text, leaving the state as it was; a quantity of 0 does nothing.
std::optional<std::string> BuyShares(Play& play, int seat, int company, Money quantity);
std::optional<std::string> SellShares(Play& play, int seat, int company, Money quantity);

// The bookkeeping of a purchase and of a sale, without checks (the computer players' trades call them
// after their own). A sale returns its profit over the sold part of the cost basis, after the fee.
void ExecutePurchase(Play& play, int seat, int company, Money quantity);
Money ExecuteSale(Play& play, int seat, int company, Money quantity);

// How many shares of a company the current player sells, for a willingness 0..100 (0 for an ordinary
// sale, 20..80 on insider information). 0 means no sale.
Money ComputerSaleQuantity(Play& play, int company, int willingness);

// The "Own holding in share" panel.
struct HoldingFigures {
    std::string quantity;
    std::string marketValue;
    std::string purchasingAmount;
    std::string profit;
    std::string percent;
};
HoldingFigures HoldingPanel(const State& state, int seat, int company);

// One row of the portfolio tab and its totals.
struct PortfolioRow {
    int company = 0;
    Money quantity;
    Money price;
    Money paid;    // average price paid
    Money profit;
    std::string percent;
};
struct Portfolio {
    std::vector<PortfolioRow> rows;
    Money marketValue;
    Money purchasingAmount;
    Money profit;
    std::string percent;
};
Portfolio PortfolioOf(const State& state, int seat);

}  // namespace tycorra
