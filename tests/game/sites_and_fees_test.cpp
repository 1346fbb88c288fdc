/*
 * Tests buying sites and charging visitor's fees: the 80% deposit rule, the human and computer
 * buying decisions, the borrowed rest of the price, the rise of the share price, the nights drawn
 * for each fee class, and the screens and sessions that show these. Each test builds a TestGame,
 * sets company and player fields directly, and queues fixed draws with game.Script. Many end by
 * checking that Remaining() is zero, which pins exactly how many draws each path takes, so adding
 * or dropping a draw in the code under test makes them fail.
 */
#include "game/finance/sites_and_fees.h"

#include <gtest/gtest.h>

#include "game/board/landing.h"
#include "property_fixture.h"

namespace tycorra::testing {
namespace {

// The deposit is 80% of the price, whole dollars cut off; only a deposit above the cash refuses a human,
// while a computer player wants the deposit strictly below its cash.
TEST(SitePurchase, EightyPercentRule) {
    struct Case {
        std::int64_t cash;
        bool humanMayBuy;
        bool computerConsiders;
    } cases[] = {
        {987'652, false, false},  // one dollar short of Int(0.8 x 1,234,567) = 987,653
        {987'653, true, false},   // exactly the deposit
        {987'654, true, true},
    };
    for (const auto& c : cases) {
        // A fresh game for each case, with seat 1 human and seat 2 a computer, so the two deciders
        // can be compared on the same cash.
        TestGame game({1, 2}, {1});
        Play& play = game.play;
        play.Company(CompanyId{5}).SitePrice = 1'234'567_usd;
        SetCash(play, 1, Money::FromWhole(c.cash));
        SetCash(play, 2, Money::FromWhole(c.cash));
        // 0.8 x 1,234,567 is 987,653.6, which is cut to 987,653.
        EXPECT_EQ(SiteDeposit(play.Company(CompanyId{5}).SitePrice), 987'653_usd);
        // A computer player that passes the deposit test draws for its decision; one that fails draws nothing.
        game.Script({0.99f, 0.5f, 0.5f, 0.5f});
        play.Player(Seat{2}).Fortune = 4'000'000_usd;
        ComputerBuysSite(play, Seat{2}, CompanyId{5});
        // Used() counts the draws taken from this script, so a nonzero count shows that the
        // computer went on to its decision.
        EXPECT_EQ(game.script.Used() > 0, c.computerConsiders) << c.cash;

        game.Script({0.5f, 0.5f, 0.1f, 0.9f});
        auto refusal = BuySite(play, Seat{1}, CompanyId{5}, "Harbour");
        EXPECT_EQ(refusal.Accepted(), c.humanMayBuy) << c.cash;
        // On refusal nothing may change: the site keeps no owner and the cash stays as it was set.
        if (refusal.Refused()) {
            EXPECT_EQ(refusal.RefusalText(),
                      "Player 1 doesn't have enough cash for the deposit and can't buy the site and its company!");
            EXPECT_EQ(play.Company(CompanyId{5}).Owner, kNoSeat);
            EXPECT_EQ(play.Player(Seat{1}).Cash, Money::FromWhole(c.cash));
        }
    }
}

TEST(SitePurchase, BorrowsTheRestRenamesAndLiftsTheShare) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    CompanyRecord& c = play.Company(CompanyId{5});
    c.SitePrice = 1'234'567_usd;
    c.SharePrice = 200_usd;
    c.AskPrice = 205_usd;
    // 1,000,000 is above the 987,653 deposit, so the buy goes ahead and the rest must be borrowed.
    SetCash(play, 1, 1'000'000_usd);
    const Money fortune = play.Player(Seat{1}).Fortune;
    // No re-rating (0.5 is not above 0.65); the rise is Int(6) + Int(0.5 x 4 + 1) = 9; the ask moves by 9 - 1.
    game.Script({0.5f, 0.5f, 0.1f, 0.9f});
    ASSERT_TRUE(BuySite(play, Seat{1}, CompanyId{5}, "  Acme\nWorks\t ").Accepted());
    EXPECT_EQ(game.script.Remaining(), 0u);
    const PlayerRecord& p = play.Player(Seat{1});
    // Surrounding spaces are trimmed and the line break and tab are removed without leaving a
    // space.
    EXPECT_EQ(c.Name, "AcmeWorks");
    EXPECT_EQ(c.Owner, Seat{1});
    EXPECT_EQ(p.Cash, Money());
    EXPECT_EQ(p.Loans, 234'567_usd);
    EXPECT_EQ(p.SitesOwned, 1);
    EXPECT_EQ(p.SitesValue, 1'234'567_usd);
    EXPECT_EQ(p.CreditRatio, 5);
    // The fortune is unchanged because the moves cancel: cash falls 1,000,000, loans rise 234,567
    // and site value rises 1,234,567.
    EXPECT_EQ(p.Fortune, fortune);
    EXPECT_EQ(c.SharePrice, 209_usd);
    EXPECT_EQ(c.AskPrice, 213_usd);
    // A site with an owner is not for sale again.
    EXPECT_TRUE(BuySite(play, Seat{2}, CompanyId{5}, "").Refused());
}

// The computer's purchase: rules a to d, the expensive groups, and the pull of completing a group.
TEST(SitePurchase, ComputerDecision) {
    // The draws listed for each case are exactly those its path takes, checked by Remaining()
    // below; the "too poor" case takes none.
    struct Case {
        const char* name;
        std::int64_t cash, fortune;
        int company;
        std::vector<int> owned;  // companies the buyer already holds
        std::initializer_list<float> draws;
        bool buys;
    } cases[] = {
        {"rule a, few sites of his own", 7'000'000, 25'000'000, 1, {}, {0.2f}, true},
        {"rule b with nine sites and a draw of 0.5: no, nor does the group pull",
         4'000'000,
         15'000'000,
         1,
         {7, 8, 9, 10, 11, 12, 13, 14, 15},
         {0.5f, 0.1f},
         false},
        {"rule d, cheap site and a good draw", 1'000'000, 4'000'000, 2, {}, {0.21f}, true},
        {"rule d, cheap site and a poor draw", 1'000'000, 4'000'000, 2, {}, {0.2f, 0.1f}, false},
        {"rule b buys, but the group of 18-20 is too dear yet", 5'000'000, 25'000'000, 19, {}, {0.9f}, false},
        {"the last site of a group is always wanted", 2'000'000, 4'000'000, 6, {4, 5}, {0.1f}, true},
        {"two missing: a draw above 0.05", 2'000'000, 4'000'000, 6, {4}, {0.1f, 0.06f}, true},
        {"two missing: a draw of 0.05 is not enough", 2'000'000, 4'000'000, 6, {4}, {0.1f, 0.05f}, false},
        {"three missing of a service group: no", 2'500'000, 4'000'000, 18, {}, {0.9f}, false},
        {"three missing of a trading group: a draw above 0.1", 2'500'000, 4'000'000, 16, {}, {0.0f, 0.11f}, true},
        {"too poor to consider", 2'000'000, 3'000'000, 1, {}, {}, false},
    };
    for (const auto& c : cases) {
        TestGame game({1, 2});
        Play& play = game.play;
        // GiveCompany hands seat 1 the listed companies, which sets how many sites it owns and how
        // much of a group it is missing.
        for (int owned : c.owned) GiveCompany(play, 1, owned);
        play.Player(Seat{1}).Cash = Money::FromWhole(c.cash);
        play.Player(Seat{1}).Fortune = Money::FromWhole(c.fortune);
        game.Script(c.draws);
        EXPECT_EQ(ComputerBuysSite(play, Seat{1}, ToCompany(c.company)), c.buys) << c.name;
        EXPECT_EQ(game.script.Remaining(), 0u) << c.name;
    }
}

TEST(VisitorFee, FeePerNightFromGroupAndMainBuildings) {
    struct Case {
        int mainLevels;
        std::array<std::int16_t, kSlots> built;
        std::int64_t fee;
    } cases[] = {
        {0, {0, 0, 0, 0}, 0},      {1, {0, 0, 0, 0}, 1'000}, {2, {0, 0, 0, 0}, 4'000},  {3, {0, 0, 0, 0}, 9'000},
        {4, {0, 0, 0, 0}, 16'000}, {0, {1, 0, 0, 2}, 900},   {4, {2, 1, 1, 1}, 17'100},
    };
    for (const auto& c : cases) {
        TestGame game;
        Play& play = game.play;
        CompanyRecord& company = play.Company(CompanyId{8});
        company.MainLevels = 4;
        company.MainBuildingFee = 1'000_usd;
        company.MainBuilding = static_cast<std::int16_t>(c.mainLevels);
        GroupRecord& g = play.state.Group(GroupOf(CompanyId{8}));
        g.SlotFee = {100_usd, 200_usd, 300_usd, 400_usd};
        g.Built = c.built;
        // Each main level adds the level count times 1,000, so levels 1 to 4 give 1,000, 4,000,
        // 9,000 and 16,000; each built slot adds its slot fee, so {1,0,0,2} gives 100 + 2 x 400 =
        // 900 and {2,1,1,1} adds 1,100 to 16,000.
        EXPECT_EQ(VisitorFeePerNight(play.state, CompanyId{8}), Money::FromWhole(c.fee)) << c.mainLevels;
    }
}

// In these cases the fee class is the main building's level count plus one for a building in the
// group's first slot, with level 0 and a group building giving class 1.
TEST(VisitorFee, NightsByFeeClass) {
    struct Case {
        int mainLevels;
        bool groupBuilding;
        int feeClass;
        std::initializer_list<float> draws;
        int nights;
    } cases[] = {
        {0, true, 1, {0.49f}, 1},
        {0, true, 1, {0.5f}, 2},
        {1, false, 1, {0.99f}, 2},
        {2, false, 2, {0.96f}, 1},
        {1, true, 2, {0.95f, 0.41f}, 2},
        {2, false, 2, {0.1f, 0.1f, 0.1f}, 4},
        {3, false, 3, {0.5f, 0.5f, 0.71f}, 3},
        {4, false, 4, {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f}, 8},
        {4, true, 5, {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f}, 10},
        {4, true, 5, {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.04f}, 9},
    };
    for (const auto& c : cases) {
        TestGame game;
        Play& play = game.play;
        play.Company(CompanyId{8}).MainBuilding = static_cast<std::int16_t>(c.mainLevels);
        play.state.Group(GroupOf(CompanyId{8})).Built = {static_cast<std::int16_t>(c.groupBuilding ? 1 : 0), 0, 0, 0};
        // The class is asserted first so that a wrong class is not reported as a wrong night
        // count.
        ASSERT_EQ(FeeClass(play.state, CompanyId{8}), c.feeClass);
        game.Script(c.draws);
        EXPECT_EQ(DrawNights(play, c.feeClass), c.nights) << "class " << c.feeClass;
        // The number of draws differs by class and by draw, e.g. one draw for class 1, seven zeros
        // for class 4 and nine for class 5.
        EXPECT_EQ(game.script.Remaining(), 0u);
    }
}

// The paid fee moves money from visitor to owner and lifts the share: 5% plus a part that grows with
// the fee inside its band (the band of a fee of exactly 1,000,000 is the second one).
TEST(VisitorFee, PaymentAndShareRise) {
    struct Case {
        std::int64_t amount;
        std::int64_t rise;
    } cases[] = {
        {999'999, 104},         // 50 + Int(0.55 x 5 x 999,999 / 50,000)
        {1'000'000, 55},        // 50 + Int(0.55 x 5 x 2)
        {100'000'000'000, 52},  // past the last band: 50 + Int(0.55 x 5)
    };
    for (const auto& c : cases) {
        TestGame game;
        Play& play = game.play;
        GiveCompany(play, 2, 8);
        play.Company(CompanyId{8}).SharePrice = 1'000_usd;
        play.Company(CompanyId{8}).AskPrice = 1'010_usd;
        SetCash(play, 1, Money::FromWhole(c.amount));
        const Money ownerCash = play.Player(Seat{2}).Cash;
        const Money ownerFortune = play.Player(Seat{2}).Fortune;
        const Money visitorFortune = play.Player(Seat{1}).Fortune;
        // The second draw, 0.55, is the factor that appears in the case comments' rise formula.
        game.Script({0.5f, 0.55f, 0.0f, 0.0f});
        PayVisitorFee(play, Seat{1}, CompanyId{8}, 1, Money::FromWhole(c.amount));
        EXPECT_EQ(game.script.Remaining(), 0u);
        EXPECT_EQ(play.Company(CompanyId{8}).SharePrice, Money::FromWhole(1'000 + c.rise)) << c.amount;
        // Cash equal to the fee is spent to zero without any borrowing.
        EXPECT_EQ(play.Player(Seat{1}).Cash, Money());
        EXPECT_EQ(play.Player(Seat{1}).Fortune, visitorFortune - Money::FromWhole(c.amount));
        EXPECT_EQ(play.Player(Seat{2}).Cash, ownerCash + Money::FromWhole(c.amount));
        EXPECT_EQ(play.Player(Seat{2}).Fortune, ownerFortune + Money::FromWhole(c.amount));
    }
}

TEST(VisitorFee, AVisitorShortOfCashBorrowsAndMayBeDowngraded) {
    TestGame game;
    Play& play = game.play;
    GiveCompany(play, 2, 8);
    play.Company(CompanyId{8}).SharePrice = 200_usd;
    SetCash(play, 1, 100_usd);
    game.Script({0.51f, 0.5f, 0.0f, 0.0f});
    // The amount is per night: 3 x 1,000 = 3,000 is owed, the 100 in cash is spent and the other
    // 2,900 is borrowed.
    PayVisitorFee(play, Seat{1}, CompanyId{8}, 3, 1'000_usd);
    EXPECT_EQ(play.Player(Seat{1}).Cash, Money());
    EXPECT_EQ(play.Player(Seat{1}).Loans, 2'900_usd);
    // The new borrowing lowers the credit ratio from 5 to 4, and the log shows it as B.
    EXPECT_EQ(play.Player(Seat{1}).CreditRatio, 4);
    EXPECT_EQ(play.log.Lines().back().text, "Player 1\xC2\xB4s credit ratio has decreased to:  B");
}

// The screen of a landing on another player's site: texts, the night icons, the nights, the payment.
TEST(VisitorFee, ScreenOfALanding) {
    TestGame game({1, 2}, {1});
    game.table.keepScreens = true;
    Play& play = game.play;
    GiveCompany(play, 2, 8);
    CompanyRecord& c = play.Company(CompanyId{8});
    c.MainLevels = 4;
    c.MainBuilding = 2;
    c.MainBuildingFee = 1'000_usd;
    c.SharePrice = 200_usd;
    play.Game().CurrentPlayer = Seat{1};
    // Seat 1 is placed on company 8's square, so LandingDispatch takes the path for another
    // player's site.
    play.Player(Seat{1}).Position = ToSquare(static_cast<std::int16_t>(SquareOfCompany(CompanyId{8})));
    // Class 2: 0.5 is not above 0.95, 0.41 is above 0.4: two nights of 4,000.
    game.Script({0.95f, 0.41f, 0.5f, 0.5f, 0.0f, 0.0f});
    // Two main levels make 4,000 a night in class 2; the first two draws give two nights and the
    // other four are taken by the payment, matching the four the payment test uses.
    LandingDispatch(play);
    ASSERT_EQ(game.table.screensShown.size(), 1u);
    const EventScreen& s = game.table.screensShown.front();
    EXPECT_EQ(s.name, screen_names::kVisitorsFee);
    EXPECT_EQ(s.caption, "Welcome to " + c.Name + "!");
    EXPECT_EQ(s.lines,
              (std::vector<std::string>{"The business owner is Player 2", "The number of nights Player 1 stays",
                                        "This visit costs you", "$8,000"}));
    // Four night icons; two light up, the first after 1,500 ms and the next 900 ms later.
    ASSERT_EQ(s.animation.size(), 2u);
    EXPECT_EQ(s.animation[0].durationMs, 1500);
    EXPECT_EQ(s.animation[1].durationMs, 900);
    EXPECT_EQ(s.animation[1].values, (std::vector<int>{4, 2}));
    EXPECT_EQ(s.openingSound, Sound::Fee);
    EXPECT_EQ(s.computerDelayMs, 0);  // seat 1 is a human here
    EXPECT_EQ(play.Game().LandedCompany, CompanyId{8});
    // Seat 1 starts with 20,000,000 and pays 2 x 4,000.
    EXPECT_EQ(play.Player(Seat{1}).Cash, 20'000'000_usd - 8'000_usd);
    EXPECT_EQ(game.script.Remaining(), 0u);
}

TEST(VisitorFee, NoBuildingsNoFee) {
    TestGame game;
    game.table.keepScreens = true;
    Play& play = game.play;
    GiveCompany(play, 2, 8);
    play.Game().CurrentPlayer = Seat{1};
    play.Game().LandedCompany = CompanyId{8};
    game.Script({});
    // Company 8 is given no buildings, so the fee is zero; the screen says so and the visitor's
    // cash is untouched.
    ChargeVisitor(play);
    ASSERT_EQ(game.table.screensShown.size(), 1u);
    EXPECT_EQ(game.table.screensShown.front().lines.back(), "No buildings -\nno visitor's fee!");
    EXPECT_EQ(play.Player(Seat{1}).Cash, 20'000'000_usd);
}

// A human answers Yes, then types a name with a line break into the name box.
TEST(SitePurchase, HumanScreensAndTypedName) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    CompanyRecord& c = play.Company(CompanyId{2});
    c.SitePrice = 700'000_usd;
    play.Game().CurrentPlayer = Seat{1};
    play.Game().LandedCompany = CompanyId{2};
    const std::string oldName = c.Name;
    game.Script({});
    // The session moves from the offer screen, through Yes, to the naming screen, and closes when
    // a non-blank name is confirmed with OK.
    SitePurchaseSession session(play);
    const EventScreen& offer = session.View();
    // The deposit line shows 80% of 700,000, which is 560,000.
    EXPECT_EQ(offer.lines, (std::vector<std::string>{"The site with its company\n" + oldName + "  (2)\ncosts $700,000.",
                                                     "Buying condition: 80% of purchase\n($560,000) in deposit.",
                                                     "Would Player 1 like to\nbuy the site and its company?"}));
    EXPECT_FALSE(offer.buttons[SitePurchaseSession::kOk].visible);
    session.Press(SitePurchaseSession::kOk);  // hidden: ignored
    EXPECT_FALSE(session.Closed());

    session.Press(SitePurchaseSession::kYes);
    const EventScreen& naming = session.View();
    EXPECT_EQ(naming.caption, "Business");
    EXPECT_EQ(naming.lines.front(), "The stock market listed trading company " + oldName +
                                        " is conducting its business on your recently purchased site. As the new "
                                        "owner you may change the company name if you like.");
    ASSERT_EQ(naming.fields.size(), 1u);
    EXPECT_EQ(naming.fields.front().label, "New company name");
    EXPECT_EQ(naming.fields.front().text, oldName);
    EXPECT_EQ(naming.fields.front().maxChars, 20u);
    // An empty name cannot be confirmed.
    session.Enter(0, " \r\n ");
    session.Press(SitePurchaseSession::kOk);
    EXPECT_FALSE(session.Closed());

    // The four draws the purchase takes are queued only now, just before the confirming press;
    // Remaining() at the end shows all four were used.
    game.Script({0.5f, 0.5f, 0.5f, 0.5f});
    session.Enter(0, "North\r\nStar Dairy");
    session.Press(SitePurchaseSession::kOk);
    EXPECT_TRUE(session.Closed());
    // The carriage return and line feed are removed without a space, joining North and Star.
    EXPECT_EQ(c.Name, "NorthStar Dairy");
    EXPECT_EQ(c.Owner, Seat{1});
    EXPECT_EQ(game.script.Remaining(), 0u);
}

TEST(SitePurchase, HumanMaySayNo) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    play.Game().CurrentPlayer = Seat{1};
    play.Game().LandedCompany = CompanyId{2};
    game.Script({});
    SitePurchaseSession session(play);
    // No closes the session at once, and the site stays unowned.
    session.Press(SitePurchaseSession::kNo);
    EXPECT_TRUE(session.Closed());
    EXPECT_EQ(play.Company(CompanyId{2}).Owner, kNoSeat);
}

TEST(SitePurchase, ComputerScreenTellsItsChoice) {
    TestGame game;
    game.table.keepScreens = true;
    Play& play = game.play;
    play.Game().CurrentPlayer = Seat{1};
    play.Game().LandedCompany = CompanyId{1};
    // Rule a (cash 20,000,000, fortune 20,000,000 is not above 20,000,000) fails; b holds: own 0 < 9 buys.
    game.Script({0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    // Seat 1 is a computer here, so the screen reports its own decision and carries a 4,000 ms
    // delay.
    OfferSite(play);
    ASSERT_EQ(game.table.screensShown.size(), 1u);
    EXPECT_EQ(game.table.screensShown.front().lines.back(), "Player 1 has bought the site with its company!");
    EXPECT_EQ(game.table.screensShown.front().computerDelayMs, 4000);
    EXPECT_EQ(play.Company(CompanyId{1}).Owner, Seat{1});

    play.Game().LandedCompany = CompanyId{2};
    // 100 in cash is below any deposit, so the refusal screen comes up with its 3,000 ms delay and
    // takes no draws.
    play.Player(Seat{1}).Cash = 100_usd;
    game.Script({});
    OfferSite(play);
    EXPECT_EQ(game.table.screensShown.back().lines.back(),
              "Player 1 doesn't have enough cash for the deposit and can't buy the site and its company!");
    EXPECT_EQ(game.table.screensShown.back().computerDelayMs, 3000);
}

}  // namespace
}  // namespace tycorra::testing
