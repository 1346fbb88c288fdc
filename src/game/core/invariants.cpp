#include "game/core/invariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "game/finance/buildings.h"
#include "game/finance/fortune.h"

namespace tycorra {

BeforeThrow Capture(const Play& play) {
    BeforeThrow b;
    b.seat = play.Game().CurrentPlayer;
    for (Seat s : AllSeats()) b.historyLength[SeatIndex(s)] = play.Player(s).HistoryLength;
    return b;
}

const Money kLargestPlayableAmount = Money::FromWhole(400'000'000'000'000);

namespace {

std::string SeatText(Seat s) { return "[" + std::to_string(Number(s)) + "]"; }
// A holding's place: "[company, seat]" for the shares, "[seat, company]" for what they cost.
std::string PairText(int first, int second) {
    return "[" + std::to_string(first) + ", " + std::to_string(second) + "]";
}

// Nothing anybody holds is ever negative, and buildings stay within what the sites allow.
std::optional<std::string> CheckHoldings(const Play& play) {
    const State& state = play.state;
    for (Seat s : AllSeats()) {
        const PlayerRecord& p = state.Player(s);
        if (p.SitesOwned < 0) return "Player.SitesOwned" + SeatText(s) + " is negative";
        if (p.BuildingCount < 0) return "Player.BuildingCount" + SeatText(s) + " is negative";
        if (p.BondSeries < Quantity()) return "Player.BondSeries" + SeatText(s) + " is negative";
        if (p.Loans < Money()) return "Player.Loans" + SeatText(s) + " is negative";
        for (CompanyId c : AllCompanies())
            if (state.holdings.Shares(s, c) < Quantity())
                return "Holdings.Shares" + PairText(Number(c), Number(s)) + " is negative";
    }
    for (GroupId g : AllGroups())
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            const int built = state.Group(g).Built[i];
            if (built < 0 || built > state.Group(g).SlotMax[i])
                return "Group.Built" + PairText(slot, Number(g)) + " is " + std::to_string(built);
        }
    for (CompanyId c : AllCompanies()) {
        const int levels = state.Company(c).MainBuilding;
        if (levels < 0 || levels > state.Company(c).MainLevels)
            return "Company.MainBuilding[" + std::to_string(Number(c)) + "] is " + std::to_string(levels);
    }
    return std::nullopt;
}

// The bond table and the site owners agree with each player's counts; nobody out of the game owns anything.
std::optional<std::string> CheckOwnership(const Play& play) {
    const State& state = play.state;
    // Most bonds stay with the bank: whole words of unsold bonds are skipped at once.
    const auto& owners = state.bonds.Owners();
    std::array<std::int64_t, 256> series{};
    std::size_t i = 0;
    for (; i + 8 <= owners.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, owners.data() + i, sizeof word);
        if (word == 0) continue;
        for (std::size_t k = i; k < i + 8; ++k) ++series[owners[k]];
    }
    for (; i < owners.size(); ++i) ++series[owners[i]];
    for (std::size_t owner = kSeats + 1; owner < series.size(); ++owner)
        if (series[owner] != 0) return "Bonds.Owner holds seat " + std::to_string(owner);
    std::vector<int> sites(kSeats + 1, 0);
    for (CompanyId c : AllCompanies()) {
        Seat owner = state.Company(c).Owner;
        if (owner != kNoSeat && !IsSeat(owner))
            return "Company.Owner[" + std::to_string(Number(c)) + "] is " + std::to_string(Number(owner));
        ++sites[static_cast<std::size_t>(Number(owner))];
        if (owner != kNoSeat && !state.IsActive(owner))
            return "Company.Owner[" + std::to_string(Number(c)) + "] is seat " + std::to_string(Number(owner)) + ", which is out";
    }
    for (Seat s : AllSeats()) {
        const PlayerRecord& p = state.Player(s);
        if (Quantity::Whole(series[SeatIndex(s)]) != p.BondSeries)
            return "Player.BondSeries" + SeatText(s) + " " + p.BondSeries.Fixed().ToPlainString() +
                   " differs from the " + std::to_string(series[SeatIndex(s)]) +
                   " series of Bonds.Owner";
        if (sites[SeatIndex(s)] != p.SitesOwned)
            return "Player.SitesOwned" + SeatText(s) + " " + std::to_string(p.SitesOwned) + " differs from the " +
                   std::to_string(sites[SeatIndex(s)]) + " companies whose Company.Owner it is";
    }
    return std::nullopt;
}

