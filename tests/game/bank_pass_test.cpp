// Salary and interest at the bank, and the salary negotiation.

#include <gtest/gtest.h>

#include "game/board/turn.h"
#include "game/core/format.h"
#include "game/finance/fortune.h"
#include "game/market/bank_pass.h"
#include "game/market/salary.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Turns a pip count into the middle of that pip's sixth of the unit range, so a scripted die draw
// sits away from the edges between faces: 1 gives 0.0833, 3 gives 0.4167 and 6 gives 0.9167.
float Die(int pips) { return (static_cast<float>(pips) - 0.5f) / 6.0f; }

// Player 1 at the given square with cash 20,000,000, a loan of 1,000,000, two bond series; rates 1.5,
// 3 and 5 percent per lap.
TestGame& Banker(TestGame& t, int square) {
    PlayerRecord& p = t.play.Player(Seat{1});
    p.Position = ToSquare(static_cast<std::int16_t>(square));
    p.Cash = 20'000'000_usd;
    p.Loans = 1'000'000_usd;
    // Two series make 2,000,000 of bonds, as the bond-interest figures in the tests below assume.
    p.BondSeries = Quantity::Whole(2);
    // The fortune is recomputed after cash, loans and bonds are set, so that the tests comparing
    // fortune before and after a settlement start from a fortune that agrees with the figures.
    p.Fortune = FortuneOf(p);
    return t;
}

