/*
 * Tests the money rules for a player. ChargeExpense pays from cash, borrows only the shortfall,
 * then may re-rate the credit ratio by one step from a scripted draw and log the change;
 * RecomputeFortune and AssetsOf add up the balance fields; ApplyShareEvent moves a company's
 * prices and revalues the holdings; and the ownership predicates read group and holding state.
 * Each test builds a new TestGame and scripts exactly the draws the calls under test take.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/finance/fortune.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Usd turns whole dollars into Money.
Money Usd(std::int64_t d) { return Money::FromWhole(d); }

TEST(ChargeExpense, BorrowsOnlyTheShortfall) {
    struct Case {
        Money cash, charge, cashAfter, loansAfter;
    } cases[] = {
        {Usd(1000), Usd(400), Usd(600), Usd(0)},
        {Usd(1000), Usd(1000), Usd(0), Usd(0)},  // equal to the cash: an ordinary payment
        {Usd(1000), Usd(1000) + Money::FromRaw(100), Usd(0), Money::FromRaw(100)},  // one cent more
        {Usd(0), Usd(250), Usd(0), Usd(250)},
    };
    for (const auto& c : cases) {
        TestGame t;
        PlayerRecord& p = t.play.Player(Seat{1});
        p.Cash = c.cash;
        t.Script({0.0f});  // no re-rating
        ChargeExpense(t.play, Seat{1}, c.charge, kPurchaseRerating);
        EXPECT_EQ(p.Cash, c.cashAfter);
        EXPECT_EQ(p.Loans, c.loansAfter);
        // A draw of 0.0 leaves the ratio at 5 whether or not money was borrowed.
        EXPECT_EQ(p.CreditRatio, 5);
    }
}

// Charging 500 against 100 cash borrows, and with a draw of 0.99 the ratio falls one step;
// charging 50 is paid from cash, and the ratio rises one step. The log names the grade, such as B
// for 4, BBB for 6 and AAA+ for 10, and its wording changes for names ending in s or S. At 0 and
// 10 nothing changes and nothing is logged.
TEST(ChargeExpense, RerateLogTexts) {
    struct Case {
        const char* name;
        bool borrow;
        int ratioBefore, ratioAfter;
        const char* log;
    } cases[] = {
        {"Anna", true, 5, 4, "Anna\xC2\xB4s credit ratio has decreased to:  B"},
        {"Lucas", true, 5, 4, "Lucas\xC2\xB4 credit ratio has decreased to:  B"},
        {"MARCUS", false, 5, 6, "MARCUS\xC2\xB4 credit ratio has increased to:  BBB"},
        {"Eva", false, 9, 10, "Eva\xC2\xB4s credit ratio has increased to:  AAA+"},
        {"Eva", true, 0, 0, nullptr},   // at C- no further fall
        {"Eva", false, 10, 10, nullptr},  // at AAA+ no further rise
    };
    for (const auto& c : cases) {
        TestGame t;
        PlayerRecord& p = t.play.Player(Seat{1});
        p.Name = c.name;
        p.CreditRatio = static_cast<std::int16_t>(c.ratioBefore);
        p.Cash = Usd(100);
        std::size_t logBefore = t.play.log.Lines().size();
        t.Script({0.99f});
        ChargeExpense(t.play, Seat{1}, Usd(c.borrow ? 500 : 50), kPurchaseRerating);
        EXPECT_EQ(p.CreditRatio, c.ratioAfter) << c.name;
        if (c.log) {
            ASSERT_EQ(t.play.log.Lines().size(), logBefore + 1);
            EXPECT_EQ(t.play.log.Lines().back().text, c.log);
        } else {
            EXPECT_EQ(t.play.log.Lines().size(), logBefore);
        }
    }
}

TEST(ChargeExpense, ThresholdsAreStrictInSinglePrecision) {
    TestGame t;
    PlayerRecord& p = t.play.Player(Seat{1});
    p.Cash = Usd(100);
    // A draw equal to 0.95 gives no rise, but the next float above it does, so the comparison is a
    // strict greater-than in single precision.
    t.Script({0.95f});  // equal to pUp: no rise
    ChargeExpense(t.play, Seat{1}, Usd(1), kPurchaseRerating);
    EXPECT_EQ(p.CreditRatio, 5);
    t.Script({std::nextafter(0.95f, 1.0f)});
    ChargeExpense(t.play, Seat{1}, Usd(1), kPurchaseRerating);
    EXPECT_EQ(p.CreditRatio, 6);
}

TEST(Fortune, IdentityAndPlayersOut) {
    TestGame t({1, 2, 3});
    PlayerRecord& p = t.play.Player(Seat{1});
    p.Cash = Usd(1000);
    p.SitesValue = Usd(200);
    p.BuildingsValue = Usd(30);
    p.SharesValue = Usd(4);
    p.BondSeries = Quantity::Whole(2);
    p.Loans = Usd(500);
    t.play.Player(Seat{3}).Status = PlayerStatus::Out;
    t.play.Player(Seat{3}).Fortune = Usd(77);
    RecomputeFortune(t.play);
    // 1000 + 200 + 30 + 4 + 2,000,000 for the two bond series - 500 of loans = 2,000,734.
    EXPECT_EQ(p.Fortune, Usd(2'000'734));
    // AssetsOf's 2,000,234 is sites, buildings, shares and bonds without cash or loans.
    EXPECT_EQ(AssetsOf(p), Usd(2'000'234));
    // A player who is out keeps his stored fortune of 77; it is not recomputed.
    EXPECT_EQ(t.play.Player(Seat{3}).Fortune, Usd(77));
}

TEST(ShareEvent, MovesPricesAndRevaluesHoldings) {
    TestGame t({1, 2});
    CompanyRecord& c = t.play.Company(CompanyId{5});
    c.SharePrice = Usd(100);
    c.AskPrice = Usd(101);
    c.LowPrice = Usd(90);
    c.HighPrice = Usd(110);
    t.play.state.holdings.Shares(Seat{1}, CompanyId{5}) = Quantity::Whole(10);
    // This sets seat 1's SharesValue to 10 x 100 before the event.
    RevalueShares(t.play.state);
    Money before = t.play.Player(Seat{1}).Fortune;

    c.PriceChange = Usd(20);
    // e = Int(0.5 x (5 x 20 / 1000) + 1) = 1, kept positive by the second draw
    t.Script({0.5f, 0.25f});
    ApplyShareEvent(t.play, CompanyId{5});
    // The price moves by the full PriceChange of 20; the ask goes to 122, and HighPrice follows it
    // above the old 110.
    EXPECT_EQ(c.SharePrice, Usd(120));
    EXPECT_EQ(c.AskPrice, Usd(122));
    EXPECT_EQ(c.HighPrice, Usd(122));
    EXPECT_EQ(t.play.Player(Seat{1}).SharesValue, Usd(1200));
    // 10 x 120 = 1200, which is 200 more than before, and the fortune takes the same 200.
    EXPECT_EQ(t.play.Player(Seat{1}).Fortune, before + Usd(200));

    // A fall below 1 is dropped, but the holdings are still revalued.
    c.PriceChange = Usd(-200);
    t.play.state.holdings.Shares(Seat{1}, CompanyId{5}) = Quantity::Whole(11);
    t.Script({});
    ApplyShareEvent(t.play, CompanyId{5});
    // The dropped change is reset to zero and the price stays 120, yet the 11 shares are revalued
    // to 11 x 120 = 1320.
    EXPECT_EQ(c.PriceChange, Money());
    EXPECT_EQ(c.SharePrice, Usd(120));
    EXPECT_EQ(t.play.Player(Seat{1}).SharesValue, Usd(1320));
}

TEST(Ownership, PredicatesOverGroups) {
    TestGame t({1, 2, 3});
    State& s = t.play.state;
    // Companies 7 to 10 make up group 3 here.
    for (int c = 7; c <= 10; ++c) s.Company(ToCompany(c)).Owner = Seat{2};
    EXPECT_TRUE(OwnsWholeGroup(s, GroupId{3}, Seat{2}));
    EXPECT_FALSE(OwnsWholeGroup(s, GroupId{3}, Seat{1}));
    EXPECT_FALSE(CanBuildInGroup(s, CompanyId{8}, Seat{2}));  // no infrastructure yet
    for (int c = 7; c <= 10; ++c) s.Company(ToCompany(c)).Infrastructure = {true, true, true};
    EXPECT_TRUE(CanBuildInGroup(s, CompanyId{8}, Seat{2}));
    s.Company(CompanyId{10}).Infrastructure[1] = false;
    // Building needs all three infrastructure parts on every company of the group; one part
    // missing on company 10 blocks company 8.
    EXPECT_FALSE(CanBuildInGroup(s, CompanyId{8}, Seat{2}));

    s.Company(CompanyId{8}).MainBuilding = 2;
    s.Group(GroupId{3}).Built = {1, 0, 3, 0};
    // The count is company 8's main building (2) plus the group's built slots (1 + 0 + 3 + 0) = 6.
    EXPECT_EQ(GroupBuildingCount(s, CompanyId{8}), 6);

    EXPECT_FALSE(HasShares(s, Seat{3}));
    s.holdings.Shares(Seat{3}, CompanyId{28}) = Quantity::Whole(5);
    EXPECT_TRUE(HasShares(s, Seat{3}));
    EXPECT_FALSE(HasShares(s, Seat{2}));
    // Seat 5 is outside the seats, so HasShares throws std::logic_error.
    EXPECT_THROW(HasShares(s, Seat{5}), std::logic_error);
}

}  // namespace
}  // namespace tycorra
