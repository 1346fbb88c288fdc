/*
 * Moves the three interest rates and the three price indices; UpdateEconomy runs once per call,
 * opens each one with a gate draw and writes the new slot of each history from the previous slot
 * plus the step. A rate step comes from ChangeRate: a Lean picks a direction from the rate's level
 * and its last step, a keep draw may cancel it, the rates are forced back into order, and a band
 * of k sets the size. A price step works the same way through ChangePriceIndex, but it also
 * rescales every amount its index stands for, and puts all of them back if that would overflow.
 * Every random choice draws from play in a fixed sequence, so reordering calls changes the
 * outcomes that follow.
 */
#include "game/market/economy.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/core/format.h"
#include "game/finance/buildings.h"
#include "game/finance/fortune.h"
#include "game/market/market_math.h"

namespace tycorra {

namespace {

// kNoStep is what a passed keep draw leaves, and it gives a step of 0 in both step-size functions;
// ChangeRate writes the final value to InterestTrend.
enum Trend : std::int16_t { kNoStep = 0, kRise = 1, kFall = 2 };

// A direction and the keep threshold: above it a further draw cancels the step.
struct Lean {
    Trend trend;
    // A fresh draw in ChangeRate or ChangePriceIndex is compared against it: a draw of 0.8 cancels
    // the step against keep 0.7, but not against 0.97.
    float keep;
};

// The histories are rings of kRateSlots entries, and RateIndex is the slot this throw writes;
// nothing in this file moves it.
std::size_t NewSlot(const EconomyRecord& e) { return static_cast<std::size_t>(e.RateIndex); }
// The slot before, wrapping: with RateIndex 0 the previous entry is slot kRateSlots - 1.
std::size_t PrevSlot(const EconomyRecord& e) { return e.RateIndex == 0 ? kRateSlots - 1 : NewSlot(e) - 1; }

// "(p)": up when a draw is above p, else down. "down (p)": the other way round.
Trend UpAbove(Play& play, double p) { return Above(play.Draw(), p) ? kRise : kFall; }
// Each of these consumes one draw, so a Lean branch that calls one draws once more than a branch
// that returns a fixed trend.
Trend DownAbove(Play& play, double p) { return Above(play.Draw(), p) ? kFall : kRise; }

// Band selector for the step sizes, drawn before the lean: a draw of 0.374 gives Floor(37.4 + 1) =
// 38.
int DrawK(Play& play) { return static_cast<int>(Floor(play.Draw() * 100.0 + 1)); }

// ---- Rates ----

enum class Rate { Loan, Cash, Bond };

Lean LoanLean(Play& play, float r, float last) {
    if (last > 0) {
        if (r > 6.5f) return {kFall, 0.7f};
        if (r > 5.5f) return {UpAbove(play, 0.75), 0.8f};
        if (r > 4.5f) return {UpAbove(play, 0.6), 0.7f};
        if (r <= 3.0f) return {kRise, 0.7f};
        return {UpAbove(play, 0.2), 0.7f};
    }
    if (last < 0) {
        if (r > 7.0f) return {kFall, 0.7f};
        if (r > 6.0f) return {DownAbove(play, 0.1), 0.7f};
        if (r > 5.0f) return {DownAbove(play, 0.3), 0.7f};
        if (r > 4.0f) return {DownAbove(play, 0.6), 0.7f};
        return {DownAbove(play, 0.8), 0.7f};
    }
    if (r > 7.0f) return {kFall, 0.8f};
    if (r < 4.0f) return {UpAbove(play, 0.1), 0.7f};
    return {UpAbove(play, 0.5), 0.5f};
}

// Same pattern as LoanLean, on the cash rate's scale. Example: after a fall, r = 1.0 is not above
// 1.5 or 1.25 but is above 0.75, so p = 0.7 and the rate falls only when the draw is above 0.7.
Lean CashLean(Play& play, float r, float last) {
    if (last > 0) {
        if (r > 2.0f) return {kFall, 0.7f};
        if (r > 1.5f) return {UpAbove(play, 0.7), 0.8f};
        double e = r > 1.25f ? 0.5 : r > 0.75f ? 0.3 : r > 0.5f ? 0.1 : 0.05;
        return {UpAbove(play, e), 0.7f};
    }
    if (last < 0) {
        if (r > 2.0f) return {kFall, 0.7f};
        double p = r > 1.5f ? 0.2 : r > 1.25f ? 0.5 : r > 0.75f ? 0.7 : r > 0.5f ? 0.9 : 0.95;
        return {DownAbove(play, p), 0.7f};
    }
    if (r > 2.0f) return {kFall, 0.8f};
    if (r < 0.75f) return {UpAbove(play, 0.2), 0.7f};
    return {UpAbove(play, 0.4), 0.6f};
}

// Same pattern again on the bond scale: above 3.5 the rate is forced down whatever the last step,
// and below 1.5 with no last step it is forced up.
Lean BondLean(Play& play, float r, float last) {
    if (last > 0) {
        if (r > 3.5f) return {kFall, 0.7f};
        if (r > 2.5f) return {UpAbove(play, 0.75), 0.8f};
        double p = r > 2.0f ? 0.6 : r > 1.5f ? 0.3 : 0.15;
        return {UpAbove(play, p), 0.7f};
    }
    if (last < 0) {
        if (r > 3.5f) return {kFall, 0.7f};
        double p = r > 2.5f ? 0.1 : r > 2.0f ? 0.4 : r > 1.5f ? 0.7 : 0.8;
        return {DownAbove(play, p), 0.7f};
    }
    if (r > 3.5f) return {kFall, 0.8f};
    if (r < 1.5f) return {kRise, 0.7f};
    return {UpAbove(play, 0.5), 0.5f};
}

// Step sizes by k: the first band whose bound k is below gives the size; past the last band no step.
struct Band {
    // Exclusive upper bound on k for this band; the bands of each table are listed in rising order
    // of it.
    int below;
    float size;
};

// A linear scan, so the order of the bands matters. A k at or past the last bound yields 0, which
// ChangeRate neither applies nor logs.
float BandSize(const Band* bands, std::size_t count, int k) {
    for (std::size_t i = 0; i < count; ++i)
        if (k < bands[i].below) return bands[i].size;
    return 0;
}

// Returns a signed size in percentage points. Example: a loan rise with k = 40 passes 6 and 16 and
// stops at 56, giving +0.5. A loan fall with k = 83 is past 81 and gives 0, while a rise with the
// same k gives +0.25.
float RateStepSize(Rate rate, Trend trend, int k) {
    static constexpr Band kLoanUp[] = {{6, 1}, {16, 0.75f}, {56, 0.5f}, {86, 0.25f}};
    static constexpr Band kLoanDown[] = {{6, 1}, {16, 0.75f}, {56, 0.5f}, {81, 0.25f}};
    static constexpr Band kCashUp[] = {{3, 0.75f}, {21, 0.5f}, {81, 0.25f}};
    static constexpr Band kCashDown[] = {{4, 0.75f}, {26, 0.5f}, {76, 0.25f}};
    static constexpr Band kBondUp[] = {{4, 0.75f}, {31, 0.5f}, {81, 0.25f}};
    static constexpr Band kBondDown[] = {{3, 0.75f}, {36, 0.5f}, {76, 0.25f}};
    if (trend == kNoStep) return 0;
    const bool up = trend == kRise;
    switch (rate) {
        // The counts passed must equal each array's length, because BandSize reads that many
        // entries.
        case Rate::Loan: return up ? BandSize(kLoanUp, 4, k) : -BandSize(kLoanDown, 4, k);
        case Rate::Cash: return up ? BandSize(kCashUp, 3, k) : -BandSize(kCashDown, 3, k);
        case Rate::Bond: return up ? BandSize(kBondUp, 3, k) : -BandSize(kBondDown, 3, k);
    }
    return 0;
}

// Writes two log lines, and the bond heading differs from the loan and cash one. The size is
// printed as an absolute value with two decimals, so a step of -0.25 reads "decreased by 0.25".
void LogRateStep(Play& play, Rate rate, float step) {
    const bool up = step > 0;
    const std::string heading = rate == Rate::Bond ? "The bond market takes an " : "The interest market takes an ";
    const char* what = rate == Rate::Loan ? "Loan interests have " : rate == Rate::Cash ? "Cash interest has " : "Bond interests have ";
    LogEntry(play, heading + (up ? "upturn!" : "downturn!"));
    LogEntry(play, std::string(what) + (up ? "increased by " : "decreased by ") + FormatFixed(std::fabs(step), 2) +
                       " percentage points.");
}

// Returns the signed step for one rate, worked out from the previous slot's values of all three
// rates; the caller adds it to the previous slot. The draws come in a fixed order: k first, then
// any draw inside the lean, then the keep draw.
float ChangeRate(Play& play, Rate rate) {
    EconomyRecord& e = play.state.economy;
    RateMemory& memory = play.rateMemory;
    const std::size_t prev = PrevSlot(e);
    const float loan = e.LoanInterest[prev];
    const float cash = e.CashInterest[prev];
    const float bond = e.BondInterest[prev];
    // A reference into RateMemory, so the assignment below becomes this rate's remembered last
    // step for its next lean.
    float& last = rate == Rate::Loan ? memory.LastLoanChange : rate == Rate::Cash ? memory.LastCashChange : memory.LastBondChange;

    const int k = DrawK(play);
    Lean lean = rate == Rate::Loan ? LoanLean(play, loan, last) : rate == Rate::Cash ? CashLean(play, cash, last) : BondLean(play, bond, last);
    // A draw above keep cancels the proposed direction. The order checks below come after it and
    // can still impose a direction.
    Trend trend = Above(play.Draw(), lean.keep) ? kNoStep : lean.trend;
    // The rates are pushed back into their order: cash below bond below loan.
    switch (rate) {
        case Rate::Loan:
            // A loan rate not above the bond rate is forced up, even when the keep draw cancelled
            // the step.
            if (bond >= loan) trend = kRise;
            break;
        case Rate::Cash:
            // A cash rate not below the bond rate is forced down.
            if (cash >= bond) trend = kFall;
            break;
        case Rate::Bond:
            if (cash >= bond) trend = kRise;
            // This check runs second, so when the bond rate is both at or below cash and at or
            // above loan, the fall wins.
            if (bond >= loan) trend = kFall;
            break;
    }
    // The trend after the order checks is stored even when the band or the clamps below later make
    // the step 0.
    e.InterestTrend = trend;
    float step = RateStepSize(rate, trend, k);
    // The step is remembered before the clamps, so a step dropped below still steers the next lean
    // as if it had been taken.
    last = step;
    // Cash may not go below 0.25: at 0.5, a step of -0.5 would give 0 and is dropped. Bond may not
    // drop below the cash rate.
    if (rate == Rate::Cash && cash + step < 0.25f) step = 0;
    if (rate == Rate::Bond && bond + step < cash) step = 0;
    if (step != 0) LogRateStep(play, rate, step);
    return step;
}

// ---- Price indices ----

enum class PriceIndex { Consumer, Construction, Site };

// The Site case breaks out of the switch so that every path ends in a return.
std::array<std::int32_t, kRateSlots>& HistoryOf(EconomyRecord& e, PriceIndex index) {
    switch (index) {
        case PriceIndex::Consumer: return e.ConsumerPriceIndex;
        case PriceIndex::Construction: return e.ConstructionPriceIndex;
        case PriceIndex::Site: break;
    }
    return e.SitePriceIndex;
}

// last is LastPriceChange, a single field shared by all three indices, so a step of one index
// steers the lean of whichever index is drawn next. The site index has its own thresholds; the
// other two share theirs.
Lean PriceLean(Play& play, PriceIndex index, int last) {
    if (index == PriceIndex::Site) {
        if (last > 0) return {UpAbove(play, 0.14), 0.97f};
        if (last < 0) return {DownAbove(play, 0.45), 0.95f};
        return {UpAbove(play, 0.25), 0.9f};
    }
    // last is an integer percent here, so last >= 1 is the same test as last > 0.
    if (last >= 1) return {UpAbove(play, 0.12), 0.97f};
    if (last < 0) return {DownAbove(play, 0.45), 0.95f};
    return {UpAbove(play, 0.3), 0.9f};
}

// The size in whole percent: k picks the band, a fresh draw the number within it.
int PriceStepSize(Play& play, PriceIndex index, Trend trend, int k) {
    struct PercentBand {
        int below, a, b;
    };
    using Bands = std::array<PercentBand, 3>;
    // Each entry is {bound on k, lowest percent, highest percent}. For a consumer rise with k =
    // 30, the first band is passed because 30 is not below 6, and the second gives a percent in
    // 11..18.
    static constexpr Bands kConsumerUp = {{{6, 13, 22}, {41, 11, 18}, {96, 9, 14}}};
    static constexpr Bands kConsumerDown = {{{9, 9, 15}, {41, 7, 12}, {91, 6, 9}}};
    static constexpr Bands kConstructionUp = {{{6, 13, 22}, {41, 11, 18}, {91, 9, 13}}};
    static constexpr Bands kConstructionDown = {{{9, 8, 14}, {41, 7, 12}, {91, 6, 9}}};
    static constexpr Bands kSiteUp = {{{6, 17, 28}, {41, 15, 24}, {91, 13, 20}}};
    static constexpr Bands kSiteDown = {{{9, 13, 22}, {41, 11, 18}, {91, 9, 13}}};
    if (trend == kNoStep) return 0;
    const bool up = trend == kRise;
    const Bands& bands = index == PriceIndex::Consumer       ? (up ? kConsumerUp : kConsumerDown)
                         : index == PriceIndex::Construction ? (up ? kConstructionUp : kConstructionDown)
                                                             : (up ? kSiteUp : kSiteDown);
    // It draws only when k falls in a band, so a consumer rise with k of 96 or more draws nothing
    // and yields 0.
    for (const PercentBand& band : bands)
        if (k < band.below) return (up ? 1 : -1) * DrawRange(play.rnd, band.a, band.b);
    return 0;
}

void ScaleAll(Money& amount, int percent) { amount = ScaleAmount(amount, percent); }

// A consumer index step scales the rent side: every slot fee of every group and each company's
// main building fee.
void RescaleRents(State& s, int percent) {
    for (GroupRecord& g : s.groups)
        for (Money& fee : g.SlotFee) ScaleAll(fee, percent);
    for (CompanyId c : AllCompanies()) ScaleAll(s.Company(c).MainBuildingFee, percent);
}

// The costs are scaled first, and then each seat's buildings asset is recomputed from them. The
// revaluation must come after the cost loops to see the new costs.
void RescaleConstruction(State& s, int percent) {
    for (GroupRecord& g : s.groups) {
        for (Money& cost : g.InfraCost) ScaleAll(cost, percent);
        for (Money& cost : g.SlotCost) ScaleAll(cost, percent);
    }
    for (CompanyId c : AllCompanies()) ScaleAll(s.Company(c).MainBuildingCost, percent);
    for (Seat seat : AllSeats()) RevalueAsset(s.Player(seat), Asset::Buildings, BuildingsValueOf(s, seat));
}

// Scales each site price and totals the scaled prices per owning seat. A site whose owner is not a
// seat is scaled but counted for nobody, and a seat that owns no site is revalued to 0.
void RescaleSites(State& s, int percent) {
    // Indexed by SeatIndex and zero-initialised, so each seat's sum starts at 0.
    std::array<Money, kSeats + 1> sites{};
    for (CompanyId c : AllCompanies()) {
        CompanyRecord& co = s.Company(c);
        ScaleAll(co.SitePrice, percent);
        if (IsSeat(co.Owner)) sites[SeatIndex(co.Owner)] += co.SitePrice;
    }
    for (Seat seat : AllSeats()) RevalueAsset(s.Player(seat), Asset::Sites, sites[SeatIndex(seat)]);
}

// Every amount a step of the price indexes may change, kept to be put back when the step fails: the
// groups' costs and fees, the companies' site prices and main building costs and fees, and the players'
// site and building values with their fortunes.
class RescaledAmounts {
public:
    // Copies the groups wholesale, plus three amounts for each company index and each player index
    // of its own arrays.
    explicit RescaledAmounts(const State& s) : groups_(s.groups) {
        for (std::size_t c = 0; c < companies_.size(); ++c) {
            const CompanyRecord& co = s.companies[c];
            companies_[c] = {co.SitePrice, co.MainBuildingCost, co.MainBuildingFee};
        }
        for (std::size_t p = 0; p < players_.size(); ++p) {
            const PlayerRecord& pl = s.players[p];
            players_[p] = {pl.SitesValue, pl.BuildingsValue, pl.Fortune};
        }
    }

