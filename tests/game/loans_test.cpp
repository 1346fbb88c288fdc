/*
 * Checks the loan rules of a player record: the limit set by credit rating and fortune, borrowing
 * within the space left under it, paying loans back, reading a typed amount, the amortize prefill,
 * the interest cost and the conditions table. Each case builds a TestGame, writes cash, loans,
 * fortune or rating straight into seat 1's record and calls one loans function, then reads the
 * record back. Refused calls are checked to leave cash and loans as they were.
 */
#include "game/finance/loans.h"

#include <gtest/gtest.h>

#include <variant>

#include "property_fixture.h"

namespace tycorra::testing {
namespace {

// The limit is the fortune times a percentage that climbs five points per rating step: rating 0
// gives 30% of 10,000,000 = 3,000,000, rating 10 gives 80% = 8,000,000. The rating's name is
// printed beside any mismatch.
TEST(Loans, LimitPerCreditRating) {
    const std::int64_t limits[11] = {3'000'000, 3'500'000, 4'000'000, 4'500'000, 5'000'000, 5'500'000,
                                     6'000'000, 6'500'000, 7'000'000, 7'500'000, 8'000'000};
    TestGame game;
    PlayerRecord& p = game.play.Player(Seat{1});
    p.Fortune = 10'000'000_usd;
    for (int rating = 0; rating <= 10; ++rating) {
        p.CreditRatio = static_cast<std::int16_t>(rating);
        EXPECT_EQ(MaxLoan(game.play.state, Seat{1}), Money::FromWhole(limits[rating]))
            << game.play.state.tables.Ratings[static_cast<std::size_t>(rating)];
    }
    // Whole dollars, halves to even; a negative fortune gives a negative limit.
    p.CreditRatio = 5;
    p.Fortune = Money::FromRaw(10'000'010'000);  // 1,000,001 x 0.55 = 550,000.55
    EXPECT_EQ(MaxLoan(game.play.state, Seat{1}), 550'001_usd);
    p.Fortune = -1'000'000_usd;
    // The percentage applies to a negative fortune as it stands: -1,000,000 x 55% = -550,000, with
    // no floor at zero.
    EXPECT_EQ(MaxLoan(game.play.state, Seat{1}), -550'000_usd);
}

TEST(Loans, BorrowUpToTheRemainingSpace) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    PlayerRecord& p = play.Player(Seat{1});
    p.Cash = 8'000'000_usd;
    p.SitesValue = 3'000'000_usd;
    p.Loans = 1'000'000_usd;
    // These fields give a fortune of 8,000,000 + 3,000,000 - 1,000,000 = 10,000,000; at rating 5
    // the limit is 5,500,000, and less the 1,000,000 owed that leaves 4,500,000.
    RecomputeFortune(play);
    ASSERT_EQ(p.Fortune, 10'000'000_usd);
    EXPECT_EQ(RemainingLoanSpace(play.state, Seat{1}), 4'500'000_usd);
    auto refusal = Borrow(play, Seat{1}, 4'500'001_usd);
    ASSERT_TRUE(refusal.Refused());
    EXPECT_EQ(refusal.RefusalText(), "\nPlayer 1 may maximum have a loan of $4,500,000");
    EXPECT_EQ(p.Cash, 8'000'000_usd);
    // Borrowing adds the same amount to cash and to loans, so fortune and rating stay put; the
    // request one dollar over was refused with cash untouched.
    ASSERT_TRUE(Borrow(play, Seat{1}, 4'500'000_usd).Accepted());
    EXPECT_EQ(p.Cash, 12'500'000_usd);
    EXPECT_EQ(p.Loans, 5'500'000_usd);
    EXPECT_EQ(p.Fortune, 10'000'000_usd);
    EXPECT_EQ(p.CreditRatio, 5);
    // Over the limit (after automatic loans, say): every positive request is refused.
    p.Loans = 7'000'000_usd;
    // The space left can go negative, 5,500,000 - 7,000,000 = -1,500,000, and the refusal text
    // shows it signed.
    EXPECT_EQ(RemainingLoanSpace(play.state, Seat{1}), -1'500'000_usd);
    EXPECT_EQ(Borrow(play, Seat{1}, 1_usd).RefusalText(), "\nPlayer 1 may maximum have a loan of -$1,500,000");
}

TEST(Loans, Amortize) {
    struct Case {
        std::int64_t cash, loans, amount;
        const char* refusal;
    } cases[] = {
        {5'000'000, 3'000'000, 3'000'001, "\nYou can't amortize more than you have in loans."},
        {2'000'000, 3'000'000, 2'000'001, "\nYou don't have enough cash to amortize that much."},
        {5'000'000, 3'000'000, 3'000'000, nullptr},
        {2'000'000, 3'000'000, 2'000'000, nullptr},
    };
    // A fresh game per case, so no case sees another's cash or loans; the amounts go one over
    // loans, one over cash, then exactly each.
    for (const auto& c : cases) {
        TestGame game({1, 2}, {1});
        PlayerRecord& p = game.play.Player(Seat{1});
        p.Cash = Money::FromWhole(c.cash);
        p.Loans = Money::FromWhole(c.loans);
        p.AccruedLoanInterest = 12'345_usd;
        auto refusal = Amortize(game.play, Seat{1}, Money::FromWhole(c.amount));
        if (c.refusal) {
            ASSERT_TRUE(refusal.Refused());
            EXPECT_EQ(refusal.RefusalText(), c.refusal);
            EXPECT_EQ(p.Loans, Money::FromWhole(c.loans));
            EXPECT_EQ(p.Cash, Money::FromWhole(c.cash));
        } else {
            EXPECT_TRUE(refusal.Accepted());
            EXPECT_EQ(p.Loans, Money::FromWhole(c.loans - c.amount));
            EXPECT_EQ(p.Cash, Money::FromWhole(c.cash - c.amount));
        }
        EXPECT_EQ(p.AccruedLoanInterest, 12'345_usd);  // settled at the bank pass, not here
    }
}

TEST(Loans, ReadingTheAmountBox) {
    EXPECT_EQ(std::get<Money>(ReadBankAmount("4,500,000")), 4'500'000_usd);
    EXPECT_EQ(std::get<Money>(ReadBankAmount("\xC2\xA0"
                                             "12,345")),
              12'345_usd);
    EXPECT_EQ(std::get<Money>(ReadBankAmount("")), Money());
    // Nineteen nines do not fit the money type: the game's own message, never an overflow.
    EXPECT_EQ(std::get<std::string>(ReadBankAmount("9,999,999,999,999,999,999")),
              "You have entered too large an amount!\nPlease enter a smaller amount.");
    // 922,337,203,685,477 is the largest whole dollar amount a 64-bit count of ten-thousandths
    // holds, so it still reads as money.
    EXPECT_EQ(std::get<Money>(ReadBankAmount("922,337,203,685,477")), 922'337'203'685'477_usd);
}

TEST(Loans, AmortizePrefillAndInterestShown) {
    struct Case {
        std::int64_t cash, loans, prefill;
    } cases[] = {{5'000, 3'000, 3'000}, {2'000, 3'000, 2'000}, {0, 3'000, 0}, {0, 0, 0}, {5'000, 0, 0}};
    TestGame game;
    PlayerRecord& p = game.play.Player(Seat{1});
    // The prefill is the smaller of cash and loans, so it is 0 whenever either is 0.
    for (const auto& c : cases) {
        p.Cash = Money::FromWhole(c.cash);
        p.Loans = Money::FromWhole(c.loans);
        EXPECT_EQ(AmortizePrefill(game.play.state, Seat{1}), Money::FromWhole(c.prefill)) << c.cash << " " << c.loans;
    }
    // Only the rate at the current RateIndex is set, so the cost must read that entry.
    game.play.state.economy.LoanInterest[static_cast<std::size_t>(game.play.state.economy.RateIndex)] = 5.0f;
    p.Loans = 1'234'567_usd;
    EXPECT_EQ(LoanInterestCost(game.play.state, Seat{1}), 61'728_usd);  // 61,728.35
}

TEST(Loans, ConditionsTable) {
    TestGame game;
    // One row per rating, best first, with the percentage MaxLoan uses: 80 for AAA+, 55 for BB at
    // rating 5, 30 for C-.
    auto rows = LoanConditionRows(game.play.state);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front(), (std::pair<std::string, int>{"AAA+", 80}));
    EXPECT_EQ(rows[5], (std::pair<std::string, int>{"BB", 55}));
    EXPECT_EQ(rows.back(), (std::pair<std::string, int>{"C-", 30}));
}

}  // namespace
}  // namespace tycorra::testing
