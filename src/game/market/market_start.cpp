/*
 * Sets up the market for a new game: each company gets a start price and an ask price from three
 * random draws, taken in company order, every stored recommendation starts at 2 ('Hold' in the
 * Recommendations table), and the news queue, index history, text tables, rates and credit ratios
 * get their opening values.
 */
#include <cmath>

#include "game/market/share_prices.h"

namespace tycorra {

namespace {

void FillTables(TablesRecord& t) {
    t.AnalystNames = {"EQ Investment Group", "Tycorra Bank", "Freeman Brothers Share Analysis"};
    t.Recommendations = {"'Sell'", "'Decrease'", "'Hold'", "'Buy'", "'Strong Buy'"};
    t.Ratings = {"C-", "C", "CC", "CCC", "B", "BB", "BBB", "A", "AA", "AAA", "AAA+"};
    for (std::size_t i = 0; i < t.MaxDebtDegree.size(); ++i) t.MaxDebtDegree[i] = 0.30 + 0.05 * static_cast<double>(i);
}

void SetStartRates(EconomyRecord& e) {
    for (std::size_t slot : {std::size_t{0}, std::size_t{kRateSlots - 1}}) {
        e.CashInterest[slot] = 1.5f;
        e.BondInterest[slot] = 3.0f;
        e.LoanInterest[slot] = 5.0f;
        e.SitePriceIndex[slot] = 100;
        e.ConstructionPriceIndex[slot] = 100;
        e.ConsumerPriceIndex[slot] = 100;
    }
    e.RateIndex = 0;
}

}  // namespace

void InitMarket(Play& play) {
    State& s = play.state;
    for (CompanyId i : AllCompanies()) {
        CompanyRecord& c = s.Company(i);
        double u1 = play.Draw();
        double u2 = play.Draw();
        // Companies further along the board start dearer: the start price grows with the company's number.
        const double number = Number(i);
        // For u1 = 0.5, u2 = 0.5 and number 3: floor(30 + 3 × 2) = 36, so the price is 46; the ask
        // line below then adds at least 1.
        double price = 10 + std::floor(u2 * number * 20 + number * std::floor(u1 * 5));
        c.SharePrice = Money::FromDouble(price);
        c.AskPrice = Money::FromDouble(price + std::floor(play.Draw() * price / 1000 * 5 + 1));
        c.HighPrice = c.LowPrice = c.SharePrice;
        c.Recommendation.fill(2);
    }
    s.news.Capacity = 30;
    // Capacity + 1 entries, so slots 1..30 can be addressed by their own number.
    s.news.Queue.assign(static_cast<std::size_t>(s.news.Capacity) + 1, NewsItem{});
    s.market.IndexHistory[kMarketRing - 1] = Money::FromWhole(100);
    FillTables(s.tables);
    SetStartRates(s.economy);
    for (Seat seat : AllSeats()) s.Player(seat).CreditRatio = 5;
}

}  // namespace tycorra
