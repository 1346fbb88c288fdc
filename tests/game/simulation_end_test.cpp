#include <gtest/gtest.h>

#include "game/finance/fortune.h"
#include "game/core/invariants.h"
#include "sim/simulation.h"

namespace tycorra {
namespace {

SimOptions TwoComputers() {
    SimOptions options;
    options.seats = {1, 2};
    options.seed = 4;
    options.dataFolder = TYCORRA_DATA_DIR;
    return options;
}

// A run stops at the end of the game, with its checks still holding: the check that closes seat 1's
// business phase finds seat 2 bankrupt before anybody throws.
TEST(Simulation, StopsWhenTheGameHasEnded) {
    SimOptions options = TwoComputers();
    options.maxTurns = 50;
    options.check = true;
    SimGame game(options);
    ASSERT_FALSE(SetUpGame(game.play, options));
    game.play.Player(Seat{2}).Loans = 900'000'000_usd;
    RecomputeFortune(game.play);
    GameResult result = PlayGame(game, options);
    EXPECT_EQ(result.ending, Ending::LastPlayerStanding) << result.problem;
    EXPECT_EQ(result.throws, 0);
    EXPECT_EQ(result.winner, Seat{1});
    EXPECT_EQ(game.table.lastEnding, GameEnding::LastPlayerStanding);
}

TEST(Simulation, ChecksCatchOwnershipThatDisagrees) {
    SimOptions options = TwoComputers();
    SimGame game(options);
    ASSERT_FALSE(SetUpGame(game.play, options));
    BeforeThrow before = Capture(game.play);
    before.historyLength[1] -= 1;  // as if seat 1 had just thrown
    ASSERT_FALSE(CheckInvariants(game.play, before));

    game.play.state.bonds.SetOwner(BondLoan{99}, 999, Seat{2});
    EXPECT_EQ(*CheckInvariants(game.play, before), "Player.BondSeries[2] 0 differs from the 1 series of Bonds.Owner");
    game.play.Player(Seat{2}).BondSeries = Quantity::Whole(1);
    game.play.Company(CompanyId{28}).Owner = Seat{1};
    EXPECT_EQ(*CheckInvariants(game.play, before),
              "Player.SitesOwned[1] 0 differs from the 1 companies whose Company.Owner it is");
    game.play.Player(Seat{1}).SitesOwned = 1;
    game.play.state.holdings.Shares(Seat{2}, CompanyId{3}) = -1_shares;
    EXPECT_EQ(*CheckInvariants(game.play, before), "Holdings.Shares[3, 2] is negative");
}

}  // namespace
}  // namespace tycorra
