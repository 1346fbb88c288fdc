#include "game/finance/bonds.h"

#include <gtest/gtest.h>

#include "game/core/random.h"

#include "game/finance/business_checks.h"
#include "game/board/landing.h"
#include "property_fixture.h"

namespace tycorra::testing {
namespace {

// The record keeps how many series of each loan every seat holds beside the owners themselves: the two must
// agree after any run of changes, or the computer players would miss their own bonds.
TEST(Bonds, SeriesHeldFollowTheOwners) {
    BondsRecord bonds;
    SeededRandom draws(3);
    for (int change = 0; change < 5000; ++change) {
        const BondLoan loan = ToBondLoan(DrawRange(draws, 0, 2));
        bonds.SetOwner(loan, DrawRange(draws, 0, kBondSerials - 1), ToSeat(DrawRange(draws, 0, kSeats)));
    }
    for (BondLoan loan : {ToBondLoan(0), ToBondLoan(1), ToBondLoan(2), ToBondLoan(99)})
        for (int n = 0; n <= kSeats; ++n) {
            int held = 0;
            for (int serial = 0; serial < kBondSerials; ++serial) held += bonds.Owner(loan, serial) == ToSeat(n);
            EXPECT_EQ(bonds.SeriesHeld(loan, ToSeat(n)), held) << static_cast<int>(loan) << " " << n;
        }
    EXPECT_THROW(bonds.SetOwner(ToBondLoan(0), 0, static_cast<Seat>(kSeats + 1)), std::logic_error);
}

TEST(Bonds, BuyingWholeSeries) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    PlayerRecord& p = play.Player(Seat{1});
    SetCash(play, 1, 3'000'000_usd);
    const Money fortune = p.Fortune;
    // More than the cash covers: refused, nothing bought.
    EXPECT_EQ(BuyBondSeries(play, Seat{1}, BondLoan{7}, {1, 2, 3, 4}).RefusalText(), "You can't afford that many bonds!");
    EXPECT_EQ(SeriesHeld(play.state, Seat{1}), 0);
    // Exactly what the cash covers leaves no cash.
    ASSERT_TRUE(BuyBondSeries(play, Seat{1}, BondLoan{7}, {1, 2, 3}).Accepted());
    EXPECT_EQ(p.Cash, Money());
    EXPECT_EQ(p.BondSeries, Quantity::Whole(3));
    EXPECT_EQ(p.Fortune, fortune);
    EXPECT_EQ(play.state.bonds.Owner(BondLoan{7}, 2), Seat{1});
    // A series already sold, or outside the loan, cannot be bought; nothing chosen does nothing.
    SetCash(play, 2, 5'000'000_usd);
    EXPECT_EQ(BuyBondSeries(play, Seat{2}, BondLoan{7}, {4}).RefusalText(), kNotYourTurn);
    play.Game().CurrentPlayer = Seat{2};
    EXPECT_TRUE(BuyBondSeries(play, Seat{2}, BondLoan{7}, {3, 4}).Refused());
    EXPECT_TRUE(BuyBondSeries(play, Seat{2}, BondLoan{7}, {1000}).Refused());
    EXPECT_TRUE(BuyBondSeries(play, Seat{2}, BondLoan{100}, {4}).Refused());
    EXPECT_TRUE(BuyBondSeries(play, Seat{2}, BondLoan{7}, {}).Accepted());
    EXPECT_EQ(play.state.bonds.Owner(BondLoan{7}, 4), kNoSeat);
    EXPECT_EQ(play.Player(Seat{2}).Cash, 5'000'000_usd);
}

TEST(Bonds, SellingReturnsFaceValue) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    SetCash(play, 1, 5'000'000_usd);
    ASSERT_TRUE(BuyBondSeries(play, Seat{1}, BondLoan{0}, {10, 11, 12}).Accepted());
    SetCash(play, 2, 1'000'000_usd);
    play.Game().CurrentPlayer = Seat{2};
    ASSERT_TRUE(BuyBondSeries(play, Seat{2}, BondLoan{0}, {13}).Accepted());
    play.Game().CurrentPlayer = Seat{1};
    // Only the seller's own series among the chosen ones are sold.
    ASSERT_TRUE(SellBondSeries(play, Seat{1}, BondLoan{0}, {10, 12, 13}).Accepted());
    EXPECT_EQ(play.Player(Seat{1}).Cash, 4'000'000_usd);
    EXPECT_EQ(play.Player(Seat{1}).BondSeries, Quantity::Whole(1));
    EXPECT_EQ(play.state.bonds.Owner(BondLoan{0}, 13), Seat{2});
    EXPECT_EQ(SeriesHeld(play.state, Seat{1}), 1);
}

