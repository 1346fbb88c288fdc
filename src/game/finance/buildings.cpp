/*
 * Builds and sells what stands on a company's site and derives its costs, values, screen headings
 * and board pictures from State. Group buildings occupy the group's slots, whose counts live on
 * the group record and are shared by its companies. Main-building levels and infrastructure
 * elements live on each company. CanBuildItem and CanSellItem decide the screen's buttons and also
 * gate Build and SellBuilding. Those two move cash, book the Buildings asset and redraw the sites
 * and panels.
 */
#include "game/finance/buildings.h"

#include <algorithm>

#include "game/finance/business_checks.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

using Kind = BuildingItem::Kind;
// These range checks decide the item's kind: a wrong kind or out-of-range number costs zero and
// can be neither built nor sold.
bool IsSlot(BuildingItem item) { return item.kind == Kind::GroupSlot && item.number >= 0 && item.number < kSlots; }
bool IsMainLevel(BuildingItem item) {
    return item.kind == Kind::MainLevel && item.number >= 1 && item.number <= kMaxMainLevels;
}
bool IsInfrastructure(BuildingItem item) {
    return item.kind == Kind::Infrastructure && item.number >= 0 && item.number < kInfrastructure;
}
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

bool OwnsCompany(const State& state, Seat seat, CompanyId company) {
    return IsCompany(company) && IsSeat(seat) && state.Company(company).Owner == seat;
}

// The cost of main-building level n: (2n - 1) times the cost of level 1.
Money LevelCost(const CompanyRecord& c, int level) { return c.MainBuildingCost * (2 * level - 1); }

// A group counts as built on when any slot holds a building or any of its companies has a main
// level.
bool AnyBuildingInGroup(const State& state, GroupId group) {
    const auto& built = state.Group(group).Built;
    if (std::any_of(built.begin(), built.end(), [](auto b) { return b > 0; })) return true;
    for (CompanyId c = FirstCompanyOf(group); c <= LastCompanyOf(group); ++c)
        if (state.Company(c).MainBuilding > 0) return true;
    return false;
}

}  // namespace

// MainLevels of 6 allows 4; a negative value allows 0.
int MainLevelsAllowed(const CompanyRecord& c) { return std::clamp<int>(c.MainLevels, 0, kMaxMainLevels); }

std::string MainLevelName(const CompanyRecord& c, int level) {
    // Level 3 of "Tower" is named "Tower  III".
    return c.MainBuildingName + "  " + std::string(static_cast<std::size_t>(level), 'I');
}

Money ItemCost(const State& state, CompanyId company, BuildingItem item) {
    const GroupRecord& g = state.Group(GroupOf(company));
    if (IsSlot(item)) return g.SlotCost[Index(item.number)];
    // A level costs (2n - 1) times MainBuildingCost: level 1 costs 1x, level 3 costs 5x.
    if (IsMainLevel(item)) return LevelCost(state.Company(company), item.number);
    if (IsInfrastructure(item)) return g.InfraCost[Index(item.number)];
    // An item that is no valid slot, level or element costs nothing.
    return Money();
}

bool CanBuildItem(const State& state, Seat seat, CompanyId company, BuildingItem item) {
    if (!OwnsCompany(state, seat, company)) return false;
    const CompanyRecord& c = state.Company(company);
    // Infrastructure is checked before CanBuildInGroup, so an owner may add a missing element
    // without holding the whole group.
    if (IsInfrastructure(item)) return !c.Infrastructure[Index(item.number)];
    if (!CanBuildInGroup(state, company, seat)) return false;
    const GroupRecord& g = state.Group(GroupOf(company));
    if (IsSlot(item)) return g.Built[Index(item.number)] < g.SlotMax[Index(item.number)];
    // Only the next level can be built: with MainBuilding 2, only Level(3), and only if at least 3
    // levels are allowed.
    if (IsMainLevel(item)) return item.number <= MainLevelsAllowed(c) && item.number == c.MainBuilding + 1;
    return false;
}

