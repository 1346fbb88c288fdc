// Building decisions of a computer player.

#include "game/computer/decisions.h"
#include "game/core/format.h"
#include "game/finance/buildings.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

// Cash every building deal must leave in hand: a cost is accepted only while it stays below cash
// minus this reserve.
const Money kCashReserve = Money::FromWhole(1'000'000);

std::string GroupLabel(GroupId group) {
    return "(" + std::to_string(Number(FirstCompanyOf(group))) + " - " + std::to_string(Number(LastCompanyOf(group))) + ")";
}

// "2 apartments and 1 shop": slots 0 and 1 hold apartments, 2 and 3 shops.
std::string BuildingCounts(int apartments, int shops) {
    // With (0, 0) the text stays empty; with (2, 1) it reads "2 apartments and 1 shop".
    std::string text;
    if (apartments > 1) text = std::to_string(apartments) + " apartments";
    if (apartments == 1) text = "1 apartment";
    if (apartments > 0 && shops > 0) text += " and ";
    if (shops > 1) text += std::to_string(shops) + " shops";
    if (shops == 1) text += "1 shop";
    return text;
}

// Elements are listed in index order. With all three installed the text is " communications,
// plumbing and sewer and electricity"; with elements 0 and 2 it is " communications and
// electricity".
std::string InfrastructureList(const std::array<bool, kInfrastructure>& installed) {
    static const char* const kNames[kInfrastructure] = {" communications", " plumbing and sewer", " electricity"};
    std::string text;
    for (int e = 0; e < kInfrastructure; ++e) {
        if (!installed[static_cast<std::size_t>(e)]) continue;
        // The first two named elements of three are joined by ",", every other pair by " and".
        if (!text.empty()) text += (installed[0] && installed[1] && installed[2] && e == 1) ? "," : " and";
        text += kNames[e];
    }
    return text;
}

// Level n costs 2n-1 times the base cost: level 1 costs 1x, level 2 costs 3x and level 3 costs 5x.
Money MainLevelCost(const CompanyRecord& c, int level) { return c.MainBuildingCost * (2 * level - 1); }

// Tally for one group's report: apartments, shops and the summed slot costs.
struct Counts {
    int apartments = 0;
    int shops = 0;
    Money total;
    void Add(int slot, Money cost) {
        (slot < 2 ? apartments : shops) += 1;
        total += cost;
    }
    bool Any() const { return apartments + shops > 0; }
};

void InstallInfrastructure(Play& play, Seat seat) {
    PlayerRecord& p = play.Player(seat);
    for (CompanyId c : AllCompanies()) {
        CompanyRecord& company = play.Company(c);
        if (company.Owner != seat) continue;
        const GroupId group = GroupOf(c);
        const bool whole = OwnsWholeGroup(play.state, group, seat);
        std::array<bool, kInfrastructure> installed{};
        Money total;
        for (int e = 0; e < kInfrastructure; ++e) {
            if (company.Infrastructure[static_cast<std::size_t>(e)]) continue;
            float r1 = play.Draw();
            float r2 = play.Draw();
            Money cost = play.state.Group(group).InfraCost[static_cast<std::size_t>(e)];
            // An element is taken when the group is incomplete and r1 passes 0.2, or when r2
            // passes 0.4, and its cost leaves more than the reserve. Both draws are taken for each
            // missing element even when the group is whole, so the draw stream always advances by
            // two.
            if (!(((!whole && Above(r1, 0.2)) || Above(r2, 0.4)) && cost < p.Cash - kCashReserve)) continue;
            if (Build(play, seat, c, BuildingItem::Element(e)).Refused()) continue;
            installed[static_cast<std::size_t>(e)] = true;
            total += cost;
        }
        // A company where nothing was installed gets no report line.
        if (!(installed[0] || installed[1] || installed[2])) continue;
        ReportComputerDeal(play,
                           p.Name + " has installed" + InfrastructureList(installed) + " on " + CompanyLabel(play, c) +
                               " for " + FormatDollars(total) + ".",
                           MessageSwitch::Build);
    }
}

