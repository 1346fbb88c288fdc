// The flow of a game from its turns to its end, as every table walks it: the turn phase and the
// hand-over, the clock of a timed game, the winner screen's buttons, the hall of fame, the submission and
// the report when only computer players are left.

#include <gtest/gtest.h>

#include "game/board/game_clock.h"
#include "game/board/turn.h"
#include "game/board/turn_phase.h"
#include "game/core/format.h"
#include "game/endgame/game_end.h"
#include "game/endgame/game_over.h"
#include "game/finance/fortune.h"
#include "sim/simulation.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

float Die(int face) { return (static_cast<float>(face) - 0.5f) / 6.0f; }

// Every hand-over draws the pointer token of the player who is to move, never the one who just moved.
TEST(TurnFlow, HandOverDrawsTheNewPlayersPointer) {
    struct Case {
        const char* what;
        std::vector<int> humans;
        int prisonTurns;  // of seat 1, the thrower
    } cases[] = {
        {"human to computer", {1}, 0},
        {"computer to human", {2}, 0},
        {"human to human", {1, 2}, 0},
        {"a prison turn handed on", {1}, 2},
    };
    for (const Case& c : cases) {
        TestGame t({1, 2}, c.humans);
        t.play.options.TokenCursor = true;
        t.play.Player(Seat{1}).PrisonTurns = static_cast<std::int16_t>(c.prisonTurns);
        t.play.Game().CurrentPlayer = Seat{1};
        std::vector<Seat> pointerDrawnFor;
        t.table.onRedraw = [&](Redraw what) {
            if (what == Redraw::Cursor) pointerDrawnFor.push_back(t.play.Game().CurrentPlayer);
        };
        t.ScriptAfterMarket({Die(2), Die(3), 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f});
        PressThrow(t.play);
        ASSERT_FALSE(pointerDrawnFor.empty()) << c.what;
        EXPECT_EQ(pointerDrawnFor.back(), Seat{2}) << c.what;
        EXPECT_EQ(t.play.Game().CurrentPlayer, Seat{2}) << c.what;
    }
}

// The phase after every way a throw can end, and what it allows.
TEST(TurnFlow, PhaseAfterTheThrowSaysWhatMayHappen) {
    TestGame t({1, 2}, {1});
    GameRecord& g = t.play.Game();
    EXPECT_EQ(g.Phase, TurnPhase::HumanToMove);
    EXPECT_FALSE(Busy(g));
    EXPECT_TRUE(TurnSettled(g));
    // While the throw runs nothing else may start, and an exit waits.
    bool checkedDuringThrow = false;
    t.table.onRedraw = [&](Redraw what) {
        if (what != Redraw::MarketFigures) return;
        EXPECT_EQ(g.Phase, TurnPhase::Throwing);
        EXPECT_TRUE(Busy(g));
        EXPECT_FALSE(TurnSettled(g));
        EXPECT_FALSE(TurnIdle(g));
        checkedDuringThrow = true;
    };
    t.ScriptAfterMarket({Die(1), Die(1), 0.99f, 0.99f, 0.99f, 0.99f});
    PressThrow(t.play);
    EXPECT_TRUE(checkedDuringThrow);
    // After a human's throw the computer player's turn comes before the clock may end the game; after a
    // computer's throw the next turn may wait for the clock.
    EXPECT_EQ(g.Phase, TurnPhase::ComputerAfterHuman);
    EXPECT_TRUE(ComputerMayAct(g));
    EXPECT_TRUE(Busy(g));
    EXPECT_TRUE(TurnSettled(g));
    EXPECT_FALSE(TurnIdle(g));
    // The end of a computer player's throw handing over to another computer player.
    g.Phase = TurnPhase::Throwing;
    t.play.Player(Seat{1}).Status = PlayerStatus::Computer;
    HandOver(t.play, Seat{1});
    EXPECT_EQ(g.Phase, TurnPhase::ComputerToMove);
    EXPECT_TRUE(TurnIdle(g));
    // Once the time is up a computer player does not move: the clock ends the game.
    g.GameType = GameType::RichestAfterTime;
    g.TimeUp = true;
    HandOver(t.play, Seat{2});
    EXPECT_EQ(g.Phase, TurnPhase::WaitingForClock);
    EXPECT_FALSE(ComputerMayAct(g));
}

// A human against two computer players in a timed game of a few minutes, the clock run down to its
// last second at the human's turn.
struct TimedGame : TestGame {
    TimedGame() : TestGame({1, 2, 3}, {1}) {
        GameRecord& g = play.Game();
        g.GameType = GameType::RichestAfterTime;
        g.GameMinutes = 5;
        g.ClockMinutes = 0;
        g.ClockSeconds = 1;
        play.Player(Seat{1}).Fortune = 30'000'000_usd;
        play.Player(Seat{2}).Fortune = 50'000'000_usd;
        play.Player(Seat{3}).Fortune = 40'000'000_usd;
    }
};

