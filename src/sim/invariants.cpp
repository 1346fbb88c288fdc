/*
 * Checks a Play's state after a throw against rules that must always hold, returning the first
 * broken rule as text that names the field, or nothing. Capture records, before the throw, whose
 * turn it is and every seat's history length. CheckInvariants then runs the holdings check (no
 * negative counts, buildings within the site limits) and the ownership check (the bond table and
 * company owners agree with each player's counts). Unless the game is over, it then checks the
 * turn, positions, values and history against that capture. Each check returns at its first
 * failure, so the order decides which violation is reported.
 */
#include "sim/invariants.h"

#include <array>
#include <cstring>
#include <vector>

#include "finance/buildings.h"
#include "finance/fortune.h"

namespace tycorra {

BeforeThrow Capture(const Play& play) {
    BeforeThrow b;
    b.seat = play.Game().CurrentPlayer;
    // Seats are numbered from 1, so slot 0 of historyLength stays 0 and is never compared.
    for (int s = 1; s <= kSeats; ++s) b.historyLength[static_cast<std::size_t>(s)] = play.Player(s).HistoryLength;
    return b;
}

namespace {

std::string SeatText(int s) { return "[" + std::to_string(s) + "]"; }

// Nothing anybody holds is ever negative, and buildings stay within what the sites allow.
std::optional<std::string> CheckHoldings(const Play& play) {
    const State& state = play.state;
    for (int s = 1; s <= kSeats; ++s) {
        const PlayerRecord& p = state.Player(s);
        if (p.SitesOwned < 0) return "Player.SitesOwned" + SeatText(s) + " is negative";
        if (p.BuildingCount < 0) return "Player.BuildingCount" + SeatText(s) + " is negative";
        // Amounts are compared with a default-constructed Money, the same value the site sum below
        // starts from.
        if (p.BondSeries < Money()) return "Player.BondSeries" + SeatText(s) + " is negative";
        if (p.Loans < Money()) return "Player.Loans" + SeatText(s) + " is negative";
        for (int c = 1; c <= kCompanies; ++c)
            if (state.holdings.Shares[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)] < Money())
                return "Holdings.Shares[" + std::to_string(c) + ", " + std::to_string(s) + "] is negative";
    }
    for (int g = 1; g <= kGroups; ++g)
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            const int built = state.Group(g).Built[i];
            // Each slot of each group may hold from 0 up to its own SlotMax buildings.
            if (built < 0 || built > state.Group(g).SlotMax[i])
                return "Group.Built[" + std::to_string(slot) + ", " + std::to_string(g) + "] is " +
                       std::to_string(built);
        }
    for (int c = 1; c <= kCompanies; ++c) {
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
    // One counter per owner value, and value 0 counts the bank's unsold bonds. Values above kSeats
    // are caught below.
    std::array<std::int64_t, 256> series{};
    std::size_t i = 0;
    // Eight owner entries are copied into one 64-bit word, and memcpy avoids any alignment demand.
    // A zero word means all eight are still the bank's, so they are not counted.
    for (; i + 8 <= owners.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, owners.data() + i, sizeof word);
        if (word == 0) continue;
        for (std::size_t k = i; k < i + 8; ++k) ++series[owners[k]];
    }
    // The last entries, fewer than eight, are counted one at a time.
    for (; i < owners.size(); ++i) ++series[owners[i]];
    for (std::size_t owner = kSeats + 1; owner < series.size(); ++owner)
        if (series[owner] != 0) return "Bonds.Owner holds seat " + std::to_string(owner);
    // Slot 0 counts companies without an owner. It is filled but never compared.
    std::vector<int> sites(kSeats + 1, 0);
    for (int c = 1; c <= kCompanies; ++c) {
        int owner = state.Company(c).Owner;
        // Owner 0 is allowed. Any value outside 0..kSeats is reported before it is used as an
        // index.
        if (owner < 0 || owner > kSeats) return "Company.Owner[" + std::to_string(c) + "] is " + std::to_string(owner);
        ++sites[static_cast<std::size_t>(owner)];
        if (owner != 0 && !state.IsActive(owner))
            return "Company.Owner[" + std::to_string(c) + "] is seat " + std::to_string(owner) + ", which is out";
    }
    for (int s = 1; s <= kSeats; ++s) {
        const PlayerRecord& p = state.Player(s);
        // The count of series is turned into a whole Money amount so it can be compared with
        // BondSeries directly.
        if (Money::FromWhole(series[static_cast<std::size_t>(s)]) != p.BondSeries)
            return "Player.BondSeries" + SeatText(s) + " " + p.BondSeries.ToPlainString() + " differs from the " +
                   std::to_string(series[static_cast<std::size_t>(s)]) + " series of Bonds.Owner";
        if (sites[static_cast<std::size_t>(s)] != p.SitesOwned)
            return "Player.SitesOwned" + SeatText(s) + " " + std::to_string(p.SitesOwned) + " differs from the " +
                   std::to_string(sites[static_cast<std::size_t>(s)]) + " companies whose Company.Owner it is";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckInvariants(const Play& play, const BeforeThrow& before, bool gameOver) {
    if (auto v = CheckHoldings(play)) return v;
    if (auto v = CheckOwnership(play)) return v;
    if (gameOver) return std::nullopt;  // the board is closed: nobody's turn any more
    const GameRecord& g = play.Game();
    // The current player must be numbered from 1 to PlayerCount and still be active.
    if (g.CurrentPlayer < 1 || g.CurrentPlayer > g.PlayerCount || !play.IsActive(g.CurrentPlayer))
        return "Game.CurrentPlayer " + std::to_string(g.CurrentPlayer) + " is not a seat in the game";
    for (int s = 1; s <= kSeats; ++s) {
        if (!play.IsActive(s)) continue;
        const PlayerRecord& p = play.Player(s);
        std::string seat = "[" + std::to_string(s) + "]";
        if (p.Position < 1 || p.Position > kSquares) return "Player.Position" + seat + " is " + std::to_string(p.Position);
        // The court sentences at most 8 turns, and a prisoner stays on the court square.
        if (p.PrisonTurns < 0 || p.PrisonTurns > 8)
            return "Player.PrisonTurns" + seat + " is " + std::to_string(p.PrisonTurns);
        if (p.PrisonTurns > 0 && p.Position != 10)
            return "Player" + seat + " is in prison on square " + std::to_string(p.Position);
        // The value of the sites is summed again from every company this seat owns, at SitePrice.
        Money sites;
        for (int c = 1; c <= kCompanies; ++c)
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
        // History.Fortune is indexed from 0 (seat s at s - 1) and needs one entry more than
        // HistoryLength. For example, a length of 3 needs at least 4 entries.
        if (history.size() < static_cast<std::size_t>(p.HistoryLength) + 1)
            return "History.Fortune" + seat + " holds fewer entries than Player.HistoryLength";
    }
    // The player who threw gained exactly one history entry (more when a human prisoner's notice threw
    // again for him), every other seat none.
    for (int s = 1; s <= kSeats; ++s) {
        // Growth since Capture, which must have been taken just before this throw.
        int grown = play.Player(s).HistoryLength - before.historyLength[static_cast<std::size_t>(s)];
        // The seat that threw fails only when it grew by less than 1. Any other seat fails only
        // when its length shrank.
        if (s == before.seat ? grown < 1 : grown < 0)
            return "Player.HistoryLength[" + std::to_string(s) + "] grew by " + std::to_string(grown);
    }
    return std::nullopt;
}

}  // namespace tycorra
