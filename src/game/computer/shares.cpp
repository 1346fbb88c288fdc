// Share decisions of a computer player.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/computer/decisions.h"
#include "game/core/format.h"
#include "game/finance/fortune.h"
#include "game/market/stock_trading.h"

namespace tycorra {

namespace {

// The candidates of a share purchase and the one the player likes best: the company whose group is
// developed the most (the later one of equals).
struct Candidates {
    std::vector<CompanyId> list;
    CompanyId best = kNoCompany;
    int bestLevel = 0;

    void Add(const State& state, CompanyId c, bool trackBest) {
        list.push_back(c);
        if (!trackBest) return;
        int level = GroupBuildingCount(state, c);
        if (level >= bestLevel) {
            best = c;
            bestLevel = level;
        }
    }
};

bool Holds(const State& state, Seat seat, CompanyId c) {
    return seat != kNoSeat && state.holdings.Shares(seat, c) > Quantity();
}

// The leading digit of the cash and its place: cash written as a plain decimal number has L characters,
// M = 10^(L - 1) and D = Int(Cash / M). A fractional part adds characters, so D may be 0.
Money ShareBudget(Play& play, Money cash) {
    std::string plain = cash.ToPlainString();
    double place = std::pow(10.0, static_cast<double>(plain.size()) - 1);
    double digit = std::floor(cash.ToDouble() / place);
    // Read back with from_chars, which takes "." whatever the locale (strtod would stop at it under a
    // decimal-comma locale and change the computer player's budget).
    const std::string tenths = FormatFixed(play.Draw() * 4.0 + 2.0, 1);
    double share = 0;
    std::from_chars(tenths.data(), tenths.data() + tenths.size(), share);
    share /= 10.0;
    Money budget = Money::FromDouble(place * (share * digit));
    while (budget > cash) budget = Money::FromWhole(((budget.ToDouble() > 0 ? budget.FloorWhole() : 0) / 2 / 1000) * 1000);
    return budget;
}

// A share count rounded down to three significant digits: 12,345 becomes 12,300; 987 stays 987.
long long ThreeDigits(long long n) {
    long long step = 1;
    for (long long rest = n; rest >= 1000; rest /= 10) step *= 10;
    return n / step * step;
}

}  // namespace

void ComputerBuysShares(Play& play) {
    State& state = play.state;
    const Seat seat = play.Game().CurrentPlayer;
    PlayerRecord& p = play.Player(seat);

    // Whom to follow: a player with shares, chosen by chance; looking stops sooner at a human.
    Seat followed = kNoSeat;
    for (Seat i : SeatsUpTo(play.Game().PlayerCount)) {
        if (i == seat || !play.IsActive(i)) continue;
        if (!(Above(play.Draw(), 0.75) && HasShares(state, i))) continue;
        followed = i;
        float stop = play.Draw();
        const PlayerStatus status = play.Player(i).Status;
        if ((status == PlayerStatus::Human && Above(stop, 0.4)) || (status == PlayerStatus::Computer && Above(stop, 0.6))) break;
    }
    const bool follow = followed != kNoSeat;

    Candidates cand;
    bool momentumRan = false;
    bool forceRandom = false;
    float d = play.Draw();
    const int count = state.market.HistoryCount;
    if (count > 10 && (follow ? Above(d, 0.3) : Above(d, 0.2))) {
        momentumRan = true;
        int now = count == 0 ? kMarketRing - 1 : (count - 1) % kMarketRing;
        int then = count - 10 < 0 ? count + 291 : (count - 10) % kMarketRing;
        for (CompanyId c : AllCompanies()) {
            float q = state.market.PriceHistory[static_cast<std::size_t>(now)][CompanyIndex(c)] /
                      state.market.PriceHistory[static_cast<std::size_t>(then)][CompanyIndex(c)];
            // Each clause that is looked at makes its draw, whether or not the price clause holds.
            bool candidate = follow && q > 1.1f && Holds(state, followed, c);
            if (!candidate) candidate = Above(play.Draw(), 0.1) && q > 1.1f;
            if (!candidate) candidate = Above(play.Draw(), 0.5) && q > 1.07f;
            if (candidate) cand.Add(state, c, true);
        }
    }
    if (cand.list.empty()) {
        float f = play.Draw();
        if (Above(f, 0.3) && follow && p.Fortune.ToDouble() * 1.2 < play.Player(followed).Fortune.ToDouble()) {
            for (CompanyId c : AllCompanies())
                if (play.Company(c).Owner != seat && Holds(state, followed, c)) cand.Add(state, c, true);
        } else if (Above(f, 0.2)) {
            for (CompanyId c : AllCompanies())
                if (play.Company(c).Owner == seat && (!follow || Holds(state, followed, c))) cand.Add(state, c, true);
        } else {
            forceRandom = true;
            for (CompanyId c : AllCompanies())
                if (play.Company(c).Owner == kNoSeat && (!follow || Holds(state, followed, c))) cand.Add(state, c, false);
        }
    }
    if (cand.list.empty()) return;

    d = play.Draw();
    bool pickAtRandom = forceRandom || Above(d, 0.9);
    if (Above(play.Draw(), 0.4) && momentumRan) pickAtRandom = true;
    CompanyId best = cand.best;
    if (pickAtRandom) best = cand.list[static_cast<std::size_t>(DrawIndex(play, cand.list.size()))];
    if (best == kNoCompany) return;

    const CompanyRecord& company = play.Company(best);
    Money budget = ShareBudget(play, p.Cash);
    if (budget <= Money() || company.AskPrice <= Money()) return;
    long long n = ThreeDigits(static_cast<long long>(std::floor(budget.ToDouble() / company.AskPrice.ToDouble())));
    const Quantity quantity = Quantity::Whole(n);
    if (n <= 0 || (quantity * company.AskPrice).Floored() <= Money()) return;
    const auto purchase = BuyShares(play, seat, best, quantity);
    if (purchase.Refused()) return;
    ReportComputerDeal(play,
                       p.Name + " purchased " + FormatAmount(quantity) + " shares in " + CompanyLabel(play, best) +
                           " for " + FormatDollars(purchase->order.amount) + ".",
                       MessageSwitch::BuyShares);
}

void ComputerSellsShares(Play& play) {
    State& state = play.state;
    const Seat seat = play.Game().CurrentPlayer;
    PlayerRecord& p = play.Player(seat);

    // The weakest holding starts as a company drawn at random, measured against company 1's group.
    CompanyId weak = ToCompany(DrawIndex(play, kCompanies) + 1);
    int weakLevel = GroupBuildingCount(state, kFirstCompany);
    std::vector<CompanyId> held;
    CompanyId best = kNoCompany;
    double bestGain = 0;
    for (CompanyId c : AllCompanies()) {
        Quantity shares = state.holdings.Shares(seat, c);
        if (shares <= Quantity()) continue;
        held.push_back(c);
        double value = static_cast<double>((shares * play.Company(c).SharePrice).FloorWhole());
        double paid = static_cast<double>(state.holdings.ShareCost(seat, c).FloorWhole());
        // A holding that cost nothing (a split or a gift) has no gain to compare; it never ranks first.
        double gain = paid > 0 ? value / paid : 0;
        if (gain > bestGain) {
            best = c;
            bestGain = std::nearbyint(gain);
        }
        int level = GroupBuildingCount(state, c);
        if (level < weakLevel) {
            weak = c;
            weakLevel = level;
        }
    }
    if (held.empty()) return;

    float d = play.Draw();
    if (Above(d, 0.85))
        best = held[static_cast<std::size_t>(DrawIndex(play, held.size()))];
    else if (Above(d, 0.5))
        best = weak;
    if (best == kNoCompany) return;
    Quantity quantity = ComputerSaleQuantity(play, best, 0);
    if (quantity <= Quantity()) return;
    const auto sale = SellShares(play, seat, best, quantity);
    if (sale.Refused()) return;
    const Money profit = sale->profit;
    ReportComputerDeal(play,
                       p.Name + " has sold " + FormatAmount(quantity) + " shares in " + CompanyLabel(play, best) +
                           " for " + FormatDollars(sale->order.amount) + ". " + p.Name +
                           (profit > Money() ? " made a profit" : " suffered a loss") + " of " +
                           FormatDollars(Abs(profit)) + ".",
                       MessageSwitch::SellShares);
}

}  // namespace tycorra
