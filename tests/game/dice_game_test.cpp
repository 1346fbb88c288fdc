// The dice game "21" and the luck coin.
#include <gtest/gtest.h>

#include "event_draws.h"
#include "game/events/dice_game.h"
#include "game/events/luck_coin.h"
#include "test_game.h"

namespace tycorra::testing {
namespace {

// Die(face) is the draw r for which Int(r x 6) + 1 equals face; for face 4 it is (3 + 0.5) / 6 ≈
// 0.583, and Int(0.583 x 6) + 1 = 4.
float Die(int face) { return DrawFor(face, 1, 6); }

struct Stop {
    std::initializer_list<float> dice;
    std::initializer_list<float> payment;  // the re-rating draw of a penalty
    int total;
    long long change;
};

TEST(DiceGame, AHumanStoppingAtTheseTotals) {
    // The totals run from 16, which pays nothing, through 17 to 21 with rising prizes, to 22, a
    // loss; only the bust case scripts a draw for the stop.
    const Stop cases[] = {
        {{Die(6), Die(6), Die(4)}, {}, 16, 0},
        {{Die(6), Die(6), Die(5)}, {}, 17, 100'000},
        {{Die(6), Die(6), Die(6)}, {}, 18, 200'000},
        {{Die(5), Die(5), Die(5), Die(4)}, {}, 19, 400'000},
        {{Die(5), Die(5), Die(5), Die(5)}, {}, 20, 800'000},
        {{Die(6), Die(6), Die(6), Die(3)}, {}, 21, 2'000'000},
        {{Die(6), Die(6), Die(6), Die(4)}, {0.5f}, 22, -400'000},
    };
    for (const Stop& c : cases) {
        SCOPED_TRACE(c.total);
        // Each case builds a new game, so cash, dice and scripted draws from the previous case
        // cannot carry over.
        TestGame game({1, 2}, {1});
        DiceGameSession dice(game.play);
        game.Script(c.dice);
        // One press per scripted die, so every die is used up before Stop is pressed.
        for (std::size_t i = 0; i < c.dice.size(); ++i) dice.Press(DiceGameSession::kThrow);
        EXPECT_EQ(dice.Total(), c.total);
        EXPECT_EQ(dice.View().lines.back(), "= " + std::to_string(c.total));
        // Throw stays enabled only while the total is below 21.
        EXPECT_EQ(dice.View().buttons[DiceGameSession::kThrow].enabled, c.total < 21);
        if (c.total >= 21) {
            // An empty script means a throw would have no die to draw; the total staying the same
            // shows the press at 21 or more is refused.
            game.Script({});
            dice.Press(DiceGameSession::kThrow);  // refused: it would draw a die
            EXPECT_EQ(dice.Total(), c.total);
        }
        // The stop may take only the listed payment draw; Remaining() of 0 shows it took exactly
        // that, and nothing at all in the cases without a bust.
        ScriptedRandom& script = game.Script(c.payment);
        dice.Press(DiceGameSession::kStop);
        EXPECT_TRUE(dice.Closed());
        EXPECT_EQ(script.Remaining(), 0u);
        // For a total of 19 this is 20,000,000 + 400,000 = 20,400,000.
        EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(20'000'000 + c.change));
        // FortunesAdd compares each active player's stored Fortune with FortuneOf, so the payout
        // must have updated the fortune along with the cash.
        EXPECT_TRUE(FortunesAdd(game.play));
    }
}

TEST(DiceGame, ScaleAndPricePlan) {
    // The averages sit on or just above round values, so each case checks the scale on the side
    // where a step has taken effect: 1,000,000,001 gives 100 where 500,000,000 gives 10.
    const std::pair<double, int> scales[] = {{100'000'000.0, 1},   {500'000'000.0, 10},      {1'000'000'001.0, 100},
                                             {10'000'000'001.0, 500}, {100'000'000'001.0, 2500}};
    for (auto [average, scale] : scales) EXPECT_EQ(DiceGameScale(average), scale) << average;

    TestGame game({1, 2}, {1});
    // An average of 500,000,000 gives scale 10, so 17 pays $1,000,000, 21 pays $20,000,000 and a
    // bust costs $4,000,000, ten times the amounts in the first test.
    SetEveryonesCash(game.play, 500'000'000);
    DiceGameSession dice(game.play);
    EXPECT_EQ(dice.View().lines.at(0), "17  $1,000,000");
    EXPECT_EQ(dice.View().lines.at(4), "21  $20,000,000");
    EXPECT_EQ(dice.View().lines.at(5), "Above 21  -$4,000,000");
    // 6 + 6 + 6 + 1 = 19.
    game.Script({Die(6), Die(6), Die(6), Die(1)});
    for (int i = 0; i < 4; ++i) dice.Press(DiceGameSession::kThrow);
    auto plan = dice.PricePlan();
    // At 19 the 17 and 18 entries are marked reached and the 19 entry current; the entries after
    // it stay unmarked.
    EXPECT_EQ(plan[0].mark, PlanMark::Reached);
    EXPECT_EQ(plan[1].mark, PlanMark::Reached);
    EXPECT_EQ(plan[2].mark, PlanMark::Current);
    EXPECT_EQ(plan[3].mark, PlanMark::None);
    // Dice() has eight places, and places not yet thrown read 0.
    EXPECT_EQ(dice.Dice(), (std::array<int, 8>{6, 6, 6, 1, 0, 0, 0, 0}));
}

TEST(DiceGame, EighthAndLaterDiceShareTheLastPlace) {
    TestGame game({1, 2}, {1});
    DiceGameSession dice(game.play);
    // Seven ones, then 2 and 3: the total counts all nine dice (7 + 2 + 3 = 12), but the eighth
    // place shows only the last die, 3.
    game.Script({Die(1), Die(1), Die(1), Die(1), Die(1), Die(1), Die(1), Die(2), Die(3)});
    for (int i = 0; i < 9; ++i) dice.Press(DiceGameSession::kThrow);
    EXPECT_EQ(dice.Total(), 12);
    EXPECT_EQ(dice.Dice(), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 3}));
}

TEST(DiceGame, AComputerThrowsUpToItsLimitsAndStands) {
    struct {
        const char* name;
        std::initializer_list<float> draws;
        long long change;
    } cases[] = {
        {"stands at 17", {Die(6), Die(6), Die(5), 0.3f}, 100'000},
        {"throws at 17 and 18, stands at 19", {Die(6), Die(6), Die(5), 0.31f, Die(1), 0.61f, Die(1)}, 400'000},
        {"stands at 18", {Die(6), Die(6), Die(6), 0.6f}, 200'000},
        {"throws at 16 and loses", {Die(6), Die(6), Die(4), Die(6), 0.5f}, -400'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game;
        ScriptedRandom& script = game.Script(c.draws);
        // DiceGameSquare plays the whole game without presses; Remaining() of 0 shows it took
        // every listed draw.
        DiceGameSquare(game.play);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(game.table.lastEventName, screen_names::kDiceGame);
        EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(20'000'000 + c.change));
    }
}

TEST(DiceGame, TheComputersTimerIntervals) {
    TestGame game;
    // 6 + 6 + 4 + 2 = 18, then a draw of 0.6 to stand.
    game.Script({Die(6), Die(6), Die(4), Die(2), 0.6f});
    DiceGameSession dice(game.play);
    // Before the first throw the delay is 2400 ms, and both buttons are disabled while the
    // computer plays.
    EXPECT_EQ(dice.View().computerDelayMs, 2400);
    EXPECT_FALSE(dice.View().buttons[DiceGameSession::kThrow].enabled);
    EXPECT_FALSE(dice.View().buttons[DiceGameSession::kStop].enabled);
    const int expected[] = {500, 500, 500, 800};  // after throws from 0, 6, 12 and 16
    for (int ms : expected) {
        dice.TimerFired();
        EXPECT_EQ(dice.View().computerDelayMs, ms);
        // Each throw by the computer leaves a 31-frame animation.
        EXPECT_EQ(dice.View().animation.size(), 31u);
    }
    dice.TimerFired();  // at 18 a draw of 0.6 says stand
    EXPECT_EQ(dice.Total(), 18);
    // After standing, the screen shows Stop as the computer's answer with Stop enabled for 2500
    // ms; the next timer closes the game.
    EXPECT_EQ(dice.View().computerDelayMs, 2500);
    EXPECT_EQ(dice.View().computerAnswer, DiceGameSession::kStop);
    EXPECT_TRUE(dice.View().buttons[DiceGameSession::kStop].enabled);
    dice.TimerFired();
    EXPECT_TRUE(dice.Closed());
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(20'200'000));
}

TEST(DiceGame, ALossBeyondTheCashIsBorrowed) {
    TestGame game({1, 2}, {1});
    // Only seat 1 is cut to 100,000 cash.
    SetCash(game.play, 1, 100'000);
    DiceGameSession dice(game.play);
    game.Script({Die(6), Die(6), Die(6), Die(6), 0.61f});
    for (int i = 0; i < 4; ++i) dice.Press(DiceGameSession::kThrow);
    dice.Press(DiceGameSession::kStop);
    // The bust at 24 costs 400,000; 100,000 comes from cash and the 300,000 shortfall is borrowed.
    EXPECT_EQ(game.play.Player(Seat{1}).Loans, Money::FromWhole(300'000));
    // The 0.61 re-rating draw lowers the credit ratio from 5 to 4.
    EXPECT_EQ(game.play.Player(Seat{1}).CreditRatio, 4);
    EXPECT_TRUE(FortunesAdd(game.play));
}

TEST(DiceGame, TheCupsStepsAndItsPauseBeforeTheDieShows) {
    TestGame game({1, 2}, {1});
    DiceGameSession dice(game.play);
    game.Script({Die(6), Die(6), Die(6), Die(6)});
    // Every die is a 6, so the total before each throw is the listed total minus 6: 0, 6, 12, then
    // 18.
    for (int total : {6, 12, 18, 24}) {
        dice.Press(DiceGameSession::kThrow);
        const auto& frames = dice.View().animation;
        ASSERT_EQ(frames.size(), 31u);
        int fixed = 0;
        for (const AnimationFrame& f : frames) fixed += f.durationMs;
        // Frame 25 is the pause; the other frames always add to 16 x 16 + 468 + 116 = 840 ms.
        int pause = frames[25].durationMs;
        EXPECT_EQ(fixed - pause, 16 * 16 + 468 + 116);
        // The pause is longer once the total before the throw is above 17.
        if (total - 6 <= 17) {
            // For the first three throws the earlier total is at most 17, so the pause falls in
            // 300 to 599 ms; the fourth starts from 18 and takes 600 to 1099 ms.
            EXPECT_GE(pause, 300);
            EXPECT_LE(pause, 599);
        } else {
            EXPECT_GE(pause, 600);
            EXPECT_LE(pause, 1099);
        }
    }
}

TEST(DiceGame, WithoutTheDiceAnimationTheDieShowsAtOnce) {
    TestGame game({1, 2}, {1});
    // With the animation option off, no frames are made and the total changes at once.
    game.play.options.DiceAnimation = false;
    DiceGameSession dice(game.play);
    game.Script({Die(3)});
    dice.Press(DiceGameSession::kThrow);
    EXPECT_TRUE(dice.View().animation.empty());
    EXPECT_EQ(dice.Total(), 3);
}

// average is everyone's cash, lucky the coin drawn at the start, chosen the coin pressed, prize
// the scripted prize draw, and won and line the expected result.
struct CoinCase {
    long long average;
    int lucky;
    int chosen;
    std::initializer_list<float> prize;
    long long won;
    const char* line;
};

TEST(LuckCoin, PrizesOfTheLuckyCoin) {
    // Each prize is the drawn number times an amount that grows with the average: 20 or 29 times
    // 100,000 at 20,000,000, 119 times 200,000 at 500,000,000, 80 times 1,000,000 at
    // 2,000,000,000, and 80 times 80,000,000 at 2,000,000,000,000.
    const CoinCase cases[] = {
        {20'000'000, 2, 2, {DrawFor(20, 20, 29)}, 2'000'000, "Player 1 has won $2,000,000!!"},
        {20'000'000, 3, 3, {DrawFor(29, 20, 29)}, 2'900'000, "Player 1 has won $2,900,000!!"},
        {500'000'000, 1, 1, {DrawFor(119, 80, 119)}, 23'800'000, "Player 1 has won $23,800,000!!"},
        {2'000'000'000, 1, 1, {DrawFor(80, 80, 119)}, 80'000'000, "Player 1 has won $80,000,000!!"},
        {2'000'000'000'000, 1, 1, {DrawFor(80, 80, 119)}, 6'400'000'000, "Player 1 has won $6,400,000,000!!"},
        {20'000'000, 1, 2, {}, 0, "Player 1 didn't win anything! "},
    };
    for (const CoinCase& c : cases) {
        SCOPED_TRACE(c.line);
        TestGame game({1, 2}, {1});
        SetEveryonesCash(game.play, c.average);
        // The constructor draws the lucky coin from 1 to 3.
        game.Script({DrawFor(c.lucky, 1, 3)});
        LuckCoinSession coin(game.play);
        EXPECT_EQ(coin.LuckyCoin(), c.lucky);
        // OK stays hidden until a coin has been chosen.
        EXPECT_FALSE(coin.View().buttons[LuckCoinSession::kOk].visible);
        // A wrong coin takes no draw, so its prize list is empty.
        ScriptedRandom& script = game.Script(c.prize);
        coin.Press(c.chosen);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(coin.View().lines.at(1), c.line);
        // A win adds one frame: 18 instead of 17.
        EXPECT_EQ(coin.View().animation.size(), c.won > 0 ? 18u : 17u);
        EXPECT_TRUE(coin.View().buttons[static_cast<std::size_t>(c.chosen)].selected);
        EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(c.average + c.won));
        coin.Press(c.chosen == 1 ? 2 : 1);  // the coins are locked once one is chosen
        EXPECT_EQ(coin.Chosen(), c.chosen);
        coin.Press(LuckCoinSession::kOk);
        EXPECT_TRUE(coin.Closed());
    }
}

TEST(LuckCoin, TheComputerPicksAtRandom) {
    TestGame game;
    // The draws are the lucky coin 3, the computer's pick 3, and a prize of 25 x 100,000 =
    // 2,500,000.
    game.Script({DrawFor(3, 1, 3), DrawFor(3, 1, 3), DrawFor(25, 20, 29)});
    LuckCoinSession coin(game.play);
    // The computer waits 1500 ms before picking, with the coins disabled, then 3000 ms before
    // closing.
    EXPECT_EQ(coin.View().computerDelayMs, 1500);
    EXPECT_FALSE(coin.View().buttons[1].enabled);
    coin.TimerFired();
    EXPECT_EQ(coin.Chosen(), 3);
    EXPECT_EQ(coin.Prize(), Money::FromWhole(2'500'000));
    EXPECT_EQ(coin.View().computerDelayMs, 3000);
    coin.TimerFired();
    EXPECT_TRUE(coin.Closed());
}

}  // namespace
}  // namespace tycorra::testing