bool CanSellItem(const State& state, Seat seat, CompanyId company, BuildingItem item) {
    if (!OwnsCompany(state, seat, company) || !CanBuildInGroup(state, company, seat)) return false;
    const CompanyRecord& c = state.Company(company);
    if (IsSlot(item)) return state.Group(GroupOf(company)).Built[Index(item.number)] > 0;
    // Only the top level can be sold; infrastructure always falls through to false.
    if (IsMainLevel(item)) return c.MainBuilding >= 1 && item.number == c.MainBuilding;
    return false;
}

Outcome<BuildingTrade> Build(Play& play, Seat seat, CompanyId company, BuildingItem item) {
    // All checks, including cash, come before any change, so a refused build changes nothing.
    if (auto refusal = CheckBusinessSeat(play.state, seat)) return *refusal;
    if (!CanBuildItem(play.state, seat, company, item)) return Refusal{"This can't be built on the site now."};
    PlayerRecord& p = play.Player(seat);
    const Money cost = ItemCost(play.state, company, item);
    if (cost > p.Cash) return Refusal{"The construction cost for this building exceeds your capital in cash."};
    CompanyRecord& c = play.Company(company);
    if (IsInfrastructure(item)) {
        c.Infrastructure[Index(item.number)] = true;
    } else {
        if (IsSlot(item))
            play.state.Group(GroupOf(company)).Built[Index(item.number)] += 1;
        else
            c.MainBuilding += 1;
        p.BuildingCount += 1;
    }
    Pay(p, cost);
    BookAsset(p, Asset::Buildings, cost);
    RefreshBoardBuildings(play, company);
    play.table.Redraw(play, Redraw::Panels);
    return BuildingTrade{cost, Money()};
}

// A building worth $150,000 carries a $30,000 fee.
Money BankFeeOnSale(Money value) { return value.Times(0.2).Rounded(); }

Outcome<BuildingTrade> SellBuilding(Play& play, Seat seat, CompanyId company, BuildingItem item) {
    if (auto refusal = CheckBusinessSeat(play.state, seat)) return *refusal;
    if (!CanSellItem(play.state, seat, company, item)) return Refusal{"This building can't be sold."};
    // The value is read before the count drops. For a main level, item.number is the top level, so
    // it prices the level being removed.
    const Money value = ItemCost(play.state, company, item);
    if (IsSlot(item))
        play.state.Group(GroupOf(company)).Built[Index(item.number)] -= 1;
    else
        play.Company(company).MainBuilding -= 1;
    PlayerRecord& p = play.Player(seat);
    p.BuildingCount -= 1;
    const Money fee = BankFeeOnSale(value);
    // The asset falls by the full value while cash gains value minus fee. Level 2 with
    // MainBuildingCost $100,000 is worth $300,000, and the seller receives $240,000.
    BookAsset(p, Asset::Buildings, -value);
    Receive(p, value - fee);
    RefreshBoardBuildings(play, company);
    play.table.Redraw(play, Redraw::Panels);
    return BuildingTrade{value, fee};
}

std::string InfrastructureHeading(const State& state, CompanyId company) {
    return state.Company(company).Name + " (" + std::to_string(Number(company)) + ")";
}

namespace {
// Why the player may not put up buildings in the company's group, or nothing when he may.
std::optional<std::string> CannotBuildReason(const State& state, Seat seat, CompanyId company) {
    // If the player holds the whole group but still may not build, the code names the incomplete
    // infrastructure as the reason.
    if (CanBuildInGroup(state, company, seat)) return std::nullopt;
    if (OwnsWholeGroup(state, GroupOf(company), seat)) return "You don't have the complete infrastructure!";
    return "You don't own all the companies within the group!";
}
}  // namespace

std::string MainBuildingsHeading(const State& state, Seat seat, CompanyId company) {
    return CannotBuildReason(state, seat, company).value_or(InfrastructureHeading(state, company));
}

