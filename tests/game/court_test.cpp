/*
 * Tests the court event, in which a CourtSession first shows the accusation, then the verdict, and
 * then closes. For a computer player each step comes from TimerFired, with the delay shown in the
 * view, and for a human it comes from Press on the session's buttons. Every draw is scripted in
 * the order in which the event takes it. Each case checks the prison turns, cash, loans or credit
 * ratio that result. CourtSquare runs the whole event at once, and ServePrisonTurn counts a
 * sentence down.
 */
#include <gtest/gtest.h>

#include "game/board/turn.h"
#include "event_draws.h"
#include "game/events/court.h"
#include "test_game.h"

namespace tycorra::testing {
namespace {

// One computer verdict. The bribe rows hold one draw more than the others, placed between the
// choice and the verdict's draws.
struct CourtCase {
    const char* name;
    long long average;                   // every player's cash and fortune
    std::initializer_list<float> draws;  // offence, the computer's choice, the verdict's draws, the payment
    int prisonTurns;
    long long paid;
    // The credit ratio expected once the payment, or the payment of nothing, is made.
    int creditRatio;
    const char* verdict;
};

// Each row is run in a fresh game, so no case sees the cash, sentence or rating left by another.
const CourtCase kVerdicts[] = {
    {"sentence", 20'000'000, {DrawFor(2, 1, 6), 0.41f, DrawFor(5, 2, 5), 0.5f}, 5, 100'000, 5,
     "Player 1 must pass\n5 turns and pay $100,000."},
    // An average fortune of $2,000,000,000 multiplies the fine by 50.
    {"sentence of a rich table", 2'000'000'000, {DrawFor(2, 1, 6), 0.9f, DrawFor(2, 2, 5), 0.96f}, 2, 5'000'000, 6,
     "Player 1 must pass\n2 turns and pay $5,000,000."},
    {"bribe", 20'000'000, {DrawFor(2, 1, 6), 0.4f, 0.9f, DrawFor(4, 3, 5), 0.5f}, 0, 400'000, 5,
     "Player 1 managed to bribe the judge and avoids prison!\nBut it cost $400,000."},
    {"bribe of a rich table", 2'000'000'000, {DrawFor(2, 1, 6), 0.1f, 0.2f, DrawFor(5, 3, 5), 0.5f}, 0, 25'000'000, 5,
     "Player 1 managed to bribe the judge and avoids prison!\nBut it cost $25,000,000."},
    // A failed bribe costs no money, but the payment of nothing may still raise the rating.
    {"failed bribe", 20'000'000, {DrawFor(2, 1, 6), 0.1f, 0.91f, DrawFor(8, 4, 8), 0.96f}, 8, 0, 6,
     "Now Player 1 is also accused of trying to bribe the judge!\nYou must pass 8 turns."},
};

TEST(Court, VerdictsOfAComputerPlayer) {
    for (const CourtCase& c : kVerdicts) {
        SCOPED_TRACE(c.name);
        TestGame game;
        SetEveryonesCash(game.play, c.average);
        game.play.Player(Seat{1}).Position = Square{10};
        ScriptedRandom& script = game.Script(c.draws);
        CourtSession court(game.play);
        EXPECT_EQ(court.View().lines.at(0), "Player 1 is accused of\ntax fraud!");
        EXPECT_EQ(court.View().computerDelayMs, 3000);
        // The first timer gives the verdict and the second, after the 4000 ms delay, closes the
        // session.
        court.TimerFired();
        EXPECT_EQ(court.View().lines.at(0), c.verdict);
        EXPECT_TRUE(court.View().buttons[CourtSession::kOk].visible);
        EXPECT_EQ(court.View().computerDelayMs, 4000);
        EXPECT_FALSE(court.Closed());
        court.TimerFired();
        EXPECT_TRUE(court.Closed());
        EXPECT_EQ(script.Remaining(), 0u);
        const PlayerRecord& p = game.play.Player(Seat{1});
        EXPECT_EQ(p.PrisonTurns, c.prisonTurns);
        EXPECT_EQ(p.Cash, Money::FromWhole(c.average - c.paid));
        EXPECT_EQ(p.CreditRatio, c.creditRatio);
        EXPECT_EQ(p.Position, Square{10});
        // After the payment the fortunes must still add up to their parts.
        EXPECT_TRUE(FortunesAdd(game.play));
    }
}

// A human gets no timer (delay 0), and OK pressed before a choice is ignored rather than closing
// the court.
TEST(Court, AHumanChoosesAndOnlyThenMayPressOk) {
    TestGame game({1, 2}, {1});
    game.Script({DrawFor(6, 1, 6)});
    CourtSession court(game.play);
    EXPECT_EQ(court.View().lines.at(0), "Player 1 is accused of\nbreaking the insider law!");
    EXPECT_EQ(court.View().computerDelayMs, 0);
    EXPECT_TRUE(court.View().buttons[CourtSession::kAccept].enabled);
    EXPECT_TRUE(court.View().buttons[CourtSession::kBribe].enabled);
    court.Press(CourtSession::kOk);  // Enter, Esc or Space before the verdict
    EXPECT_FALSE(court.Closed());

    // The verdict's draws are scripted only now, because nothing is drawn until the human chooses.
    game.Script({DrawFor(3, 2, 5), 0.5f});
    court.Press(CourtSession::kAccept);
    EXPECT_EQ(game.play.Player(Seat{1}).PrisonTurns, 3);
    EXPECT_FALSE(court.View().buttons[CourtSession::kAccept].visible);
    court.Press(CourtSession::kBribe);  // gone with the verdict: nothing is drawn or paid again
    // The cash shows a single payment, so the later bribe press drew and paid nothing.
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(19'900'000));
    court.Press(CourtSession::kOk);
    EXPECT_TRUE(court.Closed());
}

// The 70,000 loan is the part of the fine that the 30,000 in cash could not cover.
TEST(Court, AFineLargerThanTheCashIsBorrowedAndMayCostACreditStep) {
    TestGame game;
    SetCash(game.play, 1, 30'000);
    game.Script({DrawFor(1, 1, 6), 0.5f, DrawFor(2, 2, 5), 0.66f});
    CourtSquare(game.play);
    const PlayerRecord& p = game.play.Player(Seat{1});
    EXPECT_EQ(p.Loans, Money::FromWhole(70'000));
    EXPECT_EQ(p.CreditRatio, 4);
    EXPECT_EQ(p.PrisonTurns, 2);
}

TEST(Court, PrisonTurnsRunOutOnTheCourtSquare) {
    TestGame game({1, 2});
    game.play.Player(Seat{1}).Position = Square{10};
    game.Script({DrawFor(1, 1, 6), 0.5f, DrawFor(2, 2, 5), 0.5f});
    CourtSquare(game.play);
    ASSERT_EQ(game.play.Player(Seat{1}).PrisonTurns, 2);
    for (int turn = 1; turn <= 2; ++turn) {
        // Seat 1 is made current again before each call, so every call serves his sentence
        // whatever the previous call left as current.
        game.play.Game().CurrentPlayer = Seat{1};
        ServePrisonTurn(game.play);
        EXPECT_EQ(game.play.Player(Seat{1}).PrisonTurns, 2 - turn);
        EXPECT_EQ(game.play.Player(Seat{1}).Position, Square{10});
    }
}

}  // namespace
}  // namespace tycorra::testing
