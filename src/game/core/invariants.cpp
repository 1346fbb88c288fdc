#include "game/core/invariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "game/core/saved_game.h"
#include "game/finance/buildings.h"
#include "game/finance/fortune.h"

namespace tycorra {

BeforeThrow Capture(const Play& play) {
    BeforeThrow b;
    b.seat = play.Game().CurrentPlayer;
    for (Seat s : AllSeats()) b.historyLength[static_cast<std::size_t>(s)] = play.Player(s).HistoryLength;
    return b;
}

namespace {

std::string SeatText(int s) { return "[" + std::to_string(s) + "]"; }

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
                return "Holdings.Shares[" + std::to_string(c) + ", " + std::to_string(s) + "] is negative";
    }
    for (int g = 1; g <= kGroups; ++g)
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            const int built = state.Group(g).Built[i];
            if (built < 0 || built > state.Group(g).SlotMax[i])
                return "Group.Built[" + std::to_string(slot) + ", " + std::to_string(g) + "] is " +
                       std::to_string(built);
        }
    for (CompanyId c : AllCompanies()) {
        const int levels = state.Company(c).MainBuilding;
        if (levels < 0 || levels > state.Company(c).MainLevels)
            return "Company.MainBuilding[" + std::to_string(c) + "] is " + std::to_string(levels);
    }
    return std::nullopt;
}

// The bond table and the site owners agree with each player's counts; nobody out of the game owns anything.
std::optional<std::string> CheckOwnership(const Play& play) {
    const State& state = play.state;
    // Most bonds stay with the bank: whole words of unsold bonds are skipped at once.
    const auto& owners = state.bonds.Owner;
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
        if (owner < 0 || owner > kSeats) return "Company.Owner[" + std::to_string(c) + "] is " + std::to_string(owner);
        ++sites[static_cast<std::size_t>(owner)];
        if (owner != 0 && !state.IsActive(owner))
            return "Company.Owner[" + std::to_string(c) + "] is seat " + std::to_string(owner) + ", which is out";
    }
    for (Seat s : AllSeats()) {
        const PlayerRecord& p = state.Player(s);
        if (Quantity::Whole(series[static_cast<std::size_t>(s)]) != p.BondSeries)
            return "Player.BondSeries" + SeatText(s) + " " + p.BondSeries.Fixed().ToPlainString() +
                   " differs from the " + std::to_string(series[static_cast<std::size_t>(s)]) +
                   " series of Bonds.Owner";
        if (sites[static_cast<std::size_t>(s)] != p.SitesOwned)
            return "Player.SitesOwned" + SeatText(s) + " " + std::to_string(p.SitesOwned) + " differs from the " +
                   std::to_string(sites[static_cast<std::size_t>(s)]) + " companies whose Company.Owner it is";
    }
    return std::nullopt;
}

// A sum is formed in double precision: exact enough for a range, and it cannot overflow. Each amount on
// its own is within the range of its item (saved_game_items.h).
std::optional<std::string> CheckSum(double sum, const std::string& what) {
    if (std::fabs(sum) <= kLargestPlayable.ToDouble()) return std::nullopt;
    return what + " comes to more than " + kLargestPlayable.ToPlainString();
}

// The interest one lap of the board accrues on the seat's balances at the current rates.
double LapInterest(const State& state, const PlayerRecord& p) {
    const EconomyRecord& e = state.economy;
    const auto slot = static_cast<std::size_t>(std::clamp<int>(e.RateIndex, 0, kRateSlots - 1));
    return (std::fabs(p.Cash.ToDouble()) * std::fabs(e.CashInterest[slot]) +
            p.BondSeries.ToDouble() * 1'000'000 * std::fabs(e.BondInterest[slot]) +
            p.Loans.ToDouble() * std::fabs(e.LoanInterest[slot])) / 100;
}