TEST(AccrueInterest, AddsThePartsOfTheSquaresMoved) {
    TestGame t;
    Banker(t, 3);
    PlayerRecord& p = t.play.Player(Seat{1});
    p.AccruedCashInterest = 10_usd;
    // The nine squares are added to the 10 already accrued rather than replacing it. Each part is
    // a lap's rate times nine forty-fifths of the balance.
    AccrueInterest(t.play, 9);
    EXPECT_EQ(p.AccruedCashInterest, 10_usd + 60'000_usd);  // 20,000,000 x 1.5% x 9 / 45
    EXPECT_EQ(p.AccruedBondInterest, 12'000_usd);           // 2,000,000 x 3% x 9 / 45
    EXPECT_EQ(p.AccruedLoanInterest, 10'000_usd);           // 1,000,000 x 5% x 9 / 45
}

TEST(SettleBankPass, FromSquare40WithThreeAndFour) {
    TestGame t;
    Banker(t, 40);
    PlayerRecord& p = t.play.Player(Seat{1});
    const Money fortune = p.Fortune;
    // The throw of 3 and 4 from square 40 goes past square 45 and wraps to square 2. Squares 41 to
    // 45 are settled before the bank, and squares 1 and 2 after it.
    t.play.Game().MoveTarget = Square{2};  // 40 + 7 - 45
    EXPECT_TRUE(SettleBankPass(t.play));
    // Five squares up to the bank: cash 33,333 (33,333.3), bonds 6,667 (6,666.7), loans 5,556 (5,555.6).
    const Money paid = 33'333_usd + 6'667_usd + 2'000'000_usd - 5'556_usd;
    EXPECT_EQ(p.Cash, 20'000'000_usd + paid);
    EXPECT_EQ(p.Fortune, fortune + paid);
    EXPECT_EQ(p.Loans, 1'000'000_usd);
    // Two squares after the bank, from the cash after the settlement: 22,034,444 x 1.5% x 2 / 45.
    EXPECT_EQ(p.AccruedCashInterest, 14'690_usd);
    // 2,000,000 x 3% x 2 / 45 = 2,666.7, rounded to 2,667. The loans give 1,000,000 x 5% x 2 / 45
    // = 2,222.2, rounded to 2,222.
    EXPECT_EQ(p.AccruedBondInterest, 2'667_usd);
    EXPECT_EQ(p.AccruedLoanInterest, 2'222_usd);
    EXPECT_EQ(BankPassText(t.play),
              "Player 1 has passed Tycorra Bank:\n   Salary: $2,000,000\n   Cash interest: $33,333\n   Bonds interest: "
              "$6,667\n   Loans interest: $5,556\n   Total: $2,034,444");
    // With the small layout the heading names "the bank" instead of Tycorra Bank, and the Total
    // line is dropped.
    t.play.ui.LargeLayout = false;
    EXPECT_EQ(BankPassText(t.play),
              "Player 1 has passed the bank:\n   Salary: $2,000,000\n   Cash interest: $33,333\n   Bonds interest: "
              "$6,667\n   Loans interest: $5,556");
}

TEST(SettleBankPass, MayorEarnsThirtyPercentMore) {
    TestGame t;
    t.play.Game().Mayor = Seat{1};
    PlayerRecord& p = t.play.Player(Seat{1});
    p.Position = Square{45};
    p.Cash = Money();
    p.Salary = 2'000'000_usd;
    // Moving from square 45 to square 1 crosses the bank.
    t.play.Game().MoveTarget = Square{1};
    SettleBankPass(t.play);
    // The mayor's 30 percent is added only to the settled figure, 2,000,000 x 1.3 = 2,600,000. The
    // player's own Salary stays at its base.
    EXPECT_EQ(t.play.bankPass.Salary, 2'600'000_usd);
    EXPECT_EQ(p.Salary, 2'000'000_usd);
}

TEST(SettleBankPass, LoanInterestBeyondTheCashIsBorrowed) {
    TestGame t;
    PlayerRecord& p = t.play.Player(Seat{1});
    p.Position = Square{45};
    p.Cash = Money();
    p.Salary = Money();
    p.Loans = 1'000'000_usd;
    p.AccruedLoanInterest = 10'000_usd;
    p.Fortune = -1'000'000_usd;
    // With no cash and no salary, the accrued loan interest of 10,000 cannot be paid from cash.
    t.play.Game().MoveTarget = Square{1};
    EXPECT_FALSE(SettleBankPass(t.play));  // no salary: no bank-pass lines
    EXPECT_EQ(p.Cash, Money());
    // The unpaid 10,000 is added to the loans, and the fortune falls by the same amount.
    EXPECT_EQ(p.Loans, 1'010'000_usd);
    EXPECT_EQ(p.Fortune, -1'010'000_usd);
    // Interest for the square after the bank is charged on the new loan total, not the old one.
    EXPECT_EQ(p.AccruedLoanInterest, 1'122_usd);  // 1,010,000 x 5% / 45 for square 1
}

TEST(SettleBankPass, ThrowLogsTheLinesAfterTheWalkInTheirColour) {
    TestGame t;
    Banker(t, 40);
    t.play.Company(CompanyId{1}).Owner = Seat{1};  // square 2 is the player's own site: nothing happens there
    // Passing the bank while walking from 40 to 2 must leave its lines as the newest log entry.
    t.ScriptAfterMarket({Die(3), Die(4)});
    PressThrow(t.play);
    EXPECT_EQ(t.play.Player(Seat{1}).Position, Square{2});
    const LogLine& last = t.play.log.Lines().back();
    // rfind with position 0 checks only that the text starts with this heading. The interest
    // figures after it depend on the walk.
    EXPECT_EQ(last.text.rfind("Player 1 has passed Tycorra Bank:\n   Salary: $2,000,000\n   Cash interest: $", 0), 0u);
    EXPECT_EQ(last.colour, kLogBankPass);
}

TEST(SettleBankPass, ThrowEndingOnSquare45DoesNotPass) {
    TestGame t;
    Banker(t, 40);
    // Landing on square 45 makes the bond drawing use the ten zero draws. The script would run dry
    // without them.
    t.ScriptAfterMarket({Die(2), Die(3), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // and the bond drawing's draws
    const Money cash = t.play.Player(Seat{1}).Cash;
    PressThrow(t.play);
    EXPECT_EQ(t.play.Player(Seat{1}).Position, Square{45});
    // Ending exactly on square 45 is not a pass, so no salary is paid. The five squares walked
    // still accrue interest, as the next check shows.
    EXPECT_EQ(t.play.Player(Seat{1}).Cash, cash);
    EXPECT_GT(t.play.Player(Seat{1}).AccruedCashInterest, Money());
}

TEST(SalaryNegotiation, OfferAndOutcomes) {
    EXPECT_EQ(SalaryOfferText(60), "60% chance to a 40% increase in salary.");
    struct Case {
        int chance;
        // For example, a draw of 0.39 gives x = 40 and 0.41 gives x = 42. The attempt succeeds
        // when x is at most the chance.
        float draw;  // x = Round(100 u + 1)
        bool raised;
        std::int64_t salary;
    } cases[] = {
        {40, 0.39f, true, 3'200'000},   // x = 40: at most the chance
        {40, 0.41f, false, 2'000'000},  // x = 42
        {20, 0.0f, true, 3'600'000},    // 20 percent chance of an 80 percent rise
        {80, 0.79f, true, 2'400'000},
    };
    // The rise is 100 minus the chance, in percent, on the base salary of 2,000,000. A chance of
    // 40 gives 60%, or 3,200,000, and a chance of 80 gives 20%, or 2,400,000.
    for (const Case& c : cases) {
        TestGame t;
        t.Script({c.draw});
        SalaryOutcome outcome = NegotiateSalary(t.play, c.chance);
        EXPECT_EQ(outcome.raised, c.raised) << c.chance << " " << c.draw;
        EXPECT_EQ(t.play.Player(Seat{1}).Salary, Money::FromWhole(c.salary));
        if (c.raised)
            EXPECT_EQ(outcome.lines, (std::vector<std::string>{"You're having the salary raised!", "Increase in salary:",
                                                               std::to_string(100 - c.chance) + "%", "New salary:",
                                                               FormatDollars(Money::FromWhole(c.salary))}));
        else
            EXPECT_EQ(outcome.lines, (std::vector<std::string>{"Your negotiations failed and no higher salary is allowed!"}));
    }
}

// A computer player picks its chance from the first draw and negotiates with the second. The
// screen closes without input.
TEST(SalaryNegotiation, ComputerPicksItsChanceAndTheScreenAnswersItself) {
    struct Case {
        float pick;
        int chance;
    } cases[] = {{0.95f, 20}, {0.8f, 40}, {0.5f, 60}, {0.4f, 80}};
    for (const Case& c : cases) {
        TestGame t;
        // The second draw of 0 gives x = 1, which every chance covers, so each case ends with a
        // raise.
        t.Script({c.pick, 0});  // x = 1 always succeeds
        SalaryChangeSquare(t.play);
        // Exactly two draws are consumed: one for the pick and one for the attempt.
        EXPECT_EQ(t.script.Remaining(), 0u);
        EXPECT_EQ(t.play.Player(Seat{1}).Salary, Money::FromWhole(2'000'000LL * (200 - c.chance) / 100)) << c.chance;
        // The screen's three waits add up to 6,500 ms of virtual time. No real clock is involved.
        EXPECT_EQ(t.table.virtualMs, 1500 + 1000 + 4000);
        EXPECT_EQ(t.table.lastEventScreen.caption, "Salary negotiation!");
    }
}

TEST(SalaryNegotiation, HumanSetsTheSliderOnceAndNegotiatesOnce) {
    // Seat 1 is human here, so the screen waits for its presses instead of answering itself.
    TestGame t({1, 2}, {1});
    SalaryNegotiationSession screen(t.play);
    EXPECT_EQ(screen.View().lines, (std::vector<std::string>{"60% chance to a 40% increase in salary."}));
    // The slider opens on its third button, a 60 percent chance, and OK stays disabled until an
    // attempt has been made.
    EXPECT_TRUE(screen.View().buttons[2].selected);
    EXPECT_FALSE(screen.View().buttons[SalaryNegotiationSession::kOk].enabled);
    screen.Press(0);
    EXPECT_EQ(screen.View().lines, (std::vector<std::string>{"20% chance to a 80% increase in salary."}));
    // A draw of 0.1 gives x = Round(10 + 1) = 11, which is within the 20 percent chance, so the
    // salary becomes 2,000,000 x 1.8.
    t.Script({0.1f});  // x = 11: within 20
    screen.Press(SalaryNegotiationSession::kNegotiate);
    EXPECT_EQ(t.play.Player(Seat{1}).Salary, 3'600'000_usd);
    EXPECT_EQ(screen.View().lines.front(), "You're having the salary raised!");
    screen.Press(SalaryNegotiationSession::kNegotiate);  // one attempt per visit
    // After the attempt the slider no longer moves: pressing button 1 leaves the chance at 20.
    screen.Press(1);
    EXPECT_EQ(screen.Chance(), 20);
    EXPECT_FALSE(screen.Closed());
    screen.Press(SalaryNegotiationSession::kOk);
    EXPECT_TRUE(screen.Closed());
    // The single draw was used only once, which shows that the second Negotiate press made no
    // attempt.
    EXPECT_EQ(t.script.Remaining(), 0u);
}

TEST(SalaryNegotiation, LandingOnSquare28OpensTheScreen) {
    TestGame t;
    t.play.Player(Seat{1}).Position = Square{26};
    // Two dice of 1 move the player from 26 to 28. A draw of 0.5 makes the computer pick 60
    // percent, and 0 wins the attempt.
    t.ScriptAfterMarket({Die(1), Die(1), 0.5f, 0});  // 60 percent, and the attempt succeeds
    PressThrow(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.table.lastEventName, screen_names::kSalaryChange);
    // A 60 percent chance raises the salary by 40 percent: 2,000,000 x 1.4 = 2,800,000.
    EXPECT_EQ(t.play.Player(Seat{1}).Salary, 2'800'000_usd);
}

}  // namespace
}  // namespace tycorra