    // Writes back exactly what the constructor took, undoing a rescale that stopped partway
    // through any of its loops.
    void PutBack(State& s) const {
        s.groups = groups_;
        for (std::size_t c = 0; c < companies_.size(); ++c) {
            CompanyRecord& co = s.companies[c];
            co.SitePrice = companies_[c].sitePrice;
            co.MainBuildingCost = companies_[c].mainBuildingCost;
            co.MainBuildingFee = companies_[c].mainBuildingFee;
        }
        for (std::size_t p = 0; p < players_.size(); ++p) {
            PlayerRecord& pl = s.players[p];
            pl.SitesValue = players_[p].sitesValue;
            pl.BuildingsValue = players_[p].buildingsValue;
            pl.Fortune = players_[p].fortune;
        }
    }

private:
    struct CompanyAmounts {
        Money sitePrice, mainBuildingCost, mainBuildingFee;
    };
    struct PlayerAmounts {
        Money sitesValue, buildingsValue, fortune;
    };
    decltype(State::groups) groups_;
    std::array<CompanyAmounts, kCompanies + 1> companies_{};
    std::array<PlayerAmounts, kSeats + 1> players_{};
};

// Rescales the prices an index stands for. A step that would take an amount beyond the currency's range
// (only reachable after many thousands of turns of inflation) is not made: everything stays as it was.
bool Rescale(State& s, PriceIndex index, int percent) {
    // The snapshot is taken before any loop runs, because the overflow can be thrown after some
    // amounts have already been scaled.
    const RescaledAmounts before(s);
    try {
        switch (index) {
            case PriceIndex::Consumer: RescaleRents(s, percent); break;
            case PriceIndex::Construction: RescaleConstruction(s, percent); break;
            case PriceIndex::Site: RescaleSites(s, percent); break;
        }
        return true;
    } catch (const MoneyOverflow&) {
        // Everything is restored, and false tells ChangePriceIndex to treat the step as 0.
        before.PutBack(s);
        return false;
    }
}

// The heading and the size line always go to the log; the pop-up appears only when the index's
// message switch is on. A step of -7 reads "decreased by 7%."
void LogPriceStep(Play& play, PriceIndex index, int percent) {
    const bool up = percent > 0;
    const std::string heading = std::string("The real estate market takes an ") + (up ? "upturn!" : "downturn!");
    const char* what = index == PriceIndex::Consumer ? "Rents have " : index == PriceIndex::Construction ? "Construction-costs have " : "Site prices have ";
    const std::string line = std::string(what) + (up ? "increased by " : "decreased by ") + std::to_string(std::abs(percent)) + "%.";
    LogEntry(play, heading);
    LogEntry(play, line);
    const MessageSwitch sw = index == PriceIndex::Consumer       ? MessageSwitch::ConsumerPrices
                             : index == PriceIndex::Construction ? MessageSwitch::ConstructionPrices
                                                                 : MessageSwitch::SitePrices;
    if (play.options.Message(sw)) ShowMessage(play, "\n" + heading + "\n\n" + line);
}

// Tests only slot 0. Once it is above 1000, every slot of that history is divided by 10 with
// rounding, so 1234 becomes 123.
void RebaseIndex(Play& play, PriceIndex index) {
    auto& history = HistoryOf(play.state.economy, index);
    if (history[0] <= 1000) return;
    for (std::int32_t& entry : history) entry = static_cast<std::int32_t>(DivideRoundEven(entry, 10));
    const char* name = index == PriceIndex::Consumer ? "consumer" : index == PriceIndex::Construction ? "construction" : "site";
    LogEntry(play, std::string("Tycorra City has re-calculated the city's ") + name +
                       " price index, which now has been divided by 10.");
}

// Called before UpdateEconomy writes the new slot, so a rebase here also divides the previous slot
// and the new entry is computed on the divided scale. A failed rescale leaves percent at 0, which
// is also what LastPriceChange records.
int ChangePriceIndex(Play& play, PriceIndex index) {
    EconomyRecord& e = play.state.economy;
    const int k = DrawK(play);
    Lean lean = PriceLean(play, index, e.LastPriceChange);
    const Trend trend = Above(play.Draw(), lean.keep) ? kNoStep : lean.trend;
    int percent = PriceStepSize(play, index, trend, k);
    if (percent != 0 && !Rescale(play.state, index, percent)) percent = 0;
    e.LastPriceChange = static_cast<std::int16_t>(percent);
    if (percent != 0) LogPriceStep(play, index, percent);
    // The rebase check runs on every call, whether or not a step was made.
    RebaseIndex(play, index);
    return percent;
}

// Round(index x (1 + percent / 100)).
std::int32_t Stepped(std::int32_t index, int percent) {
    // The 64-bit product keeps index x (100 + percent) in range. Example: 987 with +12 gives
    // 1105.44, stored as 1105.
    return static_cast<std::int32_t>(DivideRoundEven(static_cast<std::int64_t>(index) * (100 + percent), 100));
}

}  // namespace

// Works on whole dollars only, so cents are dropped. For four or more digits, p = 10^(digits - 3)
// scales the three leading digits and zeroes the rest; for three or fewer digits p is 1. Example:
// 980 with -7 gives 980 x 93 / 100 = 911.4, floored to 911.
Money ScaleAmount(Money amount, int percent) {
    const std::int64_t whole = amount.FloorWhole();
    const int digits = WrittenWidth(whole);
    std::int64_t p = 1;
    for (int i = 3; i < digits; ++i) p *= 10;
    const std::int64_t leading = DivideFloor(whole, p);
    return Dollars(DivideFloor(leading * (100 + percent), 100) * p);
}

// Each wrapper only returns the step; UpdateEconomy adds it to the previous slot.
float ChangeLoanInterest(Play& play) { return ChangeRate(play, Rate::Loan); }
float ChangeCashInterest(Play& play) { return ChangeRate(play, Rate::Cash); }
float ChangeBondInterest(Play& play) { return ChangeRate(play, Rate::Bond); }
int ChangeConsumerPrices(Play& play) { return ChangePriceIndex(play, PriceIndex::Consumer); }
int ChangeConstructionPrices(Play& play) { return ChangePriceIndex(play, PriceIndex::Construction); }
int ChangeSitePrices(Play& play) { return ChangePriceIndex(play, PriceIndex::Site); }

// Writes the new slot of all six histories from the previous slot even when nothing steps. Rate
// gates open on a draw above 0.97, index gates on a draw above 0.98.
void UpdateEconomy(Play& play) {
    EconomyRecord& e = play.state.economy;
    const std::size_t now = NewSlot(e);
    const std::size_t prev = PrevSlot(e);
    // Every gate draws, whether or not an earlier step already closed it.
    const float loan = Above(play.Draw(), 0.97) ? ChangeLoanInterest(play) : 0.0f;
    e.LoanInterest[now] = e.LoanInterest[prev] + loan;
    // A loan step closes the cash gate and a cash step closes the bond gate, so loan and bond can
    // still both move in one call.
    const float cash = Above(play.Draw(), 0.97) && loan == 0 ? ChangeCashInterest(play) : 0.0f;
    e.CashInterest[now] = e.CashInterest[prev] + cash;
    const float bond = Above(play.Draw(), 0.97) && cash == 0 ? ChangeBondInterest(play) : 0.0f;
    e.BondInterest[now] = e.BondInterest[prev] + bond;

    // A rent step closes both later index gates and a construction step closes the site gate, so
    // at most one price index moves per call.
    const int rents = Above(play.Draw(), 0.98) ? ChangeConsumerPrices(play) : 0;
    e.ConsumerPriceIndex[now] = Stepped(e.ConsumerPriceIndex[prev], rents);
    const int construction = Above(play.Draw(), 0.98) && rents == 0 ? ChangeConstructionPrices(play) : 0;
    e.ConstructionPriceIndex[now] = Stepped(e.ConstructionPriceIndex[prev], construction);
    const int sites = Above(play.Draw(), 0.98) && rents == 0 && construction == 0 ? ChangeSitePrices(play) : 0;
    e.SitePriceIndex[now] = Stepped(e.SitePriceIndex[prev], sites);
}

}  // namespace tycorra
