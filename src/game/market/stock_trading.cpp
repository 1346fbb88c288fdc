/*
 * Prices, books and reports share orders. OrderPanel turns a quantity into a rate, an amount, a 1%
 * fee and a total. BuyShares and SellShares check an order and then book it through BookPurchase
 * or BookSale, which update the holding, the cost basis in state.holdings, cash and the shares
 * asset together before the panels are redrawn. The cost basis is the sum of order amounts paid,
 * cut in proportion on each sale. HoldingPanel and PortfolioOf compare it with the holding's value
 * at the current share price, and ComputerSaleQuantity picks how much a computer player sells.
 */
#include "game/market/stock_trading.h"

#include <cmath>

#include "game/core/format.h"
#include "game/finance/business_checks.h"
#include "game/finance/fortune.h"
#include "game/market/market_math.h"

namespace tycorra {

namespace {

// These helpers take (company, seat) for shares but (seat, company) for cost, while holdings takes
// seat first for both, so argument order must be watched at each call.
Quantity& SharesOf(State& s, CompanyId company, Seat seat) {
    return s.holdings.Shares(seat, company);
}
Money& CostOf(State& s, Seat seat, CompanyId company) {
    return s.holdings.ShareCost(seat, company);
}
Quantity SharesOf(const State& s, CompanyId company, Seat seat) {
    return s.holdings.Shares(seat, company);
}
Money CostOf(const State& s, Seat seat, CompanyId company) {
    return s.holdings.ShareCost(seat, company);
}

// Round(q / h x cost): the part of the cost basis that leaves with q of h shares, halves to even.
Money CostShare(Money cost, Quantity q, Quantity h) {
    // Cost raw times quantity raw can exceed 64 bits, hence the 128-bit arithmetic. The result is
    // in whole dollars. The negative-remainder step turns truncation into floor, and the ties then
    // go to even: $100 for 1 of 3 shares gives $33, and $5 for 1 of 2 gives 2.5 and so $2. h must
    // be non-zero, which both callers ensure.
    __extension__ typedef __int128 Wide;
    Wide n = static_cast<Wide>(cost.Raw()) * q.Fixed().Raw();
    Wide d = static_cast<Wide>(h.Fixed().Raw()) * Money::kScale;
    Wide whole = n / d;
    Wide rem = n % d;
    if (rem < 0) {
        rem += d;
        whole -= 1;
    }
    if (2 * rem > d || (2 * rem == d && whole % 2 != 0)) whole += 1;
    return Dollars(static_cast<std::int64_t>(whole));
}

// Round(value / cost x 100) - 100 in whole percent, or nothing when there is no cost to divide by.
std::optional<std::int64_t> ProfitPercent(Money value, Money cost) {
    if (cost == Money()) return std::nullopt;
    // A value of 150 against a cost of 100 gives 50. A value of 99.6 gives 99.6, which rounds to
    // 100, so the result is 0.
    return RoundEven(value.ToDouble() / cost.ToDouble() * 100) - 100;
}

// The percentage of the holding panel and the portfolio totals: "##,##0" and "%", or "0%".
std::string PanelPercent(Money value, Money cost) {
    auto percent = ProfitPercent(value, cost);
    // No cost and a zero percentage both show as "0%".
    if (!percent || *percent == 0) return "0%";
    return FormatAmount(static_cast<long long>(*percent)) + "%";
}

}  // namespace

// One percent of the amount in whole dollars, halves to even: $1,250 gives 12.5 and so $12.
Money TradeFee(Money amount) { return Dollars(DivideRoundEven(amount.Raw(), 100 * Money::kScale)); }

// A non-positive quantity returns all-zero figures. Buying uses the ask price and selling uses the
// share price. For example, 100 shares at an ask of $50.25 give an amount of 5,025, a fee of 50
// and a total of 5,075.
OrderFigures OrderPanel(const State& state, CompanyId company, bool buy, Quantity quantity) {
    OrderFigures f;
    if (quantity <= Quantity()) return f;
    const CompanyRecord& c = state.Company(company);
    f.rate = buy ? c.AskPrice : c.SharePrice;
    f.amount = (f.rate * quantity).Rounded();
    f.fee = TradeFee(f.amount);
    f.total = buy ? f.amount + f.fee : f.amount - f.fee;
    return f;
}

namespace {

// The cost basis grows by the order amount (the fee is not part of it); the spread and the fee are lost at
// once, since the shares are valued at the price the market buys at.
void BookPurchase(Play& play, Seat seat, CompanyId company, Quantity quantity, const OrderFigures& order) {
    State& s = play.state;
    PlayerRecord& p = s.Player(seat);
    SharesOf(s, company, seat) += quantity;
    CostOf(s, seat, company) += order.amount;
    Pay(p, order.total);
    BookAsset(p, Asset::Shares, quantity * s.Company(company).SharePrice);
}

// The sold part of the cost basis leaves in proportion to the shares sold; returns the sale's gain.
Money BookSale(Play& play, Seat seat, CompanyId company, Quantity quantity, const OrderFigures& order) {
    State& s = play.state;
    PlayerRecord& p = s.Player(seat);
    Quantity& shares = SharesOf(s, company, seat);
    Money& cost = CostOf(s, seat, company);
    // The sold cost must be taken before the holding shrinks, because the old holding is the
    // divisor. Clearing the cost when no shares remain drops any rounding leftover. The gain is
    // measured on the total after the fee.
    const Money soldCost = CostShare(cost, quantity, shares);
    cost -= soldCost;
    shares -= quantity;
    if (shares == Quantity()) cost = Money();
    Receive(p, order.total);
    BookAsset(p, Asset::Shares, -(quantity * s.Company(company).SharePrice));
    return order.total - soldCost;
}

// Checks run seat, then company, then quantity, and the first refusal found is returned.
std::optional<Refusal> CheckOrder(const State& state, Seat seat, CompanyId company, Quantity quantity) {
    if (auto refusal = CheckBusinessSeat(state, seat)) return refusal;
    if (auto refusal = CheckCompany(company)) return refusal;
    return CheckShareQuantity(quantity);
}

}  // namespace

// The cash check comes before the zero-quantity return. A zero quantity books nothing and skips
// the redraw.
Outcome<ShareTrade> BuyShares(Play& play, Seat seat, CompanyId company, Quantity quantity) {
    if (auto refusal = CheckOrder(play.state, seat, company, quantity)) return *refusal;
    const OrderFigures order = OrderPanel(play.state, company, true, quantity);
    if (order.total > play.Player(seat).Cash) return Refusal{"Total order amount is larger than your cash capital!"};
    if (quantity == Quantity()) return ShareTrade{};
    BookPurchase(play, seat, company, quantity, order);
    play.table.Redraw(play, Redraw::Panels);
    return ShareTrade{order, Money()};
}

// Over-selling is refused before any figures are computed. The returned profit is BookSale's gain.
Outcome<ShareTrade> SellShares(Play& play, Seat seat, CompanyId company, Quantity quantity) {
    if (auto refusal = CheckOrder(play.state, seat, company, quantity)) return *refusal;
    if (quantity > SharesOf(play.state, company, seat))
        return Refusal{"\nYou are trying to sell more shares than you own!"};
    if (quantity == Quantity()) return ShareTrade{};
    const OrderFigures order = OrderPanel(play.state, company, false, quantity);
    const Money profit = BookSale(play, seat, company, quantity, order);
    play.table.Redraw(play, Redraw::Panels);
    return ShareTrade{order, profit};
}

// value is the holding's worth in whole dollars. A willingness draw below the given level, or a
// holding over 10 million, uses the 0.3 row. Lower holdings use a stricter row, and holdings of up
// to 2.5 million are sold whole. A second pair of draws can still sell all. Otherwise a holding of
// 50,000 with r = 0.5 in the 0.3 row sells (0.1 + 0.3) × 50,000 = 20,000, floored to thousands. A
// part under 1,000 becomes 0.
Quantity ComputerSaleQuantity(Play& play, CompanyId company, int willingness) {
    const Quantity holding = SharesOf(play.state, company, play.Game().CurrentPlayer);
    const double value = std::floor((holding * play.Company(company).SharePrice).ToDouble());
    struct Portion {
        double least;  // share of the holding sold, up to 0.2 more
        int margin;
        float keepAbove;
    };
    const int a = static_cast<int>(Floor(play.Draw() * 100.0));
    Portion portion{};
    if (a < willingness || value > 10'000'000)
        portion = {0.3, 10, 0.6f};
    else if (value > 5'000'000)
        portion = {0.4, 20, 0.4f};
    else if (value > 2'500'000)
        portion = {0.4, 30, 0.2f};
    else
        return holding;  // a small holding is sold whole
    const int h = static_cast<int>(Floor(play.Draw() * 100.0));
    if (h + portion.margin < willingness || play.Draw() > portion.keepAbove) return holding;
    const double r = play.Draw();
    const std::int64_t part = Floor((r * 2 / 10 + portion.least) * holding.ToDouble());
    return Quantity::Whole(DivideFloor(part, 1000) * 1000);
}

// Without shares the panel shows fixed zeros, with "0.00%" rather than PanelPercent's "0%".
HoldingFigures HoldingPanel(const State& state, Seat seat, CompanyId company) {
    const Quantity shares = SharesOf(state, company, seat);
    if (shares <= Quantity()) return {"0", "$0", "$0", "$0", "0.00%"};
    const Money value = shares * state.Company(company).SharePrice;
    const Money cost = CostOf(state, seat, company);
    return {FormatAmount(shares), FormatDollars(value), FormatDollars(cost), FormatDollars(value - cost), PanelPercent(value, cost)};
}

Portfolio PortfolioOf(const State& state, Seat seat) {
    Portfolio portfolio;
    for (CompanyId c : AllCompanies()) {
        const Quantity shares = SharesOf(state, c, seat);
        if (shares <= Quantity()) continue;
        const Money price = state.Company(c).SharePrice;
        const Money cost = CostOf(state, seat, c);
        const Money value = shares * price;
        PortfolioRow row;
        row.company = c;
        row.quantity = shares;
        row.price = price;
        // The price paid per share is the cost basis for one share, rounded to whole dollars with
        // halves to even.
        row.paid = CostShare(cost, Quantity::Whole(1), shares);
        row.profit = (value - cost).Rounded();
        auto percent = ProfitPercent(value, cost);
        row.percent = !percent || *percent == 0 ? "0" : FormatAmount(static_cast<long long>(*percent));
        portfolio.rows.push_back(row);
        // The totals add each row's rounded value and cost, and the portfolio percentage is taken
        // from these rounded totals.
        portfolio.marketValue += value.Rounded();
        portfolio.purchasingAmount += cost.Rounded();
    }
    portfolio.profit = portfolio.marketValue - portfolio.purchasingAmount;
    portfolio.percent = portfolio.rows.empty() ? "0.00%" : PanelPercent(portfolio.marketValue, portfolio.purchasingAmount);
    return portfolio;
}

}  // namespace tycorra