// An amount or a sum is compared in double precision: exact enough for a range, and it cannot overflow.
class AmountLimit {
public:
    bool Fits(double amount) const { return std::fabs(amount) <= limit_; }
    bool Fits(Money m) const { return Fits(m.ToDouble()); }
    std::optional<std::string> Check(Money m, const std::string& what) const {
        if (Fits(m)) return std::nullopt;
        return what + " " + m.ToPlainString() + " is beyond " + kLargestPlayableAmount.ToPlainString();
    }
    std::optional<std::string> CheckSum(double sum, const std::string& what) const {
        if (Fits(sum)) return std::nullopt;
        return what + " comes to more than " + kLargestPlayableAmount.ToPlainString();
    }

private:
    double limit_ = kLargestPlayableAmount.ToDouble();
};

std::optional<std::string> CheckPlayerAmounts(const State& state, Seat s, const AmountLimit& limit) {
    const PlayerRecord& p = state.Player(s);
    const std::string seat = SeatText(s);
    const std::pair<Money, const char*> fields[] = {
        {p.Cash, "Player.Cash"},
        {p.SitesValue, "Player.SitesValue"},
        {p.BuildingsValue, "Player.BuildingsValue"},
        {p.SharesValue, "Player.SharesValue"},
        {p.BondSeries.Fixed(), "Player.BondSeries"},
        {p.AccruedLoanInterest, "Player.AccruedLoanInterest"},
        {p.AccruedCashInterest, "Player.AccruedCashInterest"},
        {p.AccruedBondInterest, "Player.AccruedBondInterest"},
        {p.Loans, "Player.Loans"},
        {p.Fortune, "Player.Fortune"},
        {p.Salary, "Player.Salary"}};
    for (const auto& [amount, name] : fields)
        if (auto v = limit.Check(amount, name + seat)) return v;
    // What the fortune adds up, each part counted as if it were gained.
    const double wealth = std::fabs(p.Cash.ToDouble()) + p.SitesValue.ToDouble() + p.BuildingsValue.ToDouble() +
                          p.SharesValue.ToDouble() + p.BondSeries.ToDouble() + p.Loans.ToDouble();
    if (auto v = limit.CheckSum(wealth, "The wealth of seat " + std::to_string(Number(s)))) return v;
    double market = 0;
    for (CompanyId c : AllCompanies()) {
        const CompanyRecord& co = state.Company(c);
        const Quantity shares = state.holdings.Shares(s, c);
        const Money cost = state.holdings.ShareCost(s, c);
        if (auto v = limit.Check(shares.Fixed(), "Holdings.Shares" + PairText(Number(c), Number(s)))) return v;
        if (auto v = limit.Check(cost, "Holdings.ShareCost" + PairText(Number(s), Number(c)))) return v;
        const double price = std::max({co.SharePrice.ToDouble(), co.AskPrice.ToDouble(), co.HighPrice.ToDouble()});
        market += shares.ToDouble() * price + std::fabs(cost.ToDouble());
    }
    if (auto v = limit.CheckSum(market, "The shares of seat " + std::to_string(Number(s)))) return v;
    for (Money entry : state.history.Fortune(s))
        if (auto v = limit.Check(entry, "History.Fortune" + seat)) return v;
    return std::nullopt;
}

std::optional<std::string> CheckBoardAmounts(const State& state, const AmountLimit& limit) {
    double board = 0;
    for (CompanyId c : AllCompanies()) {
        const CompanyRecord& co = state.Company(c);
        const std::string company = "[" + std::to_string(Number(c)) + "]";
        const std::pair<Money, const char*> fields[] = {
            {co.SitePrice, "Company.SitePrice"},   {co.ExtraValue, "Company.ExtraValue"},
            {co.MainBuildingCost, "Company.MainBuildingCost"}, {co.MainBuildingFee, "Company.MainBuildingFee"},
            {co.HighPrice, "Company.HighPrice"},   {co.LowPrice, "Company.LowPrice"},
            {co.SharePrice, "Company.SharePrice"}, {co.AskPrice, "Company.AskPrice"},
            {co.PriceChange, "Company.PriceChange"}};
        for (const auto& [amount, name] : fields) {
            if (auto v = limit.Check(amount, name + company)) return v;
            board += std::fabs(amount.ToDouble());
        }
        // Every level of the main building costs and earns its amount again.
        board += co.MainLevels * (co.MainBuildingCost.ToDouble() + co.MainBuildingFee.ToDouble());
    }
    for (GroupId g : AllGroups()) {
        const GroupRecord& group = state.Group(g);
        const std::string where = "[" + std::to_string(Number(g)) + "]";
        for (std::size_t t = 0; t < kSlots; ++t) {
            if (auto v = limit.Check(group.SlotCost[t], "Group.SlotCost" + where)) return v;
            if (auto v = limit.Check(group.SlotFee[t], "Group.SlotFee" + where)) return v;
            board += group.SlotMax[t] * (group.SlotCost[t].ToDouble() + group.SlotFee[t].ToDouble());
        }
        for (Money cost : group.InfraCost) {
            if (auto v = limit.Check(cost, "Group.InfraCost" + where)) return v;
            board += cost.ToDouble();
        }
    }
    return limit.CheckSum(board, "The value of everything on the board");
}

