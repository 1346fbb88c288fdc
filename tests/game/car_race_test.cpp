/*
 * Checks the car race: the pure DriveRace simulation fed by a RandomSource, the ComputerBet sizing
 * rule, and the CarRaceSession screen. The session is driven through Enter for stakes, Press for
 * car choices and the Drive and OK buttons, and TimerFired for computer turns. Each test then
 * reads View, Rows and Result, along with the players' cash. Because the session draws from the
 * game's random stream, the tests predict the winner by running DriveRace on a copy of that stream
 * before the race starts.
 */
#include <gtest/gtest.h>

#include "event_draws.h"
#include "game/events/car_race.h"
#include "test_game.h"

namespace tycorra::testing {
namespace {

// A source that returns 0 on every draw makes the race fully predictable.
class ZeroRandom final : public RandomSource {
public:
    float Draw() override { return 0.0f; }
};

TEST(CarRace, FirstTickAndWinnerOfARaceOfZeroDraws) {
    // Every draw 0: blue moves first, the others in seat order, and blue takes every jump of 2 pixels.
    ZeroRandom zero;
    Race race = DriveRace(zero);
    ASSERT_FALSE(race.ticks.empty());
    // The cars start at x 625 and move towards smaller x; with all draws 0 only car 1 moves on the
    // first tick.
    EXPECT_EQ(race.ticks.front(), (std::array<int, 3>{623, 625, 625}));
    EXPECT_EQ(race.winner, 1);
}

TEST(CarRace, ARaceEndsTheTickOneCarCrossesTheFinish) {
    // The same invariants are checked for twenty different seeds.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandom rnd(seed);
        Race race = DriveRace(rnd);
        ASSERT_GE(race.winner, 1);
        ASSERT_LE(race.winner, 3);
        const auto& last = race.ticks.back();
        for (int car = 1; car <= 3; ++car) {
            // A car has crossed once its x falls below kRaceFinishX, and only the winner may have
            // done so on the last tick.
            bool crossed = last[static_cast<std::size_t>(car - 1)] < kRaceFinishX;
            EXPECT_EQ(crossed, car == race.winner) << "seed " << seed;
        }
        // No car crosses on any earlier tick, so the race stops on the first crossing.
        for (std::size_t t = 0; t + 1 < race.ticks.size(); ++t)
            for (int x : race.ticks[t]) EXPECT_GE(x, kRaceFinishX);
        EXPECT_GT(race.ticks.size(), 50u);
        EXPECT_LT(race.ticks.size(), 200u);
    }
}

TEST(CarRace, ComputerBets) {
    struct {
        long long cash;
        float share;
        long long bet;
    } cases[] = {
        {8'000'000, 0.0f, 400'000},      // 1,000,000 x 0.05 x 8
        {8'000'000, 0.5f, 1'440'000},    // share 0.18
        {8'000'000, 0.99f, 1'200'000},   // 2,400,000 is above a quarter of the cash: halved
        {200'000, 0.5f, 0},              // too poor to bet
        {200'001, 0.0f, 10'000},         // 100,000 x 0.05 x 2
        {9'000'000'000, 0.99f, 675'000'000},  // halved twice to stay below 1,000,000,000
    };
    // The bet is a share of the leading digit's place value times that digit, halved while it is
    // above a quarter of the cash, as the row comments trace.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        EXPECT_EQ(ComputerBet(Money::FromWhole(c.cash), c.share), Money::FromWhole(c.bet));
    }
    // Cents in the cash do not change the leading digit's place.
    EXPECT_EQ(ComputerBet(Money::FromDouble(8'000'000.25), 0.0f), Money::FromWhole(400'000));
}

struct HumanRace : ::testing::Test {
    HumanRace() : game({1, 2}, {1}) {
        SetCash(game.play, 2, 100'000);  // the computer cannot bet, so the race opens without draws
    }
    int Winner() {
        // Winner drives a race on a copy, so the game's own stream is left untouched; the
        // prediction holds only if the session then draws the same values from game.seeded.
        SeededRandom probe = game.seeded;
        return DriveRace(probe).winner;
    }
    TestGame game;
};

TEST_F(HumanRace, AWinningBetPaysFourTimesTheStake) {
    CarRaceSession race(game.play);
    EXPECT_EQ(race.View().lines.at(0), "On which car does Player 1 bet?");
    // The upper limit of the range is seat 1's cash of 20,000,000.
    EXPECT_EQ(race.View().fields.at(0).label, "How much money do you bet (0 - $20,000,000)?");
    // Seat 2 is the computer that cannot bet, so its field shows "-" and is disabled.
    EXPECT_EQ(race.View().fields.at(1).text, "-");
    EXPECT_FALSE(race.View().fields.at(1).enabled);
    // std::nullopt means the stake was accepted.
    EXPECT_EQ(race.Enter(0, "1,000,000"), std::nullopt);
    int winner = Winner();
    race.Press(CarRaceSession::CarButton(0, winner));
    EXPECT_TRUE(race.View().buttons[static_cast<std::size_t>(CarRaceSession::CarButton(0, winner))].selected);
    race.Press(CarRaceSession::kDrive);
    EXPECT_EQ(race.Result().winner, winner);
    EXPECT_EQ(race.View().caption, std::string("The race was won\nby the ") + kCarColours[winner - 1] + " car!");
    EXPECT_EQ(race.View().lines.at(2), "Player 1 won \n$4,000,000");
    EXPECT_EQ(race.View().lines.at(3), "");
    EXPECT_EQ(race.View().animation.size(), race.Result().ticks.size());
    // The cash is 20M - 1M stake + 4M payout = 23M.
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(23'000'000));
    // The payout must keep every fortune equal to the sum of its parts.
    EXPECT_TRUE(FortunesAdd(game.play));
    EXPECT_FALSE(race.Closed());
    race.Press(CarRaceSession::kOk);
    EXPECT_TRUE(race.Closed());
}

TEST_F(HumanRace, ALosingBetCostsTheStake) {
    CarRaceSession race(game.play);
    race.Enter(0, "2500000");
    // Winner() % 3 + 1 is always another car: 3 becomes 1 and 1 becomes 2.
    race.Press(CarRaceSession::CarButton(0, Winner() % 3 + 1));
    race.Press(CarRaceSession::kDrive);
    EXPECT_EQ(race.View().lines.at(2), "Player 1 lost \n$2,500,000");
    // 20M - 2.5M = 17.5M, taken from cash with no loan.
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(17'500'000));
    EXPECT_EQ(game.play.Player(Seat{1}).Loans, Money());
}

TEST_F(HumanRace, PickingTheWinnerWithoutAStake) {
    CarRaceSession race(game.play);
    race.Press(CarRaceSession::CarButton(0, Winner()));
    race.Press(CarRaceSession::kDrive);
    EXPECT_EQ(race.View().lines.at(2), "Player 1 didn't bet anything!");
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(20'000'000));
}

TEST_F(HumanRace, StakesTheCashDoesNotCoverAreRefused) {
    CarRaceSession race(game.play);
    ASSERT_EQ(race.Enter(0, "1000"), std::nullopt);
    // An amount above the cash, one too large to parse and a non-number all get the same refusal
    // and keep the earlier stake of 1,000.
    for (const char* typed : {"20,000,001", "99999999999999999999999999", "12x"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(race.Enter(0, typed), "Player 1 doesn't have that money to bet.");
        EXPECT_EQ(game.table.lastMessage, "Player 1 doesn't have that money to bet.");
        EXPECT_EQ(race.Rows()[0].bet, Money::FromWhole(1000));
    }
    // A stake equal to the whole cash is allowed and is shown with thousands separators.
    EXPECT_EQ(race.Enter(0, "20,000,000"), std::nullopt);
    EXPECT_EQ(race.View().fields.at(0).text, "20,000,000");
}

TEST_F(HumanRace, AStakeWithoutACarBlocksTheStart) {
    CarRaceSession race(game.play);
    race.Enter(0, "500");
    game.Script({});  // nothing may be drawn: the race does not start
    race.Press(CarRaceSession::kDrive);
    EXPECT_EQ(game.table.lastMessage, "Player 1 hasn't chosen any car to win.");
    // The session stays in the betting state: Drive is still offered and OK is not.
    EXPECT_TRUE(race.View().buttons[CarRaceSession::kDrive].visible);
    EXPECT_FALSE(race.View().buttons[CarRaceSession::kOk].visible);
}

TEST_F(HumanRace, APlayerWithoutCashCannotBet) {
    SetCash(game.play, 1, 0);
    CarRaceSession race(game.play);
    EXPECT_EQ(race.View().fields.at(0).label, "You have no money to bet!");
    EXPECT_FALSE(race.View().fields.at(0).enabled);
    // With no cash the car buttons are ignored, so the chosen car stays 0.
    race.Press(CarRaceSession::CarButton(0, 1));
    EXPECT_EQ(race.Rows()[0].car, 0);
    EXPECT_EQ(race.Enter(0, "0"), std::nullopt);
}

TEST(CarRace, ComputerPlayersBetAtOnceAndTheTimerRunsTheRace) {
    TestGame game({1, 2});
    SetCash(game.play, 1, 8'000'000);
    SetCash(game.play, 2, 150'000);
    // Seat 1 bets 8,000,000's leading-digit share at draw 0, which is 1,000,000 x 0.05 x 8 =
    // 400,000.
    game.Script({DrawFor(2, 1, 3), 0.0f});  // seat 1 bets $400,000 on green; seat 2 is too poor
    CarRaceSession race(game.play);
    EXPECT_EQ(race.Rows()[0].car, 2);
    EXPECT_EQ(race.Rows()[0].bet, Money::FromWhole(400'000));
    EXPECT_EQ(race.View().fields.at(0).text, "400,000");
    EXPECT_TRUE(race.View().buttons[CarRaceSession::kDrive].visible);
    EXPECT_EQ(race.View().computerDelayMs, 1500);

    // From here the race draws from the seeded stream, so the probe below predicts its winner.
    game.rnd.target = &game.seeded;
    SeededRandom probe = game.seeded;
    bool green = DriveRace(probe).winner == 2;
    race.TimerFired();
    // The delay grows from 1,500 to 2,000 ms once the first timer has run the race, and the second
    // timer closes the session.
    EXPECT_EQ(race.View().computerDelayMs, 2000);
    race.TimerFired();
    EXPECT_TRUE(race.Closed());
    // A win pays 8M - 400,000 + 1.6M = 9.2M, and a loss leaves 7.6M.
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(green ? 9'200'000 : 7'600'000));
    EXPECT_EQ(game.play.Player(Seat{2}).Cash, Money::FromWhole(150'000));
    EXPECT_TRUE(FortunesAdd(game.play));
}

TEST(CarRace, WithNoBetsAndNoHumansOnlyOkShowsButTheTimerStillDrives) {
    TestGame game({1, 2, 3});
    SetEveryonesCash(game.play, 100'000);
    CarRaceSession race(game.play);
    // With nothing staked and no human to press Drive, only OK is offered, yet the timer still
    // starts the race.
    EXPECT_FALSE(race.View().buttons[CarRaceSession::kDrive].visible);
    EXPECT_TRUE(race.View().buttons[CarRaceSession::kOk].visible);
    race.TimerFired();
    EXPECT_NE(race.Result().winner, 0);
    EXPECT_EQ(race.View().lines.at(3), "");  // nobody bet, nobody picked: no result lines
}

}  // namespace
}  // namespace tycorra::testing