TEST(TimedGameEnd, TheClockEndsTheGameThroughTheWinnerScreen) {
    TimedGame t;
    GameRecord& g = t.play.Game();
    EXPECT_FALSE(ClockSecond(t.play));
    ASSERT_TRUE(t.table.lastWinner);
    EXPECT_EQ(t.table.lastWinner->sentence,
              "Player 2 is the one who became richest after 5 minutes and has won against the other players.");
    EXPECT_TRUE(t.table.lastWinner->continueButton);
    EXPECT_TRUE(t.table.lastWinner->saveButton);
    EXPECT_TRUE(t.table.gameOver);
    EXPECT_EQ(t.table.lastEnding, GameEnding::TimeUp);
    EXPECT_EQ(g.Phase, TurnPhase::GameOver);
    // A computer winner enters the hall of fame like a human (its default third place is 50,000,000).
    EXPECT_EQ(t.table.hallOfFameShown, 0);
}

TEST(TimedGameEnd, PlayingOnDropsTheClockAndMovesTheCurrentPlayerAgain) {
    for (int current : {1, 2}) {
        TimedGame t;
        GameRecord& g = t.play.Game();
        g.CurrentPlayer = ToSeat(current);
        g.Phase = TurnPhase::Throwing;  // the end of a computer player's throw
        HandOver(t.play, ToSeat(current));
        t.table.schedule = TurnSchedule{};
        t.table.continueAfterWin = true;
        EXPECT_FALSE(ClockSecond(t.play));  // the clock stops for good
        EXPECT_FALSE(t.table.gameOver);
        EXPECT_EQ(g.GameType, GameType::UntilAllBankrupt);
        EXPECT_FALSE(g.TimeUp);
        EXPECT_TRUE(g.ContinueAfterWin);
        EXPECT_TRUE(current == 1 ? g.Phase == TurnPhase::HumanToMove : ComputerMayAct(g));
        EXPECT_EQ(t.table.schedule.ComputerArmed(), current == 2);
    }
}

TEST(TimedGameEnd, ATurnUnderWayIsFinishedFirst) {
    TimedGame t;
    GameRecord& g = t.play.Game();
    g.Phase = TurnPhase::ComputerDealing;
    for (int second = 0; second < 30; ++second) EXPECT_TRUE(ClockSecond(t.play));
    EXPECT_EQ(t.table.gameOverCalls, 0);
    EXPECT_EQ(ClockText(g), "00:00");
    g.Phase = TurnPhase::ComputerToMove;
    EXPECT_FALSE(ClockSecond(t.play));
    ASSERT_TRUE(t.table.lastWinner);
    EXPECT_NE(t.table.lastWinner->sentence.find("became richest after 5 minutes"), std::string::npos);
}

// The winner screen's three buttons and what follows each. The save dialog here saves nothing, as when
// the player cancels it: the winner screen comes back (and is answered with End).
TEST(WinnerButtons, EndSaveAndContinue) {
    struct Case {
        WinnerChoice choice;
        bool playsOn;
        int saveDialogs;
        bool enters;
        int winnerScreens;
    } cases[] = {
        {WinnerChoice::Continue, true, 0, false, 1},
        {WinnerChoice::Save, false, 1, true, 2},
        {WinnerChoice::End, false, 0, true, 1},
    };
    for (const Case& c : cases) {
        TestGame t({1, 2, 3}, {1});
        Play& play = t.play;
        play.Game().GameType = GameType::FirstToTycorra;
        play.Player(Seat{3}).Fortune = 1'200'000'000_usd;  // a computer player became Tycorra first
        t.table.winnerAnswer = c.choice;
        EXPECT_EQ(PlayGoesOn(play), c.playsOn);
        EXPECT_EQ(t.table.saveDialogs, c.saveDialogs);
        EXPECT_EQ(t.table.gameOverCalls, c.winnerScreens);
        EXPECT_EQ(t.table.gameOver, !c.playsOn);
        EXPECT_EQ(play.Game().GameType, c.playsOn ? GameType::UntilAllBankrupt : GameType::FirstToTycorra);
        // The winner takes first place and the list is shown.
        EXPECT_EQ(t.table.hallOfFameShown, c.enters ? 1 : 0);
        EXPECT_EQ(ReadHallOfFame(t.table.hallOfFame)[0].name, c.enters ? "Player 3" : "Barry Broker");
    }
}

TEST(WinnerButtons, NoListWithoutAPlace) {
    TestGame t({1, 2}, {1});
    t.play.Player(Seat{2}).Fortune = -1_usd;
    t.play.Player(Seat{1}).Fortune = 10'000'000_usd;  // below the third place
    EXPECT_FALSE(PlayGoesOn(t.play));
    EXPECT_TRUE(t.table.gameOver);
    EXPECT_EQ(t.table.lastEnding, GameEnding::LastPlayerStanding);
    EXPECT_EQ(t.table.hallOfFameShown, 0);
    EXPECT_TRUE(t.table.hallOfFame.values.empty());
}