std::optional<std::string> CheckMarketAmounts(const State& state, const AmountLimit& limit) {
    if (auto v = limit.Check(state.game.TargetAmount, "Game.TargetAmount")) return v;
    if (auto v = limit.Check(state.market.AverageBefore, "Market.AverageBefore")) return v;
    if (auto v = limit.Check(state.market.AverageAfter, "Market.AverageAfter")) return v;
    for (Money index : state.market.IndexHistory)
        if (auto v = limit.Check(index, "Market.IndexHistory")) return v;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckAmountsPlayable(const State& state) {
    const AmountLimit limit;
    for (Seat s : AllSeats())
        if (auto v = CheckPlayerAmounts(state, s, limit)) return v;
    if (auto v = CheckBoardAmounts(state, limit)) return v;
    return CheckMarketAmounts(state, limit);
}

std::optional<std::string> CheckGameState(const Play& play, bool gameOver) {
    if (auto v = CheckHoldings(play)) return v;
    if (auto v = CheckOwnership(play)) return v;
    if (gameOver) return std::nullopt;  // the board is closed: nobody's turn any more
    const GameRecord& g = play.Game();
    if (!IsSeat(g.CurrentPlayer) || Number(g.CurrentPlayer) > g.PlayerCount || !play.IsActive(g.CurrentPlayer))
        return "Game.CurrentPlayer " + std::to_string(Number(g.CurrentPlayer)) + " is not a seat in the game";
    for (Seat s : AllSeats()) {
        if (!play.IsActive(s)) continue;
        const PlayerRecord& p = play.Player(s);
        const std::string seat = SeatText(s);
        if (!IsSquare(p.Position)) return "Player.Position" + seat + " is " + std::to_string(Number(p.Position));
        // The court sentences at most 8 turns, and a prisoner stays on the court square.
        if (p.PrisonTurns < 0 || p.PrisonTurns > 8)
            return "Player.PrisonTurns" + seat + " is " + std::to_string(p.PrisonTurns);
        if (p.PrisonTurns > 0 && p.Position != kCourtSquare)
            return "Player" + seat + " is in prison on square " + std::to_string(Number(p.Position));
        Money sites;
        for (CompanyId c : AllCompanies())
            if (play.Company(c).Owner == s) sites += play.Company(c).SitePrice;
        if (p.SitesValue != sites)
            return "Player.SitesValue" + seat + " " + p.SitesValue.ToPlainString() + " differs from the price of the sites " +
                   sites.ToPlainString();
        if (p.BuildingsValue != BuildingsValueOf(play.state, s))
            return "Player.BuildingsValue" + seat + " " + p.BuildingsValue.ToPlainString() +
                   " differs from what stands on the sites " + BuildingsValueOf(play.state, s).ToPlainString();
        if (p.Fortune != FortuneOf(p))
            return "Player.Fortune" + seat + " " + p.Fortune.ToPlainString() + " differs from its components " +
                   FortuneOf(p).ToPlainString();
        const auto& history = play.state.history.Fortune(s);
        if (history.size() < static_cast<std::size_t>(p.HistoryLength) + 1)
            return "History.Fortune" + seat + " holds fewer entries than Player.HistoryLength";
    }
    return std::nullopt;
}

std::optional<std::string> CheckInvariants(const Play& play, const BeforeThrow& before, bool gameOver) {
    if (auto v = CheckGameState(play, gameOver)) return v;
    if (gameOver) return std::nullopt;
    // The player who threw gained exactly one history entry (more when a human prisoner's notice threw
    // again for him), every other seat none.
    for (Seat s : AllSeats()) {
        int grown = play.Player(s).HistoryLength - before.historyLength[SeatIndex(s)];
        if (s == before.seat ? grown < 1 : grown < 0)
            return "Player.HistoryLength[" + std::to_string(Number(s)) + "] grew by " + std::to_string(grown);
    }
    return std::nullopt;
}

}  // namespace tycorra