// Group buildings, once per group, slots in the order 0, 2, 1, 3.
void BuildGroupBuildings(Play& play, Seat seat) {
    PlayerRecord& p = play.Player(seat);
    GroupId lastGroup = kNoGroup;
    for (CompanyId c : AllCompanies()) {
        if (play.Company(c).Owner != seat) continue;
        const GroupId group = GroupOf(c);
        // The skip compares only with the previous owned company, so a group is treated once only
        // where its companies come one after another in AllCompanies.
        if (group == lastGroup) continue;
        lastGroup = group;
        float d = play.Draw();
        if (!(CanBuildInGroup(play.state, c, seat) && Above(d, 0.1))) continue;
        GroupRecord& g = play.state.Group(group);
        Counts built;
        // Apartment slot 0 and shop slot 2 are tried before the second apartment and shop slots.
        for (int slot : {0, 2, 1, 3}) {
            const auto s = static_cast<std::size_t>(slot);
            while (g.Built[s] < g.SlotMax[s]) {
                float r = play.Draw();
                // One draw r decides both whether to build and whether to go on. In slots 0 and 1
                // the go-on threshold is no higher than the build threshold, so once a building is
                // put up there the loop continues until the slot is full, the cash runs short or
                // Build refuses. In slots 2 and 3, r must pass 0.3 to continue.
                bool go = (slot == 0 || slot == 2) ? Above(r, 0.1) : Above(r, 0.25);
                Money cost = g.SlotCost[s];
                if (!(go && cost < p.Cash - kCashReserve) || Build(play, seat, c, BuildingItem::Slot(slot)).Refused()) break;
                built.Add(slot, cost);
                bool more = (slot == 0 || slot == 1) ? Above(r, 0.1) : Above(r, 0.3);
                if (!more) break;
            }
        }
        if (!built.Any()) continue;
        ReportComputerDeal(play,
                           p.Name + " has constructed " + BuildingCounts(built.apartments, built.shops) + " for " +
                               FormatDollars(built.total) + " group wide " + GroupLabel(group) + ".",
                           MessageSwitch::Build);
    }
}

// At most one new main-building level per company, raising cash first when it is short.
void BuildMainBuildings(Play& play, Seat seat) {
    PlayerRecord& p = play.Player(seat);
    for (CompanyId c : AllCompanies()) {
        CompanyRecord& company = play.Company(c);
        if (company.Owner != seat) continue;
        float d = play.Draw();
        if (!(CanBuildInGroup(play.state, c, seat) && Above(d, 0.3))) continue;
        const int level = company.MainBuilding + 1;
        float further = play.Draw();
        if (!(company.MainBuilding < company.MainLevels && level <= kMaxMainLevels && Above(further, 0.4))) continue;
        const Money cost = MainLevelCost(company, level);
        // Each of the three draws is taken whether or not cash is short. Cash is read afresh after
        // each raising step, so a later step runs only if the earlier ones left too little.
        if (Above(play.Draw(), 0.1) && p.Cash < cost) ComputerRaisesMoney(play);
        if (Above(play.Draw(), 0.9) && p.Cash < cost && p.BondSeries > Quantity()) ComputerSellsBonds(play);
        if (Above(play.Draw(), 0.95) && p.Cash < cost && HasShares(play.state, seat)) ComputerSellsShares(play);
        // The cost must be strictly below cash. The group rule is checked again because the
        // raising steps ran in between.
        if (!(cost < p.Cash) || !CanBuildInGroup(play.state, c, seat) || Build(play, seat, c, BuildingItem::Level(level)).Refused()) continue;
        ReportComputerDeal(play,
                           p.Name + " has constructed a main building on " + CompanyLabel(play, c) + " for " +
                               FormatDollars(cost) + ".",
                           MessageSwitch::Build);
    }
}