// With the last human bankrupt and computer players left: the report, then the end. Nobody has won,
// so the hall of fame stays as it was even when a computer player's fortune would take first place.
TEST(OnlyComputersLeft, TheReportEndsTheGameWithoutAWinner) {
    TestGame t({1, 2, 3}, {1});
    Play& play = t.play;
    play.Player(Seat{1}).Loans = 900'000'000_usd;
    play.Player(Seat{2}).Cash = 5'000'000'000_usd;
    RecomputeFortune(play);
    t.Script({});
    EXPECT_FALSE(PlayGoesOn(play));
    EXPECT_EQ(t.table.reportsShown, 1);
    EXPECT_FALSE(t.table.lastWinner);
    EXPECT_TRUE(t.table.gameOver);
    EXPECT_EQ(t.table.lastEnding, GameEnding::OnlyComputersLeft);
    EXPECT_TRUE(t.table.hallOfFame.values.empty());
    EXPECT_EQ(t.table.hallOfFameShown, 0);
    EXPECT_EQ(play.Game().Phase, TurnPhase::GameOver);
}

// The game played for the Internet hall of fame: its end offers player 1's result, whoever won, while the
// winner screen is shown.
TEST(GameOverSubmission, RunsWhileTheWinnerScreenOfAnEligibleGameIsShown) {
    for (bool eligible : {true, false}) {
        TestGame t({1, 2}, {1});
        GameRecord& g = t.play.Game();
        g.GameType = GameType::RichestAfterTime;
        g.GameMinutes = 60;
        g.VersusComputer = true;
        g.HallOfFameGame = eligible ? 2 : 0;
        t.play.Player(Seat{1}).Name = "Top Trader";
        t.play.Player(Seat{1}).Fortune = 150'000'000_usd;
        t.play.Player(Seat{2}).Fortune = 200'000'000_usd;
        // A local list out of the winner's reach: no announcement follows the submission's outcome.
        WriteHallOfFame(t.table.hallOfFame, {{{"A", 900'000'000_usd}, {"B", 800'000'000_usd}, {"C", 700'000'000_usd}}});
        t.table.submission.host = "halloffame.example.org";
        t.table.submission.secret = "agreed with the server";
        std::string sentBody;
        t.table.post = [&](const std::string&, const std::string& path, const std::string& body) {
            EXPECT_TRUE(t.table.winnerScreenOpen);
            EXPECT_EQ(path, "/tycorra2/reghof%2Easp");
            sentBody = body;
            return true;
        };
        g.Phase = TurnPhase::HumanToMove;
        EXPECT_FALSE(ClockSecond(t.play));
        ASSERT_TRUE(t.table.lastWinner);
        EXPECT_EQ(t.table.lastWinner->continueButton, !eligible);  // an eligible game offers only the end
        if (!eligible) {
            EXPECT_TRUE(sentBody.empty());
            continue;
        }
        EXPECT_EQ(sentBody.rfind("name=Top+Trader&fortune=150000000&code=", 0), 0u) << sentBody;
        EXPECT_EQ(t.table.lastMessage.rfind("The registration succeeded.", 0), 0u) << t.table.lastMessage;
        EXPECT_FALSE(g.WaitForHuman);
    }
}

// Timed games of a human against computer players, ended by the clock: the winner screen always says
// who became richest after the game's minutes, with its continue button.
TEST(TimedGameEnd, EveryClockEndInTheSimulatorGetsTheTimeSentence) {
    int endedByClock = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SimOptions options;
        options.seats = {1, 2, 3};
        options.humans = {1};
        options.gameType = 3;
        options.minutes = "10";
        options.seed = seed;
        options.dataFolder = TYCORRA_DATA_DIR;
        SimGame game(options);
        ASSERT_FALSE(SetUpGame(game.play, options));
        const GameResult result = PlayGame(game, options);
        if (result.ending != Ending::TimeUp) continue;
        ++endedByClock;
        ASSERT_TRUE(game.table.lastWinner) << seed;
        const WinnerScreen& w = *game.table.lastWinner;
        EXPECT_EQ(w.sentence, w.WinnerName + " is the one who became richest after 10 minutes and has won against the other players.")
            << "seed " << seed;
        EXPECT_TRUE(w.continueButton) << seed;
        EXPECT_EQ(result.winner, w.seat);
        EXPECT_EQ(EndScreens(game.table), "winner screen: " + w.headline + " " + w.sentence + " " + w.WinnerName +
                                              " has won with a total fortune of " + FormatDollars(w.WinnerFortune) + "!\n");
    }
    EXPECT_GE(endedByClock, 30);
}

}  // namespace
}  // namespace tycorra
