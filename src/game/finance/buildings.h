#pragma once
// Buildings and infrastructure: building and selling, their values, and the pictures the board shows.

#include <array>
#include <optional>
#include <string>

#include "game/core/outcome.h"
#include "game/core/play.h"

namespace tycorra {

// Items of construction as the buildings screen numbers them.
constexpr int kFirstMainItem = 4;   // 4..7: main-building level item - 3
constexpr int kFirstInfraItem = 8;  // 8..10: infrastructure element item - 8
constexpr int kItems = 11;
constexpr int kMaxMainLevels = 4;

// Main-building levels a site allows: Company.MainLevels, at most four.
int MainLevelsAllowed(const CompanyRecord& c);
// Level n is named after the main building, two spaces and n letters "I".
std::string MainLevelName(const CompanyRecord& c, int level);
// The current construction cost of one item on a company's site.
Money ItemCost(const State& state, CompanyId company, int item);
// Whether the buildings screen enables the item's Buy or Sell button for the player.
bool CanBuildItem(const State& state, Seat seat, CompanyId company, int item);
bool CanSellItem(const State& state, Seat seat, CompanyId company, int item);

// A building bought or sold, as booked: its construction value and, on a sale, the bank's fee.
struct BuildingTrade {
    Money value;
    Money fee;
};
// Builds one item, paying its cost from cash (never a loan).
Outcome<BuildingTrade> Build(Play& play, Seat seat, CompanyId company, int item);
// Sells one group building or the top main level; the bank keeps 20%. Infrastructure cannot be sold.
Outcome<BuildingTrade> SellBuilding(Play& play, Seat seat, CompanyId company, int item);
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
GroupPictures BoardPictures(const State& state, int group);
// Redraws the building pictures of the company's group.
void RefreshBoardBuildings(Play& play, CompanyId company);

}  // namespace tycorra
