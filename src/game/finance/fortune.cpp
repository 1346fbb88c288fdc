/*
 * Keeps each player's fortune equal to cash plus booked assets and bond series less loans, by
 * routing every money movement through small helpers that change one component and the fortune by
 * the same amount. RecomputeFortune instead rebuilds the figure from scratch. ChargeExpense adds
 * borrowing and a random credit re-rating on top of PayBorrowingShortfall. A share price event
 * updates a company's prices and then revalues every active player's shares. The group helpers
 * read ownership and buildings across a group's consecutive company numbers.
 */
#include "game/finance/fortune.h"

#include <cmath>

#include "game/core/format.h"

namespace tycorra {

namespace {
const Money kBondSeriesValue = Money::FromWhole(1'000'000);
}

Money AssetsOf(const PlayerRecord& p) {
    return p.SitesValue + p.BuildingsValue + p.SharesValue + p.BondSeries * kBondSeriesValue;
}

Money FortuneOf(const PlayerRecord& p) { return p.Cash + AssetsOf(p) - p.Loans; }

// Inactive seats are skipped, so their fortune keeps its last value.
void RecomputeFortune(Play& play) {
    for (Seat s : AllSeats())
        if (play.IsActive(s)) play.Player(s).Fortune = FortuneOf(play.Player(s));
}

// Only cash is overwritten; the fortune is derived from the whole record, so any components
// already booked on it count too.
void OpenAccount(PlayerRecord& p, Money capital) {
    p.Cash = capital;
    p.Fortune = FortuneOf(p);
}

void Receive(PlayerRecord& p, Money amount) {
    p.Cash += amount;
    p.Fortune += amount;
}

void Pay(PlayerRecord& p, Money amount) {
    p.Cash -= amount;
    p.Fortune -= amount;
}

// Pay and Receive move the same amount, so the sum of all fortunes is unchanged.
void Transfer(PlayerRecord& from, PlayerRecord& to, Money amount) {
    Pay(from, amount);
    Receive(to, amount);
}

namespace {
// Returns a reference so callers change the component in place; any value other than Sites or
// Buildings lands on SharesValue.
Money& Component(PlayerRecord& p, Asset asset) {
    switch (asset) {
        case Asset::Sites: return p.SitesValue;
        case Asset::Buildings: return p.BuildingsValue;
        default: return p.SharesValue;
    }
}
}  // namespace

void BookAsset(PlayerRecord& p, Asset asset, Money value) {
    Component(p, asset) += value;
    p.Fortune += value;
}

void BookBondSeries(PlayerRecord& p, std::int64_t series) {
    p.BondSeries += Quantity::Whole(series);
    p.Fortune += kBondSeriesValue * series;
}

// Removes the old component from the fortune before adding the new one: a component of 500
// revalued at 650 raises the fortune by 150.
void RevalueAsset(PlayerRecord& p, Asset asset, Money value) {
    Money& component = Component(p, asset);
    p.Fortune -= component;
    component = value;
    p.Fortune += value;
}

// Cash and loans cancel in the fortune, so neither this nor RepayLoan touches it.
void TakeLoan(PlayerRecord& p, Money amount) {
    p.Cash += amount;
    p.Loans += amount;
}

void RepayLoan(PlayerRecord& p, Money amount) {
    p.Cash -= amount;
    p.Loans -= amount;
}

// With cash 300 and amount 500, loans grow by 200, cash becomes 0 and the result is true; an
// amount of 300 leaves cash 0 and returns false. The fortune falls by the full amount either way,
// the borrowed part through the loan.
bool PayBorrowingShortfall(PlayerRecord& p, Money amount) {
    p.Fortune -= amount;
    if (amount > p.Cash) {
        p.Loans += amount - p.Cash;
        p.Cash = Money();
        return true;
    }
    p.Cash -= amount;
    return false;
}

void ChargeExpense(Play& play, Seat seat, Money amount, Rerating chances) {
    PlayerRecord& p = play.Player(seat);
    const auto& ratings = play.state.tables.Ratings;
    if (PayBorrowingShortfall(p, amount)) {
        // Each expense takes exactly one draw, made before the bound check. A step down needs a
        // ratio of at least 1 and a step up one of at most 9, so these steps keep the ratio within
        // 0..10.
        if (Above(play.Draw(), chances.pDown) && p.CreditRatio >= 1) {
            p.CreditRatio -= 1;
            LogEntry(play, p.Name + Possessive(p.Name) + " credit ratio has decreased to:  " +
                               ratings[static_cast<std::size_t>(p.CreditRatio)]);
        }
    } else if (Above(play.Draw(), chances.pUp) && p.CreditRatio <= 9) {
        p.CreditRatio += 1;
        LogEntry(play, p.Name + Possessive(p.Name) + " credit ratio has increased to:  " +
                           ratings[static_cast<std::size_t>(p.CreditRatio)]);
    }
}

// Holdings are indexed by company number from 1, so element 0 is never read.
Money SharesValue(const State& state, Seat seat) {
    const auto& holdings = state.holdings.SharesOf(seat);
    Money value;
    // Most holdings are empty, and nothing is worth nothing at any price.
    for (std::size_t c = 1; c <= kCompanies; ++c)
        if (holdings[c] != Quantity()) value += holdings[c] * state.companies[c].SharePrice;
    return value;
}

void RevalueShares(State& state) {
    for (Seat s : AllSeats())
        if (state.IsActive(s)) RevalueAsset(state.Player(s), Asset::Shares, SharesValue(state, s));
}

void ApplyShareEvent(Play& play, CompanyId company) {
    CompanyRecord& c = play.Company(company);
    // A change that would take the price below $1 is dropped and the prices stay; the revaluation
    // below still runs.
    if (c.SharePrice + c.PriceChange < Money::FromWhole(1)) {
        c.PriceChange = Money();
    } else {
        double chg = c.PriceChange.ToDouble();
        c.SharePrice += c.PriceChange;
        // Noise in whole dollars: a change of 200 and a draw of 0.5 give floor(0.5 x 1.0 + 1) = 1.
        // A second draw flips its sign.
        Money e = Money::FromWhole(static_cast<std::int64_t>(std::floor(play.Draw() * (5.0 * chg / 1000.0) + 1.0)));
        if (Above(play.Draw(), 0.5)) e = -e;
        c.AskPrice = c.AskPrice + c.PriceChange + e;
        // An ask that would fall below the new price is set to the price plus the size of the
        // noise.
        if (c.AskPrice < c.SharePrice) c.AskPrice = c.SharePrice + Abs(e);
        // The low follows the share price and the high follows the ask.
        if (c.SharePrice < c.LowPrice) c.LowPrice = c.SharePrice;
        if (c.AskPrice > c.HighPrice) c.HighPrice = c.AskPrice;
    }
    RevalueShares(play.state);
    play.table.Redraw(play, Redraw::Movers);
}

bool HasShares(const State& state, Seat seat) {
    for (CompanyId c : AllCompanies())
        if (state.holdings.Shares(seat, c) > Quantity()) return true;
    return false;
}

// A group's companies are numbered consecutively, from FirstCompanyOf to LastCompanyOf.
bool OwnsWholeGroup(const State& state, GroupId group, Seat seat) {
    for (CompanyId c = FirstCompanyOf(group); c <= LastCompanyOf(group); ++c)
        if (state.Company(c).Owner != seat) return false;
    return true;
}

bool CanBuildInGroup(const State& state, CompanyId company, Seat seat) {
    const GroupId group = GroupOf(company);
    // A company outside any group can never build.
    if (group == kNoGroup || !OwnsWholeGroup(state, group, seat)) return false;
    // Every infrastructure item of every company in the group must be built.
    for (CompanyId c = FirstCompanyOf(group); c <= LastCompanyOf(group); ++c)
        for (bool built : state.Company(c).Infrastructure)
            if (!built) return false;
    return true;
}

int GroupBuildingCount(const State& state, CompanyId company) {
    int count = state.Company(company).MainBuilding;
    // The group's Built entries are added to this company's MainBuilding.
    for (auto built : state.Group(GroupOf(company)).Built) count += built;
    return count;
}

}  // namespace tycorra
