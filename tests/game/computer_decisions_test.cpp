// The decision routines of a computer player, with exact draws: what they trade and the lines they write.

#include <gtest/gtest.h>

#include "game/computer/decisions.h"
#include "game/finance/bonds.h"
#include "game/finance/buildings.h"
#include "game/finance/companies.h"
#include "game/finance/fortune.h"
#include "property_fixture.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::GiveCompany;
using testing::TestGame;

Money M(long long dollars) { return Money::FromWhole(dollars); }

const std::string& LastLog(const Play& play) { return play.log.Lines().back().text; }

// The budget is a share of the cash's leading digit and place, and the count keeps three digits.
TEST(ComputerBuyShares, BudgetFromTheLeadingDigitAndThreeSignificantDigits) {
    TestGame t({1, 2});
    GiveCompany(t.play, 1, 5);
    testing::SetCash(t.play, 1, M(12'345'678));  // eight digits: place 10,000,000, digit 1
    CompanyRecord& c = t.play.Company(CompanyId{5});
    c.SharePrice = M(36);
    c.AskPrice = M(37);
    t.Script({0,       // seat 2 is not followed
              0,       // no look at the price momentum
              0.25f,   // fallback: the player's own companies
              0, 0,    // no random pick
              0.625f});  // 0.625 x 4 + 2 = 4.5: a budget of 45% of 10,000,000
    ComputerBuysShares(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    // 4,500,000 / 37 = 121,621 shares, kept to three digits.
    EXPECT_EQ(t.play.state.holdings.Shares(Seat{1}, CompanyId{5}), Quantity::Whole(121'000));
    EXPECT_EQ(t.play.Player(Seat{1}).Cash, M(12'345'678 - 4'477'000 - 44'770));
    EXPECT_EQ(LastLog(t.play), "Player 1 purchased 121,000 shares in " + c.Name + " (5) for $4,477,000.");
}

TEST(ComputerSellBonds, NeverWithTwoMillionOrLessInCash) {
    struct Case {
        Money cash;
        int sold;
        std::string log;
    } cases[] = {
        {M(2'000'000), 0, ""},
        {M(2'000'001), 2, "Player 1 has sold 2 bonds for $2,000,000."},
    };
    for (const Case& c : cases) {
        TestGame t({1, 2});
        ASSERT_TRUE(BuyBondSeries(t.play, Seat{1}, BondLoan{5}, {3, 4}).Accepted());
        testing::SetCash(t.play, 1, c.cash);
        const std::size_t lines = t.play.log.Lines().size();
        t.Script({5.5f / 99,   // start at loan 5
                  0.9f,        // upward
                  0.99f, 0.99f});  // the two offers
        ComputerSellsBonds(t.play);
        EXPECT_EQ(t.script.Remaining(), 0u);
        EXPECT_EQ(t.play.Player(Seat{1}).BondSeries, Quantity::Whole(2 - c.sold));
        EXPECT_EQ(SeriesHeld(t.play.state, Seat{1}), 2 - c.sold);
        EXPECT_EQ(t.play.Player(Seat{1}).Cash, c.cash + M(1'000'000) * c.sold);
        EXPECT_EQ(t.play.log.Lines().size() - lines, c.log.empty() ? 0u : 1u);
        if (!c.log.empty()) {
            EXPECT_EQ(LastLog(t.play), c.log);
        }
    }
}

// The first series is bought at random and not counted; with 2,000,000 left, buying stops at once, so
// no line is written although a series was bought.
TEST(ComputerBuyBonds, FirstSeriesAtRandomIsNotReported) {
    TestGame t({1, 2});
    testing::SetCash(t.play, 1, M(3'000'000));
    const std::size_t lines = t.play.log.Lines().size();
    t.Script({7.5f / 99, 500.5f / 999,  // loan 7, series 500
              0.9f});                     // the offer of series 501: the cash is too low whatever the draw
    ComputerBuysBonds(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.play.state.bonds.Owner(BondLoan{7}, 500), Seat{1});
    EXPECT_EQ(t.play.Player(Seat{1}).BondSeries, Quantity::Whole(1));
    EXPECT_EQ(t.play.Player(Seat{1}).Cash, M(2'000'000));
    EXPECT_EQ(t.play.log.Lines().size(), lines);
}

TEST(ComputerBuyBonds, BuysTheNextSeriesOfItsLoanWhileCashAndDrawsAllow) {
    TestGame t({1, 2});
    ASSERT_TRUE(BuyBondSeries(t.play, Seat{1}, BondLoan{7}, {500}).Accepted());
    t.play.Game().CurrentPlayer = Seat{2};
    ASSERT_TRUE(BuyBondSeries(t.play, Seat{2}, BondLoan{7}, {501}).Accepted());  // somebody else's: skipped without a draw
    t.play.Game().CurrentPlayer = Seat{1};
    testing::SetCash(t.play, 1, M(6'500'000));
    t.Script({0.3f,    // series 502: cash above 5,000,000 and a draw above 0.2
              0.5f,    // series 503: cash 5,500,000, still above 0.2
              0.41f,   // series 504: cash 4,500,000 wants a draw above 0.4
              0.39f});  // series 505: cash 3,500,000 and 0.39: buying stops
    ComputerBuysBonds(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.play.Player(Seat{1}).BondSeries, Quantity::Whole(4));
    EXPECT_EQ(LastLog(t.play), "Player 1 bought 3 bonds for $3,000,000.");
}

// Player "Chris" owns two companies of group 1 and applies for the third with the bid step 80.
struct TakeOverCase : ::testing::Test {
    TakeOverCase() {
        t.play.Player(Seat{1}).Name = "Chris";
        GiveCompany(t.play, 1, 1);
        GiveCompany(t.play, 1, 2);
        GiveCompany(t.play, 2, 3);
        testing::SetCash(t.play, 1, M(200'000'000));
        figures = ComputeTakeOverFigures(t.play.state, CompanyId{3}, 80);
    }
    TestGame t{{1, 2}};
    TakeOverFigures figures;
};

TEST_F(TakeOverCase, RejectedApplicationChargesTheForfeitAndNamesThePossessive) {
    const Money cash1 = t.play.Player(Seat{1}).Cash, cash2 = t.play.Player(Seat{2}).Cash;
    t.Script({0.3f,     // bid step 80
              0.95f});  // the board: 96 is above 80
    ComputerTakesOver(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.play.Company(CompanyId{3}).Owner, Seat{2});
    const std::string text = "Chris' application to take over " + t.play.Company(CompanyId{3}).Name +
                             " (3) has been rejected by the board! \r\nThe mediating fee of " + FormatDollars(figures.fee) +
                             " is charged by the bank, and a fee of " + FormatDollars(figures.denialCost - figures.fee) +
                             " will be paid by the company owner.";
    EXPECT_EQ(LastLog(t.play), text);
    EXPECT_EQ(t.table.lastMessage, text);
    EXPECT_EQ(t.play.Player(Seat{1}).Cash, cash1 - figures.denialCost);
    EXPECT_EQ(t.play.Player(Seat{2}).Cash, cash2 + figures.denialCost - figures.fee);
}

TEST_F(TakeOverCase, AcceptedApplicationBuysTheCompany) {
    t.Script({0.3f,   // bid step 80
              0.5f,   // the board: 51 is not above 80
              0.5f,   // the share price's reaction
              0.5f, 0.5f});  // and the ask price's
    ComputerTakesOver(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.play.Company(CompanyId{3}).Owner, Seat{1});
    const std::string text = "Chris has bought " + t.play.Company(CompanyId{3}).Name + " (3) from Player 2 for " +
                             FormatDollars(figures.total) + ".";
    EXPECT_EQ(LastLog(t.play), text);
    EXPECT_EQ(t.table.lastMessage, "\n" + text);
    EXPECT_TRUE(OwnsWholeGroup(t.play.state, GroupId{1}, Seat{1}));
}

TEST_F(TakeOverCase, TooDearForAQuarterOfTheFortuneIsNotTried) {
    PlayerRecord& p = t.play.Player(Seat{1});
    p.Fortune = figures.total * 3;  // a quarter of it is below the total
    t.Script({0.3f});
    ComputerTakesOver(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.play.Company(CompanyId{3}).Owner, Seat{2});
}

TEST(ComputerFinance, BorrowsSmallAmountsWhateverTheRateButNeverWhileRaisingCash) {
    for (bool raising : {false, true}) {
        TestGame t({1, 2});
        testing::SetCash(t.play, 1, M(500'000));
        PlayerRecord& p = t.play.Player(Seat{1});
        p.SitesValue = M(9'500'000);  // fortune 10,000,000 at "BB": headroom 5,500,000
        RecomputeFortune(t.play);
        t.play.state.economy.LoanInterest[static_cast<std::size_t>(t.play.state.economy.RateIndex)] = 15;
        if (raising)
            t.Script({0, 0, 0, 0, 0, 0, 0});  // no loan table: the company sale test and the last resorts
        else
            t.Script({0, 0, 0, 0, 0, 0, 0, 0, 0});  // two draws of the loan table first
        t.play.computer.RaisingCash = raising;
        ComputerRaisesMoney(t.play);
        EXPECT_EQ(t.script.Remaining(), 0u);
        EXPECT_EQ(p.Loans, raising ? M(0) : M(2'000'000)) << raising;
        if (!raising) {
            EXPECT_EQ(LastLog(t.play), "Player 1 has borrowed $2,000,000.");
        }
    }
}

TEST(ComputerFinance, LittleHeadroomAndBondsSellsBondsAndNeverBorrows) {
    TestGame t({1, 2});
    ASSERT_TRUE(BuyBondSeries(t.play, Seat{1}, BondLoan{0}, {0}).Accepted());
    PlayerRecord& p = t.play.Player(Seat{1});
    p.Cash = M(500'000);
    p.SitesValue = M(19'000'000);
    p.Loans = M(6'000'000);  // fortune 14,500,000 at "BB": headroom 7,975,000 - 6,000,000
    RecomputeFortune(t.play);
    t.Script({0.5f,        // sell the bonds
              0.5f, 0.5f,  // the sale starts at loan 49 and goes down to loan 0
              0.5f,        // the offer: a cash of 500,000 is too little, so it is refused
              0,           // no company sale
              0, 0, 0, 0, 0, 0});  // no last resort
    ComputerRaisesMoney(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(p.Loans, M(6'000'000));
    EXPECT_EQ(p.BondSeries, Quantity::Whole(1));
}

// To pay for a take-over the player sells its lone company of a group; the text names the site price.
TEST(ComputerFinance, SellsALoneCompanyForATakeOver) {
    TestGame t({1, 2});
    t.play.Company(CompanyId{5}).SitePrice = M(10'000'000);
    GiveCompany(t.play, 1, 5);
    t.play.Company(CompanyId{5}).Infrastructure[0] = true;
    t.play.Player(Seat{1}).BuildingsValue = t.play.state.Group(GroupId{2}).InfraCost[0];
    testing::SetCash(t.play, 1, M(1'000'000));
    const Money proceeds = CompanyValue(t.play.state, CompanyId{5}).Times(0.9).Rounded();
    t.Script({0, 0,     // groups 4 and 3 hold nothing of the player's
              0.7f,     // group 2: its lone company goes when the draw is above 0.6
              0.5f, 0.5f, 0.5f,         // the share price's reaction to the sale
              0, 0, 0, 0, 0, 0});       // no last resort
    t.play.computer.SellCompanyMode = true;
    ComputerRaisesMoney(t.play);
    t.play.computer.SellCompanyMode = false;
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.play.Company(CompanyId{5}).Owner, kNoSeat);
    EXPECT_EQ(t.play.Player(Seat{1}).Cash, M(1'000'000) + proceeds);
    const std::string text = "Player 1 has sold " + t.play.Company(CompanyId{5}).Name +
                             " (5) with accompanying infrastructure for $10,000,000.";
    EXPECT_EQ(LastLog(t.play), text);
    EXPECT_EQ(t.table.lastMessage, text);
}

// Only the top level of a main building is sold, one per company, and the bank keeps a fifth.
TEST(ComputerSellBuildings, TopMainLevelWithTheBankCharge) {
    TestGame t({1, 2});
    testing::GiveBuildableGroup(t.play, 1, 1);
    CompanyRecord& c = t.play.Company(CompanyId{1});
    ASSERT_GE(c.MainLevels, 2);
    c.MainBuilding = 2;
    PlayerRecord& p = t.play.Player(Seat{1});
    p.BuildingCount = 2;
    p.BuildingsValue = BuildingsValueOf(t.play.state, Seat{1});
    RecomputeFortune(t.play);
    const Money cash = p.Cash;
    const Money value = c.MainBuildingCost * 3;  // level 2 costs three times level 1
    t.Script({0,               // group 1's group buildings: not looked at
              0.5f, 0.5f, 0.9f,  // company 1: looked at, its top level seen, and sold on the last draw
              0, 0});          // companies 2 and 3: not looked at
    ComputerSellsBuildings(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(c.MainBuilding, 1);
    EXPECT_EQ(p.BuildingCount, 1);
    EXPECT_EQ(p.Cash, cash + value - value.Times(0.2).Rounded());
    EXPECT_EQ(LastLog(t.play), "Player 1 has sold a main building on " + c.Name + " (1) for " + FormatDollars(value) +
                                   ", whereof the bank charged " + FormatDollars(value.Times(0.2)) + ".");
}

// With InfraTarget only infrastructure goes up, named in the order of the elements.
TEST(ComputerBuild, InfrastructureOnlyWithItsList) {
    TestGame t({1, 2});
    GiveCompany(t.play, 1, 5);
    testing::SetCash(t.play, 1, M(10'000'000));
    const GroupRecord& g = t.play.state.Group(GroupId{2});
    t.Script({0.5f, 0,   // communications: an incomplete group and a first draw above 0.2
              0, 0,      // plumbing and sewer: neither draw
              0, 0.5f});  // electricity: the second draw above 0.4
    {
        ModeScope infra(t.play.computer.InfraTarget);
        ComputerBuilds(t.play);
    }
    EXPECT_EQ(t.script.Remaining(), 0u);
    const Money cost = g.InfraCost[0] + g.InfraCost[2];
    EXPECT_EQ(LastLog(t.play), "Player 1 has installed communications and electricity on " +
                                   t.play.Company(CompanyId{5}).Name + " (5) for " + FormatDollars(cost) + ".");
    EXPECT_EQ(t.play.Player(Seat{1}).Cash, M(10'000'000) - cost);
    EXPECT_EQ(t.play.Company(CompanyId{5}).Infrastructure, (std::array<bool, kInfrastructure>{true, false, true}));
}

}  // namespace
}  // namespace tycorra
