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
    const char* form;
};

const SquareCase kSquares[] = {
    {1, "frmBorgm\xC3\xA4stare"}, {5, "frmBaccarat"},  {9, "frmChanskort"}, {10, "frmJail"},
    {16, "frmChanskort"},        {17, "frmEl"},        {23, "frmR\xC3\xA5nad"}, {24, "frmSemester"},
    {33, "frmHurra"},            {34, "frmChanskort"}, {39, "frmBilrace"},   {40, "frmVatten"},
};

TEST(LandingEvents, EachEventSquareOpensItsScreen) {
    for (bool human : {false, true}) {
        for (const SquareCase& c : kSquares) {
            SCOPED_TRACE(std::to_string(c.square) + (human ? " human" : " computer"));
            TestGame game = human ? TestGame({1, 2, 3}, {1, 3}) : TestGame({1, 2, 3});
            game.play.Player(Seat{1}).Position = ToSquare(static_cast<std::int16_t>(c.square));
            game.play.Player(Seat{1}).BuildingCount = 5;
            int shown = game.table.eventScreensShown;
            LandingDispatch(game.play);
            EXPECT_EQ(game.table.eventScreensShown, shown + 1);
            EXPECT_EQ(game.table.lastEventForm, c.form);
            EXPECT_EQ(game.play.Player(Seat{1}).Position, c.square);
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
