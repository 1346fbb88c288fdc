/*
 * Tests the company rules of the finance code: who may apply to take over a company within its
 * group, when a company can be sold back to the market, the money figures of both deals, and how
 * cash, fortune, sites, ownership and share price move once they happen. It also covers renaming,
 * the information screen's values and shareholder rows, and how the companies screen picks its
 * opening company and steps between companies. Each test builds a TestGame with numbered seats and
 * hands out companies with GiveCompany. Where the outcome depends on chance, game.Script fixes the
 * draws in order, and script.Remaining() confirms that every scripted draw was used.
 */
#include "game/finance/companies.h"

#include <gtest/gtest.h>

#include "game/finance/business_checks.h"
#include "game/finance/buildings.h"
#include "property_fixture.h"

namespace tycorra::testing {
namespace {

// Who may apply for a take-over, by the owners of group 1 (companies 1, 2, 3).
TEST(Companies, TakeOverPermissionByGroupRules) {
    // Each row places owners on companies 1 to 3, where 0 leaves a company unowned, has seat apply
    // for company, and gives the expected answer. The rows cover both take-over rules, a complete
    // group, an unowned target, the applicant's own company and a seat with nothing in the group.
    struct Case {
        const char* name;
        std::array<int, 3> owners;  // of companies 1, 2, 3
        int seat, company;
        bool allowed;
    } cases[] = {
        {"owns two others of the group", {1, 2, 1}, 1, 2, true},
        {"owns one, not the highest", {1, 2, 1}, 2, 1, false},
        {"owns one, not the highest (3)", {1, 2, 1}, 2, 3, false},
        {"owns the highest, nobody owns two", {2, 3, 1}, 1, 1, true},
        {"owns the highest, nobody owns two (2)", {2, 3, 1}, 1, 2, true},
        {"owns the highest, but another owns two", {2, 2, 1}, 1, 1, false},
        {"the one with two may still complete", {2, 2, 1}, 2, 3, true},
        {"a complete group is never broken up", {1, 1, 1}, 2, 1, false},
        {"no owner: nothing to take over", {0, 2, 1}, 1, 1, false},
        {"his own company", {1, 2, 1}, 1, 1, false},
        {"owns nothing in the group", {2, 2, 0}, 3, 1, false},
    };
    // Each row gets a fresh game, so no ownership carries over from the case before.
    for (const auto& c : cases) {
        TestGame game({1, 2, 3});
        for (int i = 0; i < 3; ++i)
            if (c.owners[static_cast<std::size_t>(i)] != 0)
                GiveCompany(game.play, c.owners[static_cast<std::size_t>(i)], i + 1);
        // The row's name is streamed into the failure message so a failing case can be told apart.
        EXPECT_EQ(CanTakeOver(game.play.state, ToCompany(c.company), ToSeat(c.seat)), c.allowed) << c.name;
    }
}

TEST(Companies, SaleOnlyWithoutBuildingsInTheGroup) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    // Seat 1 receives the whole of group 1, which is companies 1 to 3 as the previous test sets
    // out.
    GiveBuildableGroup(play, 1, 1);
    SetCash(play, 1, 20'000'000_usd);
    // Company 2 belongs to seat 1, so only seat 1 may sell it while the group has no buildings.
    EXPECT_TRUE(CanSellCompany(play.state, CompanyId{2}, Seat{1}));
    EXPECT_FALSE(CanSellCompany(play.state, CompanyId{2}, Seat{2}));
    ASSERT_TRUE(Build(play, Seat{1}, CompanyId{3}, 0).Accepted());  // one apartment, standing for the whole group
    // The block covers the whole group: the apartment stands on company 3, yet company 1 can no
    // longer be sold.
    EXPECT_FALSE(CanSellCompany(play.state, CompanyId{1}, Seat{1}));
    auto refusal = SellCompany(play, Seat{1}, CompanyId{1});
    ASSERT_TRUE(refusal.Refused());
    // A refused sale returns the shared refusal text and leaves the owner in place.
    EXPECT_EQ(refusal.RefusalText(), SaleForbiddenText());
    EXPECT_EQ(play.Company(CompanyId{1}).Owner, 1);
    // Selling the only building lifts the block again.
    ASSERT_TRUE(SellBuilding(play, Seat{1}, CompanyId{3}, 0).Accepted());
    EXPECT_TRUE(CanSellCompany(play.state, CompanyId{1}, Seat{1}));
    // A main level on another site of the group.
    ASSERT_TRUE(Build(play, Seat{1}, CompanyId{2}, kFirstMainItem).Accepted());
    // A main building level blocks the sale just as an apartment does.
    EXPECT_FALSE(CanSellCompany(play.state, CompanyId{1}, Seat{1}));
}

TEST(Companies, TakeOverFiguresPerBid) {
    struct Case {
        // bid is the premium step, and the other columns are the expected amounts in whole
        // dollars. Each total is value + premium + fee, so at 60 it is 1,000,000 + 1,200,000 +
        // 440,000 = 2,640,000. The denial cost is the fee plus an owner's share that falls from
        // 600,000 at 60 to nothing at 90.
        int bid;
        std::int64_t premium, fee, total, denial;
    } cases[] = {
        {60, 1'200'000, 440'000, 2'640'000, 600'000 + 440'000},
        {75, 1'500'000, 500'000, 3'000'000, 300'000 + 500'000},
        {90, 1'800'000, 560'000, 3'360'000, 560'000},  // the fee alone: the owner gets nothing on a denial
    };
    TestGame game;
    Play& play = game.play;
    play.Company(CompanyId{1}).SitePrice = 900'000_usd;
    play.Company(CompanyId{1}).Infrastructure = {true, false, false};
    play.state.Group(1).InfraCost = {100'000_usd, 7_usd, 7_usd};
    // The value is the 900,000 site price plus 100,000 for the one installed infrastructure
    // element. The 7-dollar costs of the elements not installed are left out, as this check shows.
    ASSERT_EQ(CompanyValue(play.state, CompanyId{1}), 1'000'000_usd);
    for (const auto& c : cases) {
        TakeOverFigures f = ComputeTakeOverFigures(play.state, CompanyId{1}, c.bid);
        EXPECT_EQ(f.premium, Money::FromWhole(c.premium)) << c.bid;
        // The owner's share is the company value plus the premium.
        EXPECT_EQ(f.toOwner, Money::FromWhole(1'000'000 + c.premium)) << c.bid;
        EXPECT_EQ(f.fee, Money::FromWhole(c.fee)) << c.bid;
        EXPECT_EQ(f.total, Money::FromWhole(c.total)) << c.bid;
        EXPECT_EQ(f.denialCost, Money::FromWhole(c.denial)) << c.bid;
    }
}

// Seat 1 holds companies 1 and 3 and applies for company 2 of seat 2.
struct TakeOverGame : TestGame {
    // Seat 1 owns two other companies of group 1, which meets the first take-over rule. Seat 2's
    // buildings value is set to the installed infrastructure cost, and RecomputeFortune runs last
    // so both fortunes agree with the parts set here.
    TakeOverGame() : TestGame({1, 2}, {1}) {
        GiveCompany(play, 1, 1);
        GiveCompany(play, 1, 3);
        play.Company(CompanyId{2}).SitePrice = 900'000_usd;
        play.state.Group(1).InfraCost = {100'000_usd, 7_usd, 7_usd};
        GiveCompany(play, 2, 2);
        play.Company(CompanyId{2}).Infrastructure = {true, false, false};
        play.Player(Seat{2}).BuildingsValue = 100'000_usd;
        play.Company(CompanyId{2}).SharePrice = 200_usd;
        play.Company(CompanyId{2}).AskPrice = 205_usd;
        RecomputeFortune(play);
    }
};

TEST(Companies, AcceptedTakeOverMovesSiteInfrastructureAndMoney) {
    TakeOverGame game;
    Play& play = game.play;
    PlayerRecord& buyer = play.Player(Seat{1});
    PlayerRecord& owner = play.Player(Seat{2});
    const PlayerRecord b0 = buyer, o0 = owner;
    // The board draws Round(100 x 0.74 + 1) = 75: accepted at 75. The buyer, now poorer than the owner,
    // sends the share down by Int(10) + Int(0.5 x 16 + 1) = 19.
    game.Script({0.74f, 0.5f, 0.1f, 0.9f});
    auto out = ApplyForTakeOver(play, Seat{1}, CompanyId{2}, 75);
    // Every scripted draw is consumed, so both the board's verdict and the share's fall came from
    // the script.
    EXPECT_EQ(game.script.Remaining(), 0u);
    ASSERT_TRUE(out.Accepted());
    // out.Accepted() says the application was processed, while out->accepted is the board's
    // verdict.
    ASSERT_TRUE(out->accepted);
    // At bid 75 the total matches the figures test: 1,000,000 value + 1,500,000 premium + 500,000
    // fee.
    EXPECT_EQ(out->figures.total, 3'000'000_usd);
    EXPECT_EQ(out->text, "Congratulations on a successful buy!\n\nYour application to take over " +
                            play.Company(CompanyId{2}).Name +
                            " (2) has been accepted by the company board!\n\nTotal purchasing amount:  $3,000,000");
    EXPECT_EQ(play.Company(CompanyId{2}).Owner, 1);
    EXPECT_EQ(play.Company(CompanyId{2}).Infrastructure[0], true);
    EXPECT_EQ(buyer.Cash, b0.Cash - 3'000'000_usd);
    // The buyer pays 3,000,000 but gains the 900,000 site and 100,000 of infrastructure, so the
    // fortune drops by 2,000,000.
    EXPECT_EQ(buyer.Fortune, b0.Fortune - 2'000'000_usd);
    EXPECT_EQ(buyer.SitesOwned, 3);
    EXPECT_EQ(buyer.SitesValue, b0.SitesValue + 900'000_usd);
    EXPECT_EQ(buyer.BuildingsValue, 100'000_usd);
    // The owner receives value plus premium, 2,500,000, and loses the 1,000,000 of site and
    // infrastructure, so the fortune rises by 1,500,000.
    EXPECT_EQ(owner.Cash, o0.Cash + 2'500'000_usd);
    EXPECT_EQ(owner.Fortune, o0.Fortune + 1'500'000_usd);
    EXPECT_EQ(owner.SitesOwned, 0);
    // Seat 2's buildings value was only the infrastructure that passed to the buyer.
    EXPECT_EQ(owner.BuildingsValue, Money());
    // FortuneOf works the fortune out from its parts, and the stored fortunes must still match it
    // after the transfer.
    EXPECT_EQ(buyer.Fortune, FortuneOf(buyer));
    EXPECT_EQ(owner.Fortune, FortuneOf(owner));
    // 200 less the fall of 19 traced above.
    EXPECT_EQ(play.Company(CompanyId{2}).SharePrice, 181_usd);
}

TEST(Companies, RejectedApplicationCostsTheApplicant) {
    TakeOverGame game;
    Play& play = game.play;
    const PlayerRecord b0 = play.Player(Seat{1}), o0 = play.Player(Seat{2});
    game.Script({0.75f});  // Round(76) is above 75
    auto out = ApplyForTakeOver(play, Seat{1}, CompanyId{2}, 75);
    ASSERT_TRUE(out.Accepted());
    // The call was processed but the board said no, so only the denial cost changes hands.
    ASSERT_FALSE(out->accepted);
    EXPECT_EQ(out->text, "Your application regarding " + play.Company(CompanyId{2}).Name +
                            " (2) has been rejected by the board!\nThe mediating fee of $500,000 is charged by the "
                            "bank, and a fee of $300,000 will be paid by the company owner.");
    EXPECT_EQ(play.Company(CompanyId{2}).Owner, 2);
    // The applicant pays the 800,000 denial cost: the 500,000 fee to the bank and 300,000 to the
    // owner, as in the bid-75 row.
    EXPECT_EQ(play.Player(Seat{1}).Cash, b0.Cash - 800'000_usd);
    EXPECT_EQ(play.Player(Seat{1}).Fortune, b0.Fortune - 800'000_usd);
    EXPECT_EQ(play.Player(Seat{2}).Cash, o0.Cash + 300'000_usd);
    EXPECT_EQ(play.Player(Seat{2}).Fortune, o0.Fortune + 300'000_usd);
}

TEST(Companies, RefusedApplicationsChangeNothing) {
    TakeOverGame game;
    Play& play = game.play;
    // No draw is scripted, since each application below is expected to be refused before the board
    // draws.
    game.Script({});
    // One dollar short of the 3,000,000 total at bid 75.
    SetCash(play, 1, 2'999'999_usd);
    EXPECT_EQ(ApplyForTakeOver(play, Seat{1}, CompanyId{2}, 75).RefusalText(), "You can't afford to buy this company!");
    EXPECT_EQ(ApplyForTakeOver(play, Seat{1}, CompanyId{2}, 77).RefusalText(),
              "The bid premium must be one of the seven steps.");
    // Seat 2 owns the company; and it is not its turn.
    EXPECT_EQ(ApplyForTakeOver(play, Seat{2}, CompanyId{1}, 75).RefusalText(), kNotYourTurn);
    // With seat 2 now current, the turn check passes and the group rule refuses instead: seat 2
    // owns one company of the group, not the highest, and seat 1 owns two.
    play.Game().CurrentPlayer = Seat{2};
    EXPECT_EQ(ApplyForTakeOver(play, Seat{2}, CompanyId{1}, 75).RefusalText(), TakeOverForbiddenText());
    // None of the refusals moved cash or ownership.
    EXPECT_EQ(play.Player(Seat{1}).Cash, 2'999'999_usd);
    EXPECT_EQ(play.Company(CompanyId{2}).Owner, 2);
    EXPECT_EQ(TakeOverForbiddenText(),
              "You can only take over a company if:\n* You own at least two other companies within the business.\n"
              "or\n* You own the company with the highest company number within the group and no other player owns "
              "two or more companies within the group.\n\nThis is why you can't take over this company.");
}

// The fee and the revenue are rounded apart: together they may miss the value by a dollar.
TEST(Companies, SaleBackToTheMarket) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    CompanyRecord& c = play.Company(CompanyId{2});
    // A value of 1,000,005 splits into a tenth as fee, 100,000.5, and nine tenths as revenue,
    // 900,004.5, each rounded half to even on its own.
    c.SitePrice = 1'000'005_usd;
    c.SharePrice = 1'000_usd;
    c.AskPrice = 1'010_usd;
    GiveCompany(play, 1, 2);
    const PlayerRecord before = play.Player(Seat{1});
    SaleFigures f = ComputeSaleFigures(play.state, CompanyId{2});
    EXPECT_EQ(f.fee, 100'000_usd);      // 100,000.5 to even
    EXPECT_EQ(f.revenue, 900'004_usd);  // 900,004.5 to even
    // The share falls by Int(30) + Int(0.5 x 2 x 1,000,005 / 500,000) = 32.
    game.Script({0.5f, 0.0f, 0.0f});
    auto sale = SellCompany(play, Seat{1}, CompanyId{2});
    ASSERT_TRUE(sale.Accepted());
    EXPECT_EQ(sale->figures.revenue, 900'004_usd);
    EXPECT_EQ(sale->text, "You have sold the company " + c.Name + " (2) for $900,004 in total.");
    // The sold company goes back unowned, with its infrastructure cleared.
    EXPECT_EQ(c.Owner, 0);
    EXPECT_EQ(c.Infrastructure, (std::array<bool, kInfrastructure>{}));
    // 1,000 less the fall of 32.
    EXPECT_EQ(c.SharePrice, 968_usd);
    const PlayerRecord& p = play.Player(Seat{1});
    EXPECT_EQ(p.Cash, before.Cash + 900'004_usd);
    // The fortune keeps in step with its parts: it loses the value less the revenue, one dollar more than
    // the fee where the two roundings part.
    EXPECT_EQ(p.Fortune, before.Fortune - 100'001_usd);
    EXPECT_EQ(p.Fortune, FortuneOf(p));
    EXPECT_EQ(p.SitesOwned, 0);
    EXPECT_EQ(p.SitesValue, Money());
}

TEST(Companies, RenamingByAHumanOwnerOnly) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    GiveCompany(play, 1, 4);
    GiveCompany(play, 2, 5);
    // Leading and trailing spaces are trimmed, and the newline and DEL character are dropped
    // without leaving a space.
    EXPECT_TRUE(RenameCompany(play, CompanyId{4}, "  Timber\n& Co\x7F  ").Accepted());
    EXPECT_EQ(play.Company(CompanyId{4}).Name, "Timber& Co");
    // Longer names are cut to their first twenty characters.
    EXPECT_TRUE(RenameCompany(play, CompanyId{4}, "A name far longer than twenty characters").Accepted());
    EXPECT_EQ(play.Company(CompanyId{4}).Name, "A name far longer th");
    // A name made only of whitespace is refused, and the old name stays.
    EXPECT_TRUE(RenameCompany(play, CompanyId{4}, " \r\n ").Refused());
    EXPECT_EQ(play.Company(CompanyId{4}).Name, "A name far longer th");
    const std::string computersName = play.Company(CompanyId{5}).Name;
    // Company 5 is held by seat 2, and renaming it is refused.
    EXPECT_TRUE(RenameCompany(play, CompanyId{5}, "Mine now").Refused());
    EXPECT_EQ(play.Company(CompanyId{5}).Name, computersName);
}

TEST(Companies, InformationFigures) {
    TestGame game;
    Play& play = game.play;
    // Slot costs per building type, and how many of each type are built in the group.
    GroupRecord& g = play.state.Group(3);  // companies 7 to 10, service companies
    g.SlotCost = {100'000_usd, 250'000_usd, 0_usd, 0_usd};
    g.Built = {2, 1, 0, 0};
    // A third of 200,000 is 66.67 thousands -> 67,000; a third of 250,000 -> 83,000.
    EXPECT_EQ(SlotValueForCompany(play.state, CompanyId{8}, 0), 67'000_usd);
    EXPECT_EQ(SlotValueForCompany(play.state, CompanyId{8}, 1), 83'000_usd);
    // Main level 2 at a cost of 1,000,000 adds 4,000,000 to the 150,000 from the slots.
    play.Company(CompanyId{8}).MainBuilding = 2;
    play.Company(CompanyId{8}).MainBuildingCost = 1'000'000_usd;
    EXPECT_EQ(RealEstateValue(play.state, CompanyId{8}), 67'000_usd + 83'000_usd + 4'000'000_usd);
    // The information total is the site price plus that real-estate value.
    EXPECT_EQ(InformationTotalValue(play.state, CompanyId{8}), play.Company(CompanyId{8}).SitePrice + 4'150'000_usd);
    EXPECT_EQ(MaxNights(play.state, CompanyId{8}), 6);
}

TEST(Companies, InformationRows) {
    TestGame game({1, 2, 3});
    Play& play = game.play;
    GiveCompany(play, 2, 8);
    EXPECT_EQ(OwnerText(play.state, CompanyId{8}), "Player 2");
    // An unowned company shows the city as its owner.
    EXPECT_EQ(OwnerText(play.state, CompanyId{9}), "Tycorra City");
    EXPECT_EQ(CompanyTypeText(play.Company(CompanyId{8})), "Service company");
    EXPECT_EQ(CompanyTypeText(play.Company(CompanyId{1})), "Trading companies");
    EXPECT_EQ(CommonBuildingsFootnote(play.Company(CompanyId{1})),
              "1/4 of construction value for all common buildings.");
    play.Company(CompanyId{8}).SharePrice = 120_usd;
    auto& h = play.state.holdings;
    // Seat 1 holds 1,000 shares at 120, a market value of 120,000, bought for 100,000, which gives
    // a profit of 20,000.
    h.Shares(Seat{1}, CompanyId{8}) = Quantity::Whole(1'000);
    h.ShareCost(Seat{1}, CompanyId{8}) = 100'000_usd;
    h.Shares(Seat{3}, CompanyId{8}) = Quantity::Whole(10);
    h.ShareCost(Seat{3}, CompanyId{8}) = 1'500_usd;
    play.Player(Seat{3}).Status = kOut;  // shares still recorded for a player out of the game are not listed
    auto rows = Shareholders(play.state, CompanyId{8});
    // Seat 2 holds no shares and seat 3 is out, which leaves one row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].seat, 1);
    EXPECT_EQ(rows[0].marketValue, 120'000_usd);
    EXPECT_EQ(rows[0].profit, 20'000_usd);
    // Company 9 has no holdings at all, so it has no rows.
    EXPECT_TRUE(Shareholders(play.state, CompanyId{9}).empty());
}

TEST(Companies, ScreenOpensOnADealAndStepsByMode) {
    TestGame game({1, 2, 3});
    Play& play = game.play;
    State& s = play.state;
    // With no companies owned there is nothing to open on, and the choice is 0.
    EXPECT_EQ(CompaniesScreenOpening(s, Seat{1}).company, 0);
    GiveCompany(play, 1, 27);
    GiveCompany(play, 2, 5);
    GiveCompany(play, 3, 9);
    // Nothing to take over (one company each, not the highest of its group): a company to sell.
    CompanyChoice open = CompaniesScreenOpening(s, Seat{1});
    EXPECT_EQ(open.company, 27);
    EXPECT_FALSE(open.takeOverMode);
    // Owning 4 and 6 as well lets seat 1 take over company 5, so the screen opens on it in
    // take-over mode.
    GiveCompany(play, 1, 4);
    GiveCompany(play, 1, 6);
    open = CompaniesScreenOpening(s, Seat{1});
    EXPECT_EQ(open.company, 5);
    EXPECT_TRUE(open.takeOverMode);
    // Take-over mode steps over other players' companies, wrapping round; sale mode over his own.
    EXPECT_EQ(StepCompany(s, Seat{1}, CompanyId{9}, 1, true), 5);
    EXPECT_EQ(StepCompany(s, Seat{1}, CompanyId{5}, -1, true), 9);
    // Seat 1's own companies are 4, 6 and 27: stepping forward from 27 wraps to 4, and stepping
    // back from 4 wraps to 27.
    EXPECT_EQ(StepCompany(s, Seat{1}, CompanyId{27}, 1, false), 4);
    EXPECT_EQ(StepCompany(s, Seat{1}, CompanyId{4}, -1, false), 27);
}

}  // namespace
}  // namespace tycorra::testing
