/*
 * Runs a number of market periods on a game that is already set up and summarises them as text.
 * MarketReport counts the seats taking part and may first give every seat shares in each company.
 * Each period then advances the rate slot, updates share prices, the economy and fortunes, adds up
 * the events, and extends an index path that is never re-based. GrowthOver turns that path into
 * quartiles of growth, Range keeps the lowest and highest of each rate and price index, and Fixed,
 * Line and RangeLine format the lines of the report.
 */
#include "sim/market_report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "game/finance/fortune.h"
#include "game/market/economy.h"
#include "game/market/share_prices.h"

namespace tycorra {

namespace {

// The bounds start out of reach, so the first Add sets both of them; if nothing is added, low
// stays above high.
struct Range {
    double low = 1e300;
    double high = -1e300;
    void Add(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

struct Quartiles {
    double q1 = 0, median = 0, q3 = 0;
};

// Takes the nearest-rank element: with 5 values, 0.25 gives 0.25*4+0.5=1.5, which truncates to
// index 1, and 0.5 gives index 2. The empty check comes first because size()-1 would wrap around
// on an empty vector.
double At(std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    auto i = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[i];
}

// Growth in percent over every window of the given length along the path.
Quartiles GrowthOver(const std::vector<double>& path, std::size_t window) {
    std::vector<double> growth;
    // Each window compares a point with the one window steps earlier, so 1.00 to 1.10 gives 10%. A
    // path of window points or fewer yields no growth, and the quartiles come out as 0.
    for (std::size_t t = window; t < path.size(); ++t) growth.push_back((path[t] / path[t - window] - 1) * 100);
    std::sort(growth.begin(), growth.end());
    return {At(growth, 0.25), At(growth, 0.5), At(growth, 0.75)};
}

// The precision comes from the argument, so Fixed(2.345, 1) gives "2.3" and Fixed(v, 0) gives a
// whole number.
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string Line(const char* name, const Quartiles& q) {
    return std::string(name) + ": median " + Fixed(q.median, 1) + "%, quartiles " + Fixed(q.q1, 1) + "% .. " +
           Fixed(q.q3, 1) + "%\n";
}

std::string RangeLine(const char* name, const Range& r, int decimals) {
    return std::string(name) + ": " + Fixed(r.low, decimals) + " .. " + Fixed(r.high, decimals) + "\n";
}

}  // namespace

std::string MarketReport(SimGame& game, long periods, long long sharesEach) {
    Play& play = game.play;
    State& s = play.state;
    // Seats are counted even when sharesEach is 0. That case keeps the existing holdings
    // untouched.
    int seats = 0;
    for (Seat seat : AllSeats()) {
        if (!s.IsActive(seat) || s.Player(seat).Status == PlayerStatus::None) continue;
        ++seats;
        if (sharesEach == 0) continue;
        for (CompanyId c : AllCompanies())
            s.holdings.Shares(seat, c) = Quantity::Whole(sharesEach);
    }
    RevalueShares(s);

    // The index as if it had never been re-based, built from the averages of each period.
    std::vector<double> path{1.0};
    path.reserve(static_cast<std::size_t>(periods) + 1);
    PeriodEvents totals;
    int crashes = 0;
    Range index, cash, loan, bond, sites, construction, consumer;
    for (long i = 0; i < periods; ++i) {
        EconomyRecord& e = s.economy;
        // Moves one slot per period and goes back to slot 0 after slot kRateSlots-1.
        e.RateIndex = static_cast<std::int16_t>(e.RateIndex >= kRateSlots - 1 ? 0 : e.RateIndex + 1);
        PeriodEvents events = UpdateSharePrices(play);
        UpdateEconomy(play);
        RecomputeFortune(play);
        crashes += events.crash;
        totals.splits += events.splits;
        totals.reverseSplits += events.reverseSplits;
        totals.dividends += events.dividends;
        // Chains the ratio of the market averages after and before each period. Averages of 100
        // then 105 take the path from 1.0 to 1.05. When the earlier average is zero the ratio is
        // 1, which avoids a division by zero and leaves the path flat.
        const double ratio = s.market.AverageBefore == Money() ? 1.0 : s.market.AverageAfter.ToDouble() / s.market.AverageBefore.ToDouble();
        path.push_back(path.back() * ratio);
        // Reads the entry written last in the history ring: a count of 1 reads slot 0, and a count
        // of kMarketRing+1 also wraps to slot 0.
        const auto slot = static_cast<std::size_t>((s.market.HistoryCount - 1) % kMarketRing);
        index.Add(s.market.IndexHistory[slot].ToDouble());
        const auto r = static_cast<std::size_t>(e.RateIndex);
        cash.Add(e.CashInterest[r]);
        loan.Add(e.LoanInterest[r]);
        bond.Add(e.BondInterest[r]);
        sites.Add(e.SitePriceIndex[r]);
        construction.Add(e.ConstructionPriceIndex[r]);
        consumer.Add(e.ConsumerPriceIndex[r]);
    }

    std::ostringstream out;
    out << "Market periods: " << periods << ", " << seats << " seats";
    if (sharesEach > 0) out << ", each holding " << sharesEach << " shares of every company at the start";
    out << "\n";
    out << RangeLine("Stock exchange index, as shown", index, 2);
    // Each window length needs more periods than itself, here at least 31 path points, before it
    // reports anything but 0.
    out << Line("Index growth per 30 periods", GrowthOver(path, 30));
    out << Line("Index growth per 100 periods", GrowthOver(path, 100));
    out << "Crashes: " << crashes << ", splits: " << totals.splits << ", reverse splits: " << totals.reverseSplits
        << ", dividends: " << totals.dividends << "\n";
    out << RangeLine("Cash interest", cash, 2) << RangeLine("Loan interest", loan, 2) << RangeLine("Bond interest", bond, 2);
    out << RangeLine("Site price index", sites, 0) << RangeLine("Construction price index", construction, 0)
        << RangeLine("Consumer price index", consumer, 0);
    return out.str();
}

}  // namespace tycorra
