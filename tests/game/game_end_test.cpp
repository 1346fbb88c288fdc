/*
 * Checks the end-of-game rules that PlayGoesOn applies: win thresholds per game type, playing on
 * after a win, bankruptcy with liquidation, the turn hand-over, the shrinking player count, the
 * last player standing and a game with no human left. Each test builds a TestGame with its seats
 * and humans, writes game and player records through play, and sometimes scripts the random draws.
 * It then calls PlayGoesOn, or PressThrow in the last test, and reads both the records and what
 * the table recorded: gameOver, lastEnding, message and winner-screen counts.
 */
#include "game/board/turn_phase.h"
#include "game/endgame/game_end.h"

#include <gtest/gtest.h>

#include "game/board/turn.h"
#include "game/finance/bonds.h"
#include "property_fixture.h"

namespace tycorra::testing {
namespace {

// Each threshold is tested at its amount and one unit below it, so the comparison must be "at
// least", not "more than".
const Money kOneUnit = Money::FromRaw(1);  // the smallest amount the money type holds

TEST(GameEnd, WinChecksAtTheirExactThresholds) {
    const Money billion = 1'000'000'000_usd;
    // Every case sets this as TargetAmount, but only type 2 wins on it.
    const Money target = Money::FromRaw(250'000'000'005'000);  // 25,000,000,000.5
    const Money endless = 100'000'000'000'000_usd;
    // type goes through GameTypeOf; won means PlayGoesOn returns false and the table records a
    // game over.
    struct Case {
        int type;
        Money fortune;
        bool won;
    } cases[] = {
        {1, billion, true}, {1, billion - kOneUnit, false}, {2, target, true},   {2, target - kOneUnit, false},
        {4, endless, true}, {4, endless - kOneUnit, false}, {3, endless, false},  // the clock ends a timed game, never
                                                                                  // a fortune
    };
    // Only seat 3 gets the fortune under test, so a win here is seat 3's.
    for (const auto& c : cases) {
        TestGame game({1, 2, 3});
        Play& play = game.play;
        play.Game().GameType = GameTypeOf(c.type);
        play.Game().TargetAmount = target;
        play.Player(Seat{3}).Fortune = c.fortune;
        EXPECT_EQ(PlayGoesOn(play), !c.won) << "type " << c.type << " " << c.fortune.ToPlainString();
        EXPECT_EQ(game.table.gameOver, c.won);
        if (c.won) {
            EXPECT_EQ(game.table.lastEnding, GameEnding::Won);
        }
    }
}

TEST(GameEnd, PlayingOnAfterAWinMakesAnEndlessGame) {
    // Each fortune wins its type: 1,000,000,000 reaches the 50,000,000 target of type 2 as well as
    // the threshold of type 1, and type 4 needs the endless amount.
    for (int type : {1, 2, 4}) {
        TestGame game;
        Play& play = game.play;
        play.Game().GameType = GameTypeOf(type);
        play.Game().TargetAmount = 50'000'000_usd;
        play.Player(Seat{1}).Fortune = type == 4 ? 100'000'000'000'000_usd : 1'000'000'000_usd;
        // The table answers the winner screen by playing on.
        game.table.continueAfterWin = true;
        const bool goesOn = PlayGoesOn(play);
        // A game of type 4 cannot be played on: its win ends it.
        EXPECT_EQ(goesOn, type != 4) << type;
        // Every type, type 4 included, is turned into UntilAllBankrupt, but only types 1 and 2
        // keep the ContinueAfterWin flag.
        EXPECT_EQ(play.Game().ContinueAfterWin, type != 4) << type;
        EXPECT_EQ(play.Game().GameType, GameType::UntilAllBankrupt);
        if (type == 4) continue;
        // The same fortune is no longer a win.
        EXPECT_TRUE(PlayGoesOn(play));
        // The second check raises no new winner screen: the count stays at the one from the first
        // call.
        EXPECT_EQ(game.table.gameOverCalls, 1);
    }
}

// A fortune of exactly zero is not bankrupt, and neither is negative cash while the total fortune
// is positive; no message is shown and both seats stay active.
TEST(GameEnd, NoBankruptcyWhileTheFortuneIsNotNegative) {
    TestGame game;
    Play& play = game.play;
    play.Player(Seat{1}).Fortune = Money();
    play.Player(Seat{2}).Cash = -5_usd;  // debts below the assets
    play.Player(Seat{2}).Fortune = 1_usd;
    EXPECT_TRUE(PlayGoesOn(play));
    EXPECT_EQ(game.table.messagesShown, 0);
    EXPECT_EQ(play.Game().ActivePlayerCount, 2);
}

// Seats 1 to 3, seat 2 a human. Seat 1, whose turn it is, owes more than it owns: it holds company 5
// with infrastructure, shares, a bond series and the mayor's hat.
struct BankruptcyGame : TestGame {
    // Seat 2 is the only human.
    BankruptcyGame() : TestGame({1, 2, 3}, {2}) {
        GiveCompany(play, 1, 5);
        play.Company(CompanyId{5}).Infrastructure = {true, true, false};
        play.Company(CompanyId{5}).SharePrice = 1'000_usd;
        play.Company(CompanyId{5}).AskPrice = 1'010_usd;
        play.state.holdings.Shares(Seat{1}, CompanyId{7}) = 100_shares;
        play.state.holdings.ShareCost(Seat{1}, CompanyId{7}) = 50'000_usd;
        play.state.bonds.SetOwner(BondLoan{45}, 123, Seat{1});
        play.Player(Seat{1}).BondSeries = Quantity::Whole(1);
        play.Player(Seat{1}).PrisonTurns = 2;
        play.Game().Mayor = Seat{1};
        play.Game().CurrentPlayer = Seat{1};
        // The loans exceed every asset, so RecomputeFortune, which must run after all holdings are
        // set, leaves seat 1 with a negative fortune.
        play.Player(Seat{1}).Loans = 500'000'000_usd;
        RecomputeFortune(play);
    }
};

TEST(GameEnd, BankruptCurrentPlayerIsLiquidatedAndHandsTheTurnOn) {
    BankruptcyGame game;
    Play& play = game.play;
    // The share of the freed company falls by Int(0.5 x 50 + 1) - Int(100) = -74.
    game.Script({0.5f, 0.0f, 0.0f});
    // PlayGoesOn returns false because the current player was removed, not because the game ended:
    // gameOver stays false below.
    EXPECT_FALSE(PlayGoesOn(play));
    EXPECT_EQ(game.script.Remaining(), 0u);
    // Two messages are shown per bankruptcy, and the bank's claim is the last; the notice text is
    // checked on its own through BankruptcyNotice.
    EXPECT_EQ(game.table.messagesShown, 2);
    EXPECT_EQ(game.table.lastMessage, "Player 1 is bankrupt!!\r\n\r\nThe Tycorra bank claims all eventual assets.");
    EXPECT_EQ(BankruptcyNotice("Player 1"),
              "Player 1 is bankrupt!!\r\n\r\nYou have no possibility of paying your debts or your assets have "
              "decreased in value. Either way, your debts exceed your assets, which makes you bankrupt. Continue...");
    EXPECT_FALSE(game.table.gameOver);

    const GameRecord& g = play.Game();
    // The turn passes to seat 2, the human, so the phase becomes HumanToMove.
    EXPECT_EQ(g.CurrentPlayer, Seat{2});
    EXPECT_EQ(g.ActivePlayerCount, 2);
    EXPECT_EQ(g.PlayerCount, 3);
    // Liquidation takes the mayor's hat off the bankrupt seat.
    EXPECT_EQ(g.Mayor, kNoSeat);
    EXPECT_EQ(g.Phase, TurnPhase::HumanToMove);  // the human's board is enabled

    const PlayerRecord& p = play.Player(Seat{1});
    EXPECT_EQ(p.Status, PlayerStatus::Out);
    EXPECT_EQ(p.Name, "Player 1");
    EXPECT_EQ(p.Position, kNoSquare);
    EXPECT_EQ(p.PrisonTurns, 0);
    EXPECT_EQ(p.Loans, Money());
    EXPECT_EQ(p.Fortune, Money());
    EXPECT_EQ(p.Salary, Money());
    EXPECT_EQ(p.SitesOwned, 0);
    EXPECT_EQ(p.CreditRatio, 0);
    EXPECT_EQ(p.BondSeries, Quantity());
    // The bond series is cleared both in the player record and in the bond owners kept in the
    // state.
    EXPECT_EQ(SeriesHeld(play.state, Seat{1}), 0);
    EXPECT_EQ(play.state.holdings.Shares(Seat{1}, CompanyId{7}), Quantity());
    EXPECT_EQ(play.state.holdings.ShareCost(Seat{1}, CompanyId{7}), Money());
    const CompanyRecord& c = play.Company(CompanyId{5});
    EXPECT_EQ(c.Owner, kNoSeat);
    EXPECT_EQ(c.Infrastructure, (std::array<bool, kInfrastructure>{}));
    // 1,000 less the 74 traced above leaves 926.
    EXPECT_EQ(c.SharePrice, 926_usd);
}

TEST(GameEnd, ABankruptOpponentLeavesTheTurnWhereItIs) {
    BankruptcyGame game;
    Play& play = game.play;
    // Seat 1 goes bankrupt while seat 3 is to move, so play goes on with seat 3.
    play.Game().CurrentPlayer = Seat{3};
    game.Script({0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(PlayGoesOn(play));
    EXPECT_EQ(play.Game().CurrentPlayer, Seat{3});
    EXPECT_EQ(play.Player(Seat{1}).Status, PlayerStatus::Out);
}

TEST(GameEnd, PlayerCountShrinksOnlyWithTheHighestSeat) {
    struct Case {
        int bankrupt, current;
        int playerCount, nextCurrent;
    } cases[] = {
        {4, 2, 3, 2},  // seat 4 out: the highest seat is now 3
        {2, 3, 4, 3},  // a gap is skipped by the turn order instead
        {4, 4, 3, 1},  // after the highest seat the turn goes round to seat 1
        {3, 3, 4, 4},
    };
    for (const auto& c : cases) {
        // Seat 1 stays human and solvent in every case, so the game never ends here.
        TestGame game({1, 2, 3, 4}, {1});
        Play& play = game.play;
        play.Game().CurrentPlayer = ToSeat(c.current);
        play.Player(ToSeat(c.bankrupt)).Fortune = -1_usd;
        game.Script({});
        PlayGoesOn(play);
        EXPECT_EQ(play.Game().PlayerCount, c.playerCount) << c.bankrupt;
        EXPECT_EQ(Number(play.Game().CurrentPlayer), c.nextCurrent) << c.bankrupt;
        // Exactly one of the four seats goes out each time.
        EXPECT_EQ(play.Game().ActivePlayerCount, 3);
    }
}

TEST(GameEnd, TwoBankruptAtOnceGoOneByOneLowestFirst) {
    TestGame game({1, 2, 3, 4}, {4});
    Play& play = game.play;
    play.Game().CurrentPlayer = Seat{4};
    play.Player(Seat{3}).Fortune = -1_usd;
    play.Player(Seat{2}).Fortune = -1_usd;
    game.Script({});
    // True because seat 4, the current player, is not one of the bankrupt seats.
    EXPECT_TRUE(PlayGoesOn(play));
    EXPECT_EQ(play.Player(Seat{2}).Status, PlayerStatus::Out);
    EXPECT_EQ(play.Player(Seat{3}).Status, PlayerStatus::Computer);
    // Seat 3 goes out only on the second call, which raises the message count to two per
    // bankruptcy.
    EXPECT_TRUE(PlayGoesOn(play));
    EXPECT_EQ(play.Player(Seat{3}).Status, PlayerStatus::Out);
    EXPECT_EQ(game.table.messagesShown, 4);
}

TEST(GameEnd, LastPlayerStandingWinsWithoutLiquidation) {
    TestGame game({1, 2}, {1});
    Play& play = game.play;
    // continueAfterWin is set, yet the game still ends.
    game.table.continueAfterWin = true;  // the winner screen of a last player standing has no continue button
    GiveCompany(play, 2, 5);
    play.Player(Seat{2}).Loans = 900'000'000_usd;
    RecomputeFortune(play);
    game.Script({});
    EXPECT_FALSE(PlayGoesOn(play));
    EXPECT_TRUE(game.table.gameOver);
    EXPECT_EQ(game.table.lastEnding, GameEnding::LastPlayerStanding);
    EXPECT_EQ(game.table.messagesShown, 2);
    // Seat 2 is counted out, yet it keeps its status and its company.
    EXPECT_EQ(play.Game().ActivePlayerCount, 1);
    EXPECT_EQ(play.Player(Seat{2}).Status, PlayerStatus::Computer);  // not liquidated
    EXPECT_EQ(play.Company(CompanyId{5}).Owner, Seat{2});
}

TEST(GameEnd, NoHumanLeftEndsTheGame) {
    // Seat 1 is the only human; its bankruptcy leaves two computer players.
    TestGame game({1, 2, 3}, {1});
    Play& play = game.play;
    // Even with the table willing to play on, the game ends.
    game.table.continueAfterWin = true;  // the report offers no way to play on
    play.Game().CurrentPlayer = Seat{2};
    play.Player(Seat{1}).Fortune = -1_usd;
    game.Script({});
    EXPECT_FALSE(PlayGoesOn(play));
    EXPECT_EQ(play.Player(Seat{1}).Status, PlayerStatus::Out);
    EXPECT_TRUE(game.table.gameOver);
    EXPECT_EQ(game.table.lastEnding, GameEnding::OnlyComputersLeft);
}

// Through the throw itself: the check before the dice finds the thrower bankrupt and the next player plays.
TEST(GameEnd, BankruptThrowerHandsTheTurnOnInTheThrow) {
    // Seat 3 is the only human, so seat 1, which throws, is a computer player.
    TestGame game({1, 2, 3}, {3});
    Play& play = game.play;
    play.Game().CurrentPlayer = Seat{1};
    play.Player(Seat{1}).Loans = 900'000'000_usd;
    RecomputeFortune(play);
    // The schedule is reset so that ComputerArmed below can only come from this throw handing over
    // to computer seat 2.
    game.table.schedule = TurnSchedule{};
    PressThrow(play);
    EXPECT_EQ(play.Player(Seat{1}).Status, PlayerStatus::Out);
    EXPECT_EQ(play.Game().CurrentPlayer, Seat{2});
    EXPECT_TRUE(game.table.schedule.ComputerArmed());
    EXPECT_EQ(play.Game().Phase, TurnPhase::ComputerAfterHuman);
    EXPECT_EQ(play.Player(Seat{1}).Position, kNoSquare);
}

}  // namespace
}  // namespace tycorra::testing
