// Whole games of computer players in the simulator: how they end, and what the report says.

#include <gtest/gtest.h>

#include "sim/simulation.h"

namespace tycorra {
namespace {

SimOptions Options(int gameType, std::uint64_t seed) {
    SimOptions o;
    o.dataFolder = TYCORRA_DATA_DIR;
    o.gameType = gameType;
    o.seed = seed;
    o.minutes = "10";
    o.check = true;
    return o;
}

GameResult Play(SimGame& game, const SimOptions& options) {
    if (auto error = SetUpGame(game.play, options)) ADD_FAILURE() << *error;
    return PlayGame(game, options);
}

TEST(WholeGame, TimedGameEndsByItsClockWithTheRichestAhead) {
    SimOptions options = Options(3, 1);
    SimGame game(options);
    GameResult r = Play(game, options);
    EXPECT_EQ(r.ending, Ending::TimeUp) << r.problem;
    // Ten minutes on the clock, and the game ends at the first safe point after it ran out.
    EXPECT_GE(r.virtualMs, 600'000);
    EXPECT_LT(r.virtualMs, 660'000);
    EXPECT_TRUE(game.play.Game().TimeUp);
    ASSERT_NE(r.winner, kNoSeat);
    for (Seat s : AllSeats()) EXPECT_LE(game.play.Player(s).Fortune, game.play.Player(r.winner).Fortune);
}

TEST(WholeGame, BankruptcyAmongComputerPlayersEndsTheGameWithoutAWinner) {
    SimOptions options = Options(4, 1);
    SimGame game(options);
    GameResult r = Play(game, options);
    ASSERT_EQ(r.ending, Ending::OnlyComputersLeft) << r.problem;
    EXPECT_EQ(r.winner, kNoSeat);
    EXPECT_EQ(r.bankruptcies, 1);
    int out = 0;
    for (Seat s : AllSeats()) out += game.play.Player(s).Status == PlayerStatus::Out;
    EXPECT_EQ(out, 1);
    EXPECT_EQ(game.play.Game().ActivePlayerCount, 3);
    // Every throw followed a business phase; the last phase may have found the bankruptcy itself.
    EXPECT_GE(r.businessPhases, r.throws);
    EXPECT_LE(r.businessPhases, r.throws + 1);
}

TEST(WholeGame, TurnCapLeavesTheGameUndecided) {
    SimOptions options = Options(1, 2);
    options.maxTurns = 25;
    SimGame game(options);
    GameResult r = Play(game, options);
    EXPECT_EQ(r.ending, Ending::TurnCap);
    EXPECT_EQ(r.throws, 25);
    EXPECT_EQ(r.winner, kNoSeat);
}

// The two games went the same way: throws, winner, time on screen and every log line.
void ExpectSameGame(const SimGame& first, const GameResult& a, const SimGame& second, const GameResult& b) {
    EXPECT_EQ(a.throws, b.throws);
    EXPECT_EQ(a.winner, b.winner);
    EXPECT_EQ(a.virtualMs, b.virtualMs);
    ASSERT_EQ(first.play.log.Lines().size(), second.play.log.Lines().size());
    for (std::size_t i = 0; i < first.play.log.Lines().size(); ++i)
        ASSERT_EQ(first.play.log.Lines()[i].text, second.play.log.Lines()[i].text) << i;
}

TEST(WholeGame, SameSeedSameGame) {
    SimOptions options = Options(2, 5);
    options.target = "300000000";
    SimGame first(options), second(options);
    GameResult a = Play(first, options), b = Play(second, options);
    ExpectSameGame(first, a, second, b);
}

TEST(WholeGame, ATableThatShowsTheScreensPlaysTheSameGameAsOneThatShowsNone) {
    // A timed game: its clock runs on the animations' lengths, which both tables must get alike.
    SimOptions options = Options(3, 4);
    SimGame quiet(options), shown(options);
    shown.table.showScreens = true;
    ASSERT_FALSE(quiet.table.showScreens);
    GameResult a = Play(quiet, options), b = Play(shown, options);
    ExpectSameGame(quiet, a, shown, b);
    EXPECT_EQ(quiet.table.eventScreensShown, shown.table.eventScreensShown);
    EXPECT_GT(shown.table.eventScreensShown, 0);
    // The screens were drawn for the one table only.
    EXPECT_FALSE(shown.table.lastEventScreen.name.empty());
    EXPECT_TRUE(quiet.table.lastEventScreen.name.empty());
}

}  // namespace
}  // namespace tycorra
