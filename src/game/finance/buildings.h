#pragma once
// Buildings and infrastructure: building and selling, their values, and the pictures the board shows.

#include <array>
#include <optional>
#include <string>

#include "game/core/outcome.h"
#include "game/core/play.h"

namespace tycorra {

constexpr int kMaxMainLevels = 4;

// One thing that is built on a site or sold from it: a building of the group in one of the group's four
// slots, a level of the main building, or one of the three elements of infrastructure.
struct BuildingItem {
    enum class Kind : std::uint8_t { GroupSlot, MainLevel, Infrastructure };
    Kind kind = Kind::GroupSlot;
    int number = 0;  // the slot 0..3, the level 1..4 or the element 0..2

    static constexpr BuildingItem Slot(int slot) { return {Kind::GroupSlot, slot}; }
    static constexpr BuildingItem Level(int level) { return {Kind::MainLevel, level}; }
    static constexpr BuildingItem Element(int element) { return {Kind::Infrastructure, element}; }
    friend constexpr bool operator==(const BuildingItem&, const BuildingItem&) = default;
};

// Main-building levels a site allows: Company.MainLevels, at most four.
int MainLevelsAllowed(const CompanyRecord& c);
// Level n is named after the main building, two spaces and n letters "I".
std::string MainLevelName(const CompanyRecord& c, int level);
// The current construction cost of one item on a company's site.
Money ItemCost(const State& state, CompanyId company, BuildingItem item);
// Whether the buildings screen enables the item's Buy or Sell button for the player.
bool CanBuildItem(const State& state, Seat seat, CompanyId company, BuildingItem item);
bool CanSellItem(const State& state, Seat seat, CompanyId company, BuildingItem item);

// A building bought or sold, as booked: its construction value and, on a sale, the bank's fee.
struct BuildingTrade {
    Money value;
    Money fee;
};
// Builds one item, paying its cost from cash (never a loan).
Outcome<BuildingTrade> Build(Play& play, Seat seat, CompanyId company, BuildingItem item);
// Sells one group building or the top main level; the bank keeps 20%. Infrastructure cannot be sold.
Outcome<BuildingTrade> SellBuilding(Play& play, Seat seat, CompanyId company, BuildingItem item);
// The bank's fee on the sale of a building worth the value: 20%, whole dollars.
Money BankFeeOnSale(Money value);

// Headings of the buildings screen's tabs: the company (or the group's numbers) where the player may
// build, otherwise why not.
std::string InfrastructureHeading(const State& state, CompanyId company);
std::string MainBuildingsHeading(const State& state, Seat seat, CompanyId company);
std::string GroupBuildingsHeading(const State& state, Seat seat, CompanyId company);

// The buildings screen opens on the player's lowest-numbered company (1 when he owns none); its arrows
// step with wrap-around to his next company, on the apartments tab to one of another group.
CompanyId FirstOwnedCompany(const State& state, Seat seat);
CompanyId StepOwnedCompany(const State& state, Seat seat, CompanyId from, int direction, bool otherGroup);

// Construction value of everything the player has built, at the costs in force.
Money BuildingsValueOf(const State& state, Seat seat);
// The most a visitor can pay per night on the site once everything allowed is built.
Money MaxVisitorFeePerNight(const State& state, CompanyId company);

// Which building pictures the board shows for one business group.
struct GroupPictures {
    std::array<int, kSlots> slotCount{};  // buildings in each slot; its picture shows when above 0
    // Per company of the group (index company - first company): the main-building picture number
    // Kind x 100 + group x 10 + levels, 0 when none stands; and the three infrastructure icons.
    std::array<int, 4> mainPicture{};
    std::array<std::array<bool, kInfrastructure>, 4> infraIcon{};
};
GroupPictures BoardPictures(const State& state, GroupId group);
// Redraws the building pictures of the company's group.
void RefreshBoardBuildings(Play& play, CompanyId company);

}  // namespace tycorra