TEST(Bonds, ChoosingMoreWrapsAndSkipsOwnedSeries) {
    TestGame game;
    State& s = game.play.state;
    for (int series : {995, 996, 2}) s.bonds.SetOwner(BondLoan{3}, series, Seat{2});
    std::vector<bool> chosen;
    EXPECT_EQ(ChooseSeries(s, BondLoan{3}, chosen, 990, 10, true, kNoSeat), 10);
    std::vector<int> picked;
    for (int i = 0; i < kBondSerials; ++i)
        if (chosen[static_cast<std::size_t>(i)]) picked.push_back(i);
    // From 990 to 999 without the two owned series, then on from 1000 after the wrap.
    EXPECT_EQ(picked, (std::vector<int>{0, 1, 990, 991, 992, 993, 994, 997, 998, 999}));
    // The sell tab walks only the seller's own series; a walk stops back at its start.
    std::vector<bool> own;
    EXPECT_EQ(ChooseSeries(s, BondLoan{3}, own, 500, 100, true, Seat{2}), 3);
    EXPECT_EQ(ChooseSeries(s, BondLoan{3}, own, 0, 10, false, Seat{2}), 3);
}

// Seat 1 holds series 1234 in every loan; seat 2 holds series 1500 of loan 0, drawn twice.
TEST(Bonds, DrawingWinsCountEveryLoanAndRepeatedNumbers) {
    TestGame game({1, 2, 3});
    game.table.keepScreens = true;
    Play& play = game.play;
    for (int loan = 0; loan < kBondIssues; ++loan) play.state.bonds.SetOwner(ToBondLoan(loan), 234, Seat{1});
    play.Player(Seat{1}).BondSeries = Quantity::Whole(100);
    play.state.bonds.SetOwner(BondLoan{0}, 500, Seat{2});
    play.Player(Seat{2}).BondSeries = Quantity::Whole(1);
    RecomputeFortune(play);
    const Money cash1 = play.Player(Seat{1}).Cash, cash2 = play.Player(Seat{2}).Cash, cash3 = play.Player(Seat{3}).Cash;
    game.Script({DrawFor(1234), DrawFor(1500), DrawFor(1999), DrawFor(1000), DrawFor(1500), DrawFor(1001),
                 DrawFor(1002), DrawFor(1003), DrawFor(1004), DrawFor(1005)});
    play.Game().CurrentPlayer = Seat{3};
    play.Player(Seat{3}).Status = PlayerStatus::Human;
    play.Player(Seat{3}).Position = Square{45};
    LandingDispatch(play);
    EXPECT_EQ(game.script.Remaining(), 0u);
    ASSERT_EQ(game.table.screensShown.size(), 1u);
    const EventScreen& s = game.table.screensShown.front();
    EXPECT_EQ(s.name, screen_names::kBondDrawing);
    EXPECT_EQ(s.caption, "Bond drawing!");
    // Each place rolls for 20 ticks, with the drawing sound on its first; the last tick shows the number.
    ASSERT_EQ(s.animation.size(), 200u);
    std::vector<int> standing;
    for (std::size_t i = 19; i < s.animation.size(); i += 20) standing.push_back(s.animation[i].values[1]);
    EXPECT_EQ(standing, (std::vector<int>{1234, 1500, 1999, 1000, 1500, 1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(s.animation[0].durationMs, 500);
    EXPECT_EQ(s.animation[20].durationMs, 150);
    EXPECT_EQ(s.animation[20].sound, Sound::BondDrawing);
    EXPECT_EQ(s.animation[19].durationMs, 19 * 5);
    EXPECT_EQ(s.computerDelayMs, 0);  // seat 3's own screen would wait for a human; here a computer's
    EXPECT_EQ(s.lines, (std::vector<std::string>{
                           "Drawings apply to all bond loans. There are 1,000 prizes of $10,000,000 each!", "Winners",
                           "Player 1\t$1,000,000,000", "Player 2\t$20,000,000", "Player 3\tYou didn't win!"}));
    EXPECT_EQ(play.Player(Seat{1}).Cash, cash1 + 1'000'000'000_usd);
    EXPECT_EQ(play.Player(Seat{2}).Cash, cash2 + 20'000'000_usd);
    EXPECT_EQ(play.Player(Seat{3}).Cash, cash3);
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(play.Player(ToSeat(seat)).Fortune, FortuneOf(play.Player(ToSeat(seat))));
}

TEST(Bonds, NobodyHoldsADrawnSeries) {
    TestGame game;
    std::array<int, kDrawnNumbers> numbers{};
    numbers.fill(1777);
    game.play.state.bonds.SetOwner(BondLoan{5}, 778, Seat{1});
    auto wins = CountBondWins(game.play.state, numbers);
    EXPECT_EQ(wins, (std::array<int, kSeats + 1>{}));
    EXPECT_EQ(BondWinText(0), "You didn't win!");
}

TEST(Bonds, SellTabListsTheLoansHeld) {
    TestGame game;
    State& s = game.play.state;
    s.bonds.SetOwner(BondLoan{99}, 0, Seat{1});
    s.bonds.SetOwner(BondLoan{99}, 999, Seat{1});
    s.bonds.SetOwner(BondLoan{3}, 5, Seat{1});
    s.bonds.SetOwner(BondLoan{3}, 6, Seat{2});
    EXPECT_EQ(LoansHeld(s, Seat{1}), (std::vector<BondLoan>{BondLoan{3}, BondLoan{99}}));
    EXPECT_EQ(SeriesHeldInLoan(s, Seat{1}, BondLoan{99}), 2);
    EXPECT_TRUE(LoansHeld(s, Seat{3}).empty());
}

}  // namespace
}  // namespace tycorra::testing
