/*
 * Checks how buildings on a business group are priced, bought, sold, valued and drawn, using the
 * player and group records in the shared game state. The BuildingsGame fixture gives seat 1 the
 * whole of group 3 with its infrastructure and sets round prices, so each test can call Build or
 * SellBuilding and then read the changed cash, buildings value, building count and company level.
 * Other tests use a bare TestGame to show the ownership rules and the screen headings. The tests
 * also check the pure helpers for item cost, bank fee, maximum visitor fee, board pictures and
 * stepping through owned companies.
 */
#include "game/finance/buildings.h"

#include <gtest/gtest.h>

#include "game/finance/sites_and_fees.h"
#include "property_fixture.h"

namespace tycorra::testing {
namespace {

constexpr int kGroup3 = 3;  // companies 7 to 10
// Company 8 lies inside group 3, and the fixture prices the main building on it.
constexpr int kCompany = 8;
using Item = BuildingItem;

// Builds a failure label from the kind index and the number, e.g. Level(3) gives "level 3". The
// array order must match the order of the kind values, because the kind is used directly as the
// index.
std::string Describe(BuildingItem item) {
    static const char* const kKinds[] = {"slot ", "level ", "element "};
    return kKinds[static_cast<int>(item.kind)] + std::to_string(item.number);
}

// Seat 1 holds group 3 with its infrastructure; costs are round numbers for readable amounts.
struct BuildingsGame : TestGame {
    // Every amount in the expected values below comes from these settings, so a change here has to
    // be made in the tests as well.
    BuildingsGame() : TestGame({1, 2}, {1}) {
        GiveBuildableGroup(play, 1, kGroup3);
        GroupRecord& g = play.state.Group(ToGroup(kGroup3));
        g.SlotCost = {100'000_usd, 200'000_usd, 300'000_usd, 400'000_usd};
        // SlotMax caps how many of each slot the group may hold; WhatMayBeBuiltAndSold relies on
        // slot 0 being full at 3.
        g.SlotMax = {3, 2, 2, 1};
        // Each company of the group gets every element, so the handed-over infrastructure is worth
        // (10,000 + 20,000 + 30,000) x 4 companies = 240,000, the figure in
        // ValuationMatchesWhatWasPaid.
        g.InfraCost = {10'000_usd, 20'000_usd, 30'000_usd};
        CompanyRecord& c = play.Company(ToCompany(kCompany));
        c.MainLevels = 4;
        // Level n costs (2n - 1) times this amount: 1, 3, 5 and 7 million for levels 1 to 4.
        c.MainBuildingCost = 1'000'000_usd;
        // FeesAndBoardPictures multiplies this fee by the odd weights 1 + 3 + 5 + 7 of the four
        // levels.
        c.MainBuildingFee = 5'000_usd;
    }
};

TEST(Buildings, CostOfEachItem) {
    BuildingsGame game;
    const State& s = game.play.state;
    const struct {
        BuildingItem item;
        std::int64_t cost;
    } costs[] = {
        {Item::Slot(0), 100'000},    {Item::Slot(1), 200'000},    {Item::Slot(2), 300'000},   {Item::Slot(3), 400'000},
        {Item::Level(1), 1'000'000}, {Item::Level(2), 3'000'000}, {Item::Level(3), 5'000'000},
        {Item::Level(4), 7'000'000}, {Item::Element(0), 10'000},  {Item::Element(1), 20'000},
        {Item::Element(2), 30'000},
        // Beyond each kind's range there is nothing to build and nothing to pay.
        {Item::Slot(4), 0},          {Item::Level(0), 0},         {Item::Level(5), 0},        {Item::Element(3), 0},
    };
    // Describe labels each failure so that a wrong row can be found in the table.
    for (const auto& c : costs)
        EXPECT_EQ(ItemCost(s, ToCompany(kCompany), c.item), Money::FromWhole(c.cost)) << Describe(c.item);
    // The level name is the building name, two spaces and a Roman numeral.
    EXPECT_EQ(MainLevelName(s.Company(ToCompany(kCompany)), 3),
              s.Company(ToCompany(kCompany)).MainBuildingName + "  III");
}

TEST(Buildings, BuildPaysFromCashOnlyAndKeepsTheFortune) {
    BuildingsGame game;
    Play& play = game.play;
    PlayerRecord& p = play.Player(Seat{1});
    // Cash equal to the cost is enough and leaves nothing.
    SetCash(play, 1, 1'000'000_usd);
    // The build only turns cash into BuildingsValue, so the fortune measured before it must still
    // hold afterwards.
    const Money fortune = p.Fortune;
    ASSERT_TRUE(Build(play, Seat{1}, ToCompany(kCompany), Item::Level(1)).Accepted());
    EXPECT_EQ(p.Cash, Money());
    EXPECT_EQ(p.BuildingsValue, 1'000'000_usd);
    EXPECT_EQ(p.BuildingCount, 1);
    EXPECT_EQ(p.Fortune, fortune);
    EXPECT_EQ(play.Company(ToCompany(kCompany)).MainBuilding, 1);
    // One dollar short: refused, nothing changes, and no loan is taken.
    SetCash(play, 1, 2'999'999_usd);
    // Level 2 costs 3,000,000, which is one dollar more than the cash.
    auto refusal = Build(play, Seat{1}, ToCompany(kCompany), Item::Level(2));
    ASSERT_TRUE(refusal.Refused());
    EXPECT_EQ(refusal.RefusalText(), "The construction cost for this building exceeds your capital in cash.");
    EXPECT_EQ(p.Cash, 2'999'999_usd);
    // Loans stay at zero: building never borrows to cover a shortfall.
    EXPECT_EQ(p.Loans, Money());
    EXPECT_EQ(play.Company(ToCompany(kCompany)).MainBuilding, 1);
    EXPECT_EQ(p.BuildingCount, 1);
}

TEST(Buildings, WhatMayBeBuiltAndSold) {
    BuildingsGame game;
    Play& play = game.play;
    State& s = play.state;
    CompanyRecord& c = play.Company(ToCompany(kCompany));
    // With levels 1 and 2 standing, only level 2 may be sold and only level 3 may be built next.
    c.MainBuilding = 2;
    // Slot 0 is at its maximum of 3 and the other slots are empty.
    s.Group(ToGroup(kGroup3)).Built = {3, 0, 0, 0};
    struct Case {
        BuildingItem item;
        bool build, sell;
    } cases[] = {
        {Item::Slot(0), false, true},      // slot 0 at its maximum of 3
        {Item::Slot(1), true, false},      // slot 1 empty
        {Item::Level(1), false, false},    // level 1 is not the top level
        {Item::Level(2), false, true},     // level 2 is the top
        {Item::Level(3), true, false},     // level 3 is next
        {Item::Level(4), false, false},    // level 4 only after 3
        {Item::Element(0), false, false},  // built, and infrastructure is never sold
        {Item::Slot(4), false, false},     // there are four slots
        {Item::Element(-1), false, false},
    };
    // Both predicates are checked for every row, because building and selling are decided on their
    // own.
    for (const auto& k : cases) {
        EXPECT_EQ(CanBuildItem(s, Seat{1}, ToCompany(kCompany), k.item), k.build) << Describe(k.item);
        EXPECT_EQ(CanSellItem(s, Seat{1}, ToCompany(kCompany), k.item), k.sell) << Describe(k.item);
    }
    // Another player may not build on seat 1's site, and a level above MainLevels is never offered.
    EXPECT_FALSE(CanBuildItem(s, Seat{2}, ToCompany(kCompany), Item::Level(3)));
    // Lowering MainLevels to 2 removes level 3 even though level 2 stands.
    c.MainLevels = 2;
    EXPECT_FALSE(CanBuildItem(s, Seat{1}, ToCompany(kCompany), Item::Level(3)));
}

TEST(Buildings, GroupBuildingsNeedTheWholeGroupWithInfrastructure) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    GiveCompany(play, 1, 7);
    GiveCompany(play, 2, 8);
    // The cash is large, so any refusal below comes from ownership and not from money.
    SetCash(play, 1, 20'000'000_usd);
    // Infrastructure goes up on an own site while the rest of the group belongs to others.
    EXPECT_TRUE(Build(play, Seat{1}, CompanyId{7}, Item::Element(2)).Accepted());
    EXPECT_TRUE(play.Company(CompanyId{7}).Infrastructure[2]);
    EXPECT_EQ(play.Player(Seat{1}).BuildingCount, 0);  // infrastructure is not a building
    EXPECT_TRUE(Build(play, Seat{1}, CompanyId{7}, Item::Slot(0)).Refused());
    EXPECT_TRUE(Build(play, Seat{1}, CompanyId{7}, Item::Level(1)).Refused());
    // The refused slot leaves the group's slot count untouched.
    EXPECT_EQ(play.state.Group(ToGroup(kGroup3)).Built[0], 0);
}

TEST(Buildings, SaleLeavesTwentyPercentWithTheBank) {
    struct Case {
        std::int64_t value, fee;
    } fees[] = {{12'345, 2'469}, {5'000'000, 1'000'000}, {12'342, 2'468}, {7, 1}};
    // The fee is a fifth of the value in whole dollars: 12,342 gives 2,468.4, which is expected as
    // 2,468, and 7 gives 1.
    for (const auto& f : fees) EXPECT_EQ(BankFeeOnSale(Money::FromWhole(f.value)), Money::FromWhole(f.fee)) << f.value;

    // Selling level 3 returns five times the level-1 cost less 20%.
    BuildingsGame game;
    Play& play = game.play;
    PlayerRecord& p = play.Player(Seat{1});
    // 9,000,000 is exactly levels 1 + 2 + 3 = 1 + 3 + 5 million, so the cash ends at zero.
    SetCash(play, 1, 9'000'000_usd);
    for (int level = 1; level <= 3; ++level)
        ASSERT_TRUE(Build(play, Seat{1}, ToCompany(kCompany), Item::Level(level)).Accepted());
    EXPECT_EQ(p.Cash, Money());
    const Money fortune = p.Fortune;
    // Level 3 is worth 5,000,000. The bank keeps 1,000,000, the cash gets 4,000,000, and
    // BuildingsValue falls from 9 to 4 million, so the fortune drops only by the fee.
    ASSERT_TRUE(SellBuilding(play, Seat{1}, ToCompany(kCompany), Item::Level(3)).Accepted());
    EXPECT_EQ(p.Cash, 4'000'000_usd);
    EXPECT_EQ(p.Fortune, fortune - 1'000'000_usd);
    EXPECT_EQ(p.BuildingsValue, 4'000'000_usd);
    EXPECT_EQ(p.BuildingCount, 2);
    EXPECT_EQ(play.Company(ToCompany(kCompany)).MainBuilding, 2);
    // Level 1 cannot be sold while level 2 stands.
    EXPECT_TRUE(SellBuilding(play, Seat{1}, ToCompany(kCompany), Item::Level(1)).Refused());
    EXPECT_EQ(play.Company(ToCompany(kCompany)).MainBuilding, 2);
}

TEST(Buildings, ValuationMatchesWhatWasPaid) {
    BuildingsGame game;
    Play& play = game.play;
    PlayerRecord& p = play.Player(Seat{1});
    // The running total starts from a full recount, so that the builds below can add to it.
    p.BuildingsValue = BuildingsValueOf(play.state, Seat{1});  // the infrastructure handed over by the fixture
    EXPECT_EQ(p.BuildingsValue, 240'000_usd);
    SetCash(play, 1, 50'000'000_usd);
    // The slots cost 100,000 + 100,000 + 200,000 + 400,000 = 800,000, and levels 1 and 2 cost 1 +
    // 3 = 4 million.
    for (BuildingItem item : {Item::Slot(0), Item::Slot(0), Item::Slot(1), Item::Slot(3), Item::Level(1), Item::Level(2)})
        ASSERT_TRUE(Build(play, Seat{1}, ToCompany(kCompany), item).Accepted());
    // Company 9 is also in group 3, so seat 1 owns it; its level 1 costs its own MainBuildingCost.
    ASSERT_TRUE(Build(play, Seat{1}, CompanyId{9}, Item::Level(1)).Accepted());
    // The total kept up by each Build must equal a fresh recount of the state.
    EXPECT_EQ(p.BuildingsValue, BuildingsValueOf(play.state, Seat{1}));
    EXPECT_EQ(p.BuildingsValue,
              240'000_usd + 800'000_usd + 4'000'000_usd + play.Company(CompanyId{9}).MainBuildingCost);
    EXPECT_EQ(BuildingsValueOf(play.state, Seat{2}), Money());
}

TEST(Buildings, FeesAndBoardPictures) {
    BuildingsGame game;
    Play& play = game.play;
    GroupRecord& g = play.state.Group(ToGroup(kGroup3));
    g.SlotFee = {1'000_usd, 2'000_usd, 3'000_usd, 4'000_usd};
    // Max: 3x1,000 + 2x2,000 + 2x3,000 + 1x4,000 + (1 + 3 + 5 + 7) x 5,000.
    EXPECT_EQ(MaxVisitorFeePerNight(play.state, ToCompany(kCompany)), 97'000_usd);

    // Index 1 is company 8, the second of companies 7 to 10; before any building it shows all
    // three infrastructure icons.
    GroupPictures before = BoardPictures(play.state, ToGroup(kGroup3));
    EXPECT_EQ(before.infraIcon[1], (std::array<bool, kInfrastructure>{true, true, true}));
    EXPECT_EQ(before.mainPicture[1], 0);
    SetCash(play, 1, 20'000'000_usd);
    ASSERT_TRUE(Build(play, Seat{1}, ToCompany(kCompany), Item::Level(1)).Accepted());
    ASSERT_TRUE(Build(play, Seat{1}, ToCompany(kCompany), Item::Slot(2)).Accepted());
    GroupPictures after = BoardPictures(play.state, ToGroup(kGroup3));
    EXPECT_EQ(after.mainPicture[1], 1 * 100 + 3 * 10 + 1);  // a service company's first level
    EXPECT_EQ(after.slotCount, (std::array<int, kSlots>{0, 0, 1, 0}));
    // Once a building stands, no company in the group shows infrastructure icons.
    for (const auto& icons : after.infraIcon) EXPECT_EQ(icons, (std::array<bool, kInfrastructure>{}));
}

TEST(Buildings, HeadingsSayWhyNothingCanBeBuilt) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    GiveCompany(play, 1, 4);
    GiveCompany(play, 1, 5);
    GiveCompany(play, 2, 6);
    // Seat 1 owns companies 4 and 5 while seat 2 holds 6, so the group is incomplete.
    EXPECT_EQ(MainBuildingsHeading(play.state, Seat{1}, CompanyId{5}),
              "You don't own all the companies within the group!");
    // Handing company 6 to seat 1 completes the group, and the next missing requirement becomes
    // the heading.
    play.Company(CompanyId{6}).Owner = Seat{1};
    EXPECT_EQ(GroupBuildingsHeading(play.state, Seat{1}, CompanyId{5}), "You don't have the complete infrastructure!");
    for (int c = 4; c <= 6; ++c) play.Company(ToCompany(c)).Infrastructure = {true, true, true};
    EXPECT_EQ(GroupBuildingsHeading(play.state, Seat{1}, CompanyId{5}), "Business group 4 - 6");
    EXPECT_EQ(MainBuildingsHeading(play.state, Seat{1}, CompanyId{5}), play.Company(CompanyId{5}).Name + " (5)");
}

TEST(Buildings, ScreenStepsThroughOwnCompanies) {
    TestGame game;
    Play& play = game.play;
    // With no companies given, the expected first company is 1.
    EXPECT_EQ(FirstOwnedCompany(play.state, Seat{1}), CompanyId{1});
    for (int c : {8, 9, 15, 27}) GiveCompany(play, 1, c);
    GiveCompany(play, 2, 10);
    EXPECT_EQ(FirstOwnedCompany(play.state, Seat{1}), CompanyId{8});
    EXPECT_EQ(StepOwnedCompany(play.state, Seat{1}, CompanyId{8}, 1, false), CompanyId{9});
    // With the last argument true, the step skips company 9 in the same group and lands on 15.
    EXPECT_EQ(StepOwnedCompany(play.state, Seat{1}, CompanyId{8}, 1, true), CompanyId{15});  // the apartments tab leaves the group
    // Stepping forward from the highest owned company wraps round to the lowest, and the next line
    // shows stepping back from the lowest wraps to the highest.
    EXPECT_EQ(StepOwnedCompany(play.state, Seat{1}, CompanyId{27}, 1, false), CompanyId{8});
    EXPECT_EQ(StepOwnedCompany(play.state, Seat{1}, CompanyId{8}, -1, false), CompanyId{27});
}

}  // namespace
}  // namespace tycorra::testing