// Group buildings are sold in the reverse of the build order: 3, 1, 2 and then 0.
void SellGroupBuildings(Play& play, Seat seat) {
    PlayerRecord& p = play.Player(seat);
    GroupId lastGroup = kNoGroup;
    for (CompanyId c : AllCompanies()) {
        if (play.Company(c).Owner != seat) continue;
        const GroupId group = GroupOf(c);
        if (group == lastGroup) continue;
        lastGroup = group;
        if (!Above(play.Draw(), 0.1)) continue;
        GroupRecord& g = play.state.Group(group);
        Counts sold;
        int soldInGroup = 0;
        for (int slot : {3, 1, 2, 0}) {
            const auto s = static_cast<std::size_t>(slot);
            while (g.Built[s] > 0) {
                float r = play.Draw();
                bool considered = (slot == 0 || slot == 2) ? Above(r, 0.2) : Above(r, 0.1);
                if (!considered) break;
                float further = play.Draw();
                // The sale is forced when cash is below 3% of the fortune. For example, a fortune
                // of 50,000,000 forces it below 1,500,000 cash; otherwise the draw must pass 0.85.
                bool go = p.Fortune.ToDouble() * 0.03 > p.Cash.ToDouble() || Above(further, 0.85);
                // The value is read before the sale, as the slot's cost.
                Money value = g.SlotCost[s];
                if (!go || SellBuilding(play, seat, c, BuildingItem::Slot(slot)).Refused()) break;
                sold.Add(slot, value);
                ++soldInGroup;
                // After each of the first three sales in a group, a draw passing 0.1 continues;
                // from the fourth sale on it must pass 0.6.
                if (!Above(play.Draw(), soldInGroup <= 3 ? 0.1 : 0.6)) break;
            }
        }
        if (!sold.Any()) continue;
        // The bank charge in the text is computed here as a fifth of the summed slot costs.
        ReportComputerDeal(play,
                           p.Name + " has sold " + BuildingCounts(sold.apartments, sold.shops) + " for " +
                               FormatDollars(sold.total) + " group wide " + GroupLabel(group) +
                               ", whereof the bank charged " + FormatDollars(sold.total.Times(0.2)) + ".",
                           MessageSwitch::SellBuildings);
    }
}

// Only the top level of a main building is ever sold, one level per company.
void SellMainBuildings(Play& play, Seat seat) {
    PlayerRecord& p = play.Player(seat);
    for (CompanyId c : AllCompanies()) {
        CompanyRecord& company = play.Company(c);
        if (company.Owner != seat) continue;
        if (!Above(play.Draw(), 0.1)) continue;
        const int level = company.MainBuilding;
        float look = play.Draw();
        // MainBuilding is the top level built, so a company with level 0 has nothing to sell.
        if (!(level >= 1 && level <= company.MainLevels && Above(look, 0.3))) continue;
        float further = play.Draw();
        // The sale is forced when cash is under 4% of the fortune; otherwise the draw must pass
        // 0.8.
        if (!(p.Fortune.ToDouble() * 0.04 > p.Cash.ToDouble() || Above(further, 0.8))) continue;
        // The top level's value follows MainLevelCost: selling level 3 reports 5 times the base
        // cost.
        const Money value = MainLevelCost(company, level);
        if (SellBuilding(play, seat, c, BuildingItem::Level(level)).Refused()) continue;
        ReportComputerDeal(play,
                           p.Name + " has sold a main building on " + CompanyLabel(play, c) + " for " +
                               FormatDollars(value) + ", whereof the bank charged " + FormatDollars(value.Times(0.2)) +
                               ".",
                           MessageSwitch::SellBuildings);
    }
}

}  // namespace

void ComputerBuilds(Play& play) {
    const Seat seat = play.Game().CurrentPlayer;
    InstallInfrastructure(play, seat);
    // Under InfraTarget (set by the driver's Build step for an incomplete group) only
    // infrastructure is installed.
    if (play.computer.InfraTarget) return;
    BuildGroupBuildings(play, seat);
    BuildMainBuildings(play, seat);
}

// Group buildings are offered before main-building levels.
void ComputerSellsBuildings(Play& play) {
    const Seat seat = play.Game().CurrentPlayer;
    SellGroupBuildings(play, seat);
    SellMainBuildings(play, seat);
}

}  // namespace tycorra
