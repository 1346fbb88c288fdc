// Every event square opens its screen when a token stops on it, for computer players and for humans
// answered headless, and leaves the fortunes in step.
#include <gtest/gtest.h>

#include "game/board/landing.h"
#include "event_draws.h"
#include "game/events/court.h"
#include "game/events/luck_coin.h"
#include "test_game.h"

namespace tycorra::testing {
namespace {

struct SquareCase {
    int square;
    const char* screen;
};

const SquareCase kSquares[] = {
    {1, screen_names::kMayor},       {5, screen_names::kDiceGame},         {9, screen_names::kChanceCard},
    {10, screen_names::kCourt},      {16, screen_names::kChanceCard},      {17, screen_names::kElectricityBill},
    {23, screen_names::kRobbery},    {24, screen_names::kVacation},        {33, screen_names::kLuckCoin},
    {34, screen_names::kChanceCard}, {39, screen_names::kCarRace},         {40, screen_names::kWaterBill},
};

TEST(LandingEvents, EachEventSquareOpensItsScreen) {
    for (bool human : {false, true}) {
        for (const SquareCase& c : kSquares) {
            SCOPED_TRACE(std::to_string(c.square) + (human ? " human" : " computer"));
            TestGame game = human ? TestGame({1, 2, 3}, {1, 3}) : TestGame({1, 2, 3});
            game.play.Player(Seat{1}).Position = ToSquare(c.square);
            game.play.Player(Seat{1}).BuildingCount = 5;
            int shown = game.table.eventScreensShown;
            LandingDispatch(game.play);
            EXPECT_EQ(game.table.eventScreensShown, shown + 1);
            EXPECT_EQ(game.table.lastEventName, c.screen);
            EXPECT_EQ(game.play.Player(Seat{1}).Position, ToSquare(c.square));
            EXPECT_TRUE(FortunesAdd(game.play));
        }
    }
}

TEST(LandingEvents, HeadlessScreensTakeTheComputersTime) {
    TestGame game;
    auto start = game.table.virtualMs;
    game.Script({DrawFor(1, 1, 6), 0.5f, DrawFor(2, 2, 5), 0.5f});
    CourtSquare(game.play);
    EXPECT_EQ(game.table.virtualMs - start, 3000 + 4000);

    start = game.table.virtualMs;
    game.Script({DrawFor(1, 1, 3), DrawFor(2, 1, 3)});  // the computer picks a wrong coin
    LuckCoinSquare(game.play);
    EXPECT_EQ(game.table.virtualMs - start, 1500 + 1700 + 3000);  // the spin slows from 180 to 20 ms a step
}

}  // namespace
}  // namespace tycorra::testing
