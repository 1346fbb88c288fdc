#include "market/stock_trading.h"

#include <cmath>

#include "core/format.h"
#include "market/market_math.h"

namespace tycorra {

namespace {

Money& SharesOf(State& s, int company, int seat) {
    return s.holdings.Shares[static_cast<std::size_t>(company)][static_cast<std::size_t>(seat)];
}
Money& CostOf(State& s, int seat, int company) {
    return s.holdings.ShareCost[static_cast<std::size_t>(seat)][static_cast<std::size_t>(company)];
}
Money SharesOf(const State& s, int company, int seat) {
    return s.holdings.Shares[static_cast<std::size_t>(company)][static_cast<std::size_t>(seat)];
}
Money CostOf(const State& s, int seat, int company) {
    return s.holdings.ShareCost[static_cast<std::size_t>(seat)][static_cast<std::size_t>(company)];
}

// Round(q / h x cost): the part of the cost basis that leaves with q of h shares, halves to even.
Money CostShare(Money cost, Money q, Money h) {
    __extension__ typedef __int128 Wide;
    Wide n = static_cast<Wide>(cost.Raw()) * q.Raw();
    Wide d = static_cast<Wide>(h.Raw()) * Money::kScale;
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
    return RoundEven(value.ToDouble() / cost.ToDouble() * 100) - 100;
}

// The percentage of the holding panel and the portfolio totals: "##,##0" and "%", or "0%".
std::string PanelPercent(Money value, Money cost) {
    auto percent = ProfitPercent(value, cost);
    if (!percent || *percent == 0) return "0%";
    return FormatAmount(static_cast<long long>(*percent)) + "%";
}

}  // namespace

Money TradeFee(Money amount) { return Dollars(DivideRoundEven(amount.Raw(), 100 * Money::kScale)); }

OrderFigures OrderPanel(const State& state, int company, bool buy, Money quantity) {
    OrderFigures f;
    if (quantity <= Money()) return f;
    const CompanyRecord& c = state.Company(company);
    f.rate = buy ? c.AskPrice : c.SharePrice;
    f.amount = (f.rate * quantity).Rounded();
    f.fee = TradeFee(f.amount);
    f.total = buy ? f.amount + f.fee : f.amount - f.fee;
    return f;
}

void ExecutePurchase(Play& play, int seat, int company, Money quantity) {
    State& s = play.state;
    const CompanyRecord& c = s.Company(company);
    PlayerRecord& p = s.Player(seat);
    const Money cost = quantity * c.AskPrice;
    const Money fee = TradeFee(cost);
    SharesOf(s, company, seat) += quantity;
    CostOf(s, seat, company) += cost;
    p.Cash = p.Cash - fee - cost;
    // The spread and the fee are lost at once.
    p.Fortune = p.Fortune - fee - quantity * (c.AskPrice - c.SharePrice);
    p.SharesValue += quantity * c.SharePrice;
}

Money ExecuteSale(Play& play, int seat, int company, Money quantity) {
    State& s = play.state;
    const CompanyRecord& c = s.Company(company);
    PlayerRecord& p = s.Player(seat);
    Money& shares = SharesOf(s, company, seat);
    Money& cost = CostOf(s, seat, company);
    const Money proceeds = quantity * c.SharePrice;
    const Money fee = TradeFee(proceeds);
    const Money soldCost = CostShare(cost, quantity, shares);
    cost -= soldCost;
    shares -= quantity;
    if (shares == Money()) cost = Money();
    p.Cash = p.Cash - fee + proceeds;
    p.Fortune -= fee;
    p.SharesValue -= proceeds;
    return proceeds - soldCost - fee;
}

std::optional<std::string> BuyShares(Play& play, int seat, int company, Money quantity) {
    if (quantity <= Money()) return std::nullopt;
    if (OrderPanel(play.state, company, true, quantity).total > play.Player(seat).Cash)
        return "Total order amount is larger than your cash capital!";
    ExecutePurchase(play, seat, company, quantity);
    play.table.Redraw(play, Redraw::Panels);
    return std::nullopt;
}

std::optional<std::string> SellShares(Play& play, int seat, int company, Money quantity) {
    if (quantity <= Money()) return std::nullopt;
    if (quantity > SharesOf(play.state, company, seat)) return "\nYou are trying to sell more shares than you own!";
    ExecuteSale(play, seat, company, quantity);
    play.table.Redraw(play, Redraw::Panels);
    return std::nullopt;
}

Money ComputerSaleQuantity(Play& play, int company, int willingness) {
    const Money holding = SharesOf(play.state, company, play.Game().CurrentPlayer);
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
    return Dollars(DivideFloor(part, 1000) * 1000);
}

HoldingFigures HoldingPanel(const State& state, int seat, int company) {
    const Money shares = SharesOf(state, company, seat);
    if (shares <= Money()) return {"0", "$0", "$0", "$0", "0.00%"};
    const Money value = shares * state.Company(company).SharePrice;
    const Money cost = CostOf(state, seat, company);
    return {FormatAmount(shares), FormatDollars(value), FormatDollars(cost), FormatDollars(value - cost), PanelPercent(value, cost)};
}

Portfolio PortfolioOf(const State& state, int seat) {
    Portfolio portfolio;
    for (int c = 1; c <= kCompanies; ++c) {
        const Money shares = SharesOf(state, c, seat);
        if (shares <= Money()) continue;
        const Money price = state.Company(c).SharePrice;
        const Money cost = CostOf(state, seat, c);
        const Money value = shares * price;
        PortfolioRow row;
        row.company = c;
        row.quantity = shares;
        row.price = price;
        row.paid = CostShare(cost, Dollars(1), shares);
        row.profit = (value - cost).Rounded();
        auto percent = ProfitPercent(value, cost);
        row.percent = !percent || *percent == 0 ? "0" : FormatAmount(static_cast<long long>(*percent));
        portfolio.rows.push_back(row);
        portfolio.marketValue += value.Rounded();
        portfolio.purchasingAmount += cost.Rounded();
    }
    portfolio.profit = portfolio.marketValue - portfolio.purchasingAmount;
    portfolio.percent = portfolio.rows.empty() ? "0.00%" : PanelPercent(portfolio.marketValue, portfolio.purchasingAmount);
    return portfolio;
}

}  // namespace tycorra