std::optional<std::string> CheckPlayerSums(const State& state, Seat s) {
    const PlayerRecord& p = state.Player(s);
    // What the fortune adds up, each part counted as if it were gained, with a lap's interest on top.
    const double wealth = std::fabs(p.Cash.ToDouble()) + p.SitesValue.ToDouble() + p.BuildingsValue.ToDouble() +
                          p.SharesValue.ToDouble() + p.BondSeries.ToDouble() * 1'000'000 + p.Loans.ToDouble() +
                          LapInterest(state, p);
    if (auto v = CheckSum(wealth, "The wealth of seat " + std::to_string(s))) return v;
    double market = 0;
    for (CompanyId c : AllCompanies()) {
        const CompanyRecord& co = state.Company(c);
        const double price = std::max({co.SharePrice.ToDouble(), co.AskPrice.ToDouble(), co.HighPrice.ToDouble()});
        market += state.holdings.Shares(s, c).ToDouble() * price + std::fabs(state.holdings.ShareCost(s, c).ToDouble());
    }
    return CheckSum(market, "The shares of seat " + std::to_string(s));
}

std::optional<std::string> CheckBoardSum(const State& state) {
    double board = 0;
    for (CompanyId c : AllCompanies()) {
        const CompanyRecord& co = state.Company(c);
        for (Money amount : {co.SitePrice, co.ExtraValue, co.MainBuildingCost, co.MainBuildingFee, co.HighPrice,
                             co.LowPrice, co.SharePrice, co.AskPrice, co.PriceChange})
            board += std::fabs(amount.ToDouble());
        // Every level of the main building costs and earns its amount again.
        board += co.MainLevels * (co.MainBuildingCost.ToDouble() + co.MainBuildingFee.ToDouble());
    }
    for (const GroupRecord& group : state.groups) {
        for (std::size_t t = 0; t < kSlots; ++t)
            board += group.SlotMax[t] * (group.SlotCost[t].ToDouble() + group.SlotFee[t].ToDouble());
        for (Money cost : group.InfraCost) board += cost.ToDouble();
    }
    return CheckSum(board, "The value of everything on the board");
}

}  // namespace

std::optional<std::string> CheckAmountsPlayable(const State& state) {
    if (auto v = CheckSavedItems(state)) return v;
    for (Seat s : AllSeats())
        if (auto v = CheckPlayerSums(state, s)) return v;
    return CheckBoardSum(state);
}

std::optional<std::string> CheckGameState(const Play& play, bool gameOver) {
    // Holdings and ownership first: they name the seat and the company at fault.
    if (auto v = CheckHoldings(play)) return v;
    if (auto v = CheckOwnership(play)) return v;
    if (auto v = CheckSavedItems(play.state)) return v;
    if (gameOver) return std::nullopt;  // the board is closed: nobody's turn any more
    const GameRecord& g = play.Game();
    if (g.CurrentPlayer < 1 || g.CurrentPlayer > g.PlayerCount || !play.IsActive(g.CurrentPlayer))
        return "Game.CurrentPlayer " + std::to_string(g.CurrentPlayer) + " is not a seat in the game";
    for (Seat s : AllSeats()) {
        if (!play.IsActive(s)) continue;
        const PlayerRecord& p = play.Player(s);
        std::string seat = "[" + std::to_string(s) + "]";
        if (p.Position < 1 || p.Position > kSquares) return "Player.Position" + seat + " is " + std::to_string(p.Position);
        // The court sentences at most 8 turns, and a prisoner stays on the court square.
        if (p.PrisonTurns < 0 || p.PrisonTurns > 8)
            return "Player.PrisonTurns" + seat + " is " + std::to_string(p.PrisonTurns);
        if (p.PrisonTurns > 0 && p.Position != 10)
            return "Player" + seat + " is in prison on square " + std::to_string(p.Position);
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
        const auto& history = play.state.history.Fortune[static_cast<std::size_t>(s - 1)];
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
        int grown = play.Player(s).HistoryLength - before.historyLength[static_cast<std::size_t>(s)];
        if (s == before.seat ? grown < 1 : grown < 0)
            return "Player.HistoryLength[" + std::to_string(s) + "] grew by " + std::to_string(grown);
    }
    return std::nullopt;
}

}  // namespace tycorra