std::string GroupBuildingsHeading(const State& state, Seat seat, CompanyId company) {
    const GroupId g = GroupOf(company);
    // Gives, for example, "Business group 5 - 8" from the group's first and last company numbers.
    return CannotBuildReason(state, seat, company)
        .value_or("Business group " + std::to_string(Number(FirstCompanyOf(g))) + " - " +
                  std::to_string(Number(LastCompanyOf(g))));
}

// The first company in AllCompanies order that the seat owns; kFirstCompany stands in when it owns
// none.
CompanyId FirstOwnedCompany(const State& state, Seat seat) {
    for (CompanyId c : AllCompanies())
        if (state.Company(c).Owner == seat) return c;
    return kFirstCompany;
}

// At most kCompanies steps; when none fits, the screen stays on from. With otherGroup set,
// companies of from's own group are skipped.
CompanyId StepOwnedCompany(const State& state, Seat seat, CompanyId from, int direction, bool otherGroup) {
    CompanyId c = from;
    for (int i = 0; i < kCompanies; ++i) {
        c = CompanyAfter(c, direction);
        if (state.Company(c).Owner == seat && !(otherGroup && GroupOf(c) == GroupOf(from))) return c;
    }
    return from;
}

// Infrastructure and main levels count per owned company. Slots count only for a group wholly
// held, for example 3 buildings at $50,000 add $150,000.
Money BuildingsValueOf(const State& state, Seat seat) {
    Money value;
    for (GroupId g : AllGroups()) {
        bool ownsAny = false;
        for (CompanyId c = FirstCompanyOf(g); c <= LastCompanyOf(g); ++c) {
            const CompanyRecord& company = state.Company(c);
            if (company.Owner != seat) continue;
            ownsAny = true;
            for (int e = 0; e < kInfrastructure; ++e)
                if (company.Infrastructure[Index(e)]) value += state.Group(g).InfraCost[Index(e)];
            for (int j = 1; j <= company.MainBuilding; ++j) value += LevelCost(company, j);
        }
        // Group buildings stand only in a group held in one hand; they are counted once for the group.
        if (ownsAny && OwnsWholeGroup(state, g, seat))
            for (int s = 0; s < kSlots; ++s)
                value += state.Group(g).SlotCost[Index(s)] * state.Group(g).Built[Index(s)];
    }
    return value;
}

// All allowed slots filled plus every allowed level; with 3 levels the main fee counts 1 + 3 + 5 =
// 9 times.
Money MaxVisitorFeePerNight(const State& state, CompanyId company) {
    const CompanyRecord& c = state.Company(company);
    const GroupRecord& g = state.Group(GroupOf(company));
    Money fee;
    for (int s = 0; s < kSlots; ++s) fee += g.SlotFee[Index(s)] * g.SlotMax[Index(s)];
    for (int n = 1; n <= MainLevelsAllowed(c); ++n) fee += c.MainBuildingFee * (2 * n - 1);
    return fee;
}

// Slot counts are copied as they stand. Each company's picture index is its place within the
// group.
GroupPictures BoardPictures(const State& state, GroupId group) {
    GroupPictures pictures;
    const GroupRecord& g = state.Group(group);
    for (int s = 0; s < kSlots; ++s) pictures.slotCount[Index(s)] = g.Built[Index(s)];
    const bool anyBuilding = AnyBuildingInGroup(state, group);
    for (CompanyId c = FirstCompanyOf(group); c <= LastCompanyOf(group); ++c) {
        const CompanyRecord& company = state.Company(c);
        const auto i = Index(PlaceInGroup(c));
        if (company.MainBuilding >= 1)
            pictures.mainPicture[i] = company.Kind * 100 + Number(group) * 10 + company.MainBuilding;
        // The infrastructure icons give way to the buildings once any stands in the group.
        for (int e = 0; e < kInfrastructure; ++e)
            pictures.infraIcon[i][Index(e)] = !anyBuilding && company.Infrastructure[Index(e)];
    }
    return pictures;
}

// The company is unused: all sites are redrawn.
void RefreshBoardBuildings(Play& play, CompanyId) { play.table.Redraw(play, Redraw::Sites); }

}  // namespace tycorra
