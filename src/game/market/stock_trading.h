#pragma once
// Buying and selling shares on the stock exchange: the order panel, the checks, the bookkeeping with the
// 1% trade fee and the cost basis, the holding and portfolio figures, and how much a computer sells.

#include <optional>
#include <string>
#include <vector>

#include "game/core/outcome.h"
#include "game/core/play.h"

namespace tycorra {

struct OrderFigures {
    Money rate;    // the ask price for a buy, the share price for a sell
    Money amount;  // Round(rate x quantity)
    Money fee;     // Round(amount x 1%)
    Money total;   // amount plus fee for a buy, minus fee for a sell
};
// The order panel for a quantity of whole shares; all zero for a quantity of 0.
OrderFigures OrderPanel(const State& state, CompanyId company, bool buy, Quantity quantity);

// The trade fee: 1% of an amount, rounded halves to even.
Money TradeFee(Money amount);

// A trade as it was booked.
struct ShareTrade {
    OrderFigures order;  // what was paid or received: the figures the order panel shows
    Money profit;        // a sale's gain over the part of the cost basis sold, after the fee; 0 for a purchase
};
// The orders of the stock exchange, of the computer players and of insider trades. Each checks the seat
// (in the game, its turn, not in prison), the company and the quantity (whole, not negative), then the
// cash or the holding, and books exactly the order panel's figures. A quantity of 0 books nothing.
Outcome<ShareTrade> BuyShares(Play& play, Seat seat, CompanyId company, Quantity quantity);
Outcome<ShareTrade> SellShares(Play& play, Seat seat, CompanyId company, Quantity quantity);

// How many shares of a company the current player sells, for a willingness 0..100 (0 for an ordinary
// sale, 20..80 on insider information). 0 means no sale.
Quantity ComputerSaleQuantity(Play& play, CompanyId company, int willingness);

// The "Own holding in share" panel.
struct HoldingFigures {
    std::string quantity;
    std::string marketValue;
    std::string purchasingAmount;
    std::string profit;
    std::string percent;
};
HoldingFigures HoldingPanel(const State& state, Seat seat, CompanyId company);

// One row of the portfolio tab and its totals.
struct PortfolioRow {
    CompanyId company = kNoCompany;
    Quantity quantity;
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
Portfolio PortfolioOf(const State& state, Seat seat);

}  // namespace tycorra
