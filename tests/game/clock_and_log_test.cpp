/*
 * Checks small timing and logging helpers: the alternating colours of GameLog entries, the
 * countdown of the game clock and its ending, which depends on the turn phase, and the frame table
 * of the dice-cup animation built from scripted draws.
 */
#include <gtest/gtest.h>

#include "game/board/turn_phase.h"
#include "game/board/dice_cup.h"
#include "game/board/game_clock.h"
#include "game/core/game_log.h"

namespace tycorra {
namespace {

// Add alternates between two colours, while AddFixed uses the given colour without moving the
// alternation on, so the third Add matches the first.
TEST(GameLog, EntriesAlternateAndFixedColoursDoNotCount) {
    GameLog log;
    Rgb first = log.Add("one").colour;
    Rgb second = log.Add("two").colour;
    EXPECT_NE(first, second);
    EXPECT_EQ(log.AddFixed("bank", kLogBankPass).colour, kLogBankPass);
    EXPECT_EQ(log.Add("three").colour, first);
}

TEST(GameClock, CountsDownAndEndsOnlyAtASafePoint) {
    GameRecord g;
    g.GameType = GameType::RichestAfterTime;
    g.ClockMinutes = 61;
    g.ClockSeconds = 0;
    // 61:00 ticks to 60:59, which is shown with hours as 1:00:59.
    EXPECT_EQ(TickGameClock(g), ClockTick::Running);
    EXPECT_EQ(ClockText(g), "1:00:59");
    g.ClockMinutes = 0;
    g.ClockSeconds = 2;
    EXPECT_EQ(TickGameClock(g), ClockTick::Running);
    EXPECT_EQ(ClockText(g), "00:01");
    // During a throw, reaching zero reports TimeUp and sets the flag, but the game does not end
    // yet.
    g.Phase = TurnPhase::Throwing;
    EXPECT_EQ(TickGameClock(g), ClockTick::TimeUp);
    EXPECT_TRUE(g.TimeUp);
    EXPECT_EQ(ClockText(g), "00:00");
    // However long the throw takes, the clock stays at 0:00 (it used to run on below it, and the winner
    // screen no longer saw a game ended by the clock).
    for (int second = 0; second < 90; ++second) EXPECT_EQ(TickGameClock(g), ClockTick::TimeUp);
    EXPECT_EQ(g.ClockMinutes, 0);
    EXPECT_EQ(g.ClockSeconds, 0);
    // Only at these phases does a clock at zero end the game, and it stays at 0:00.
    for (TurnPhase safe : {TurnPhase::HumanToMove, TurnPhase::ComputerToMove, TurnPhase::WaitingForClock}) {
        g.Phase = safe;
        EXPECT_EQ(TickGameClock(g), ClockTick::GameOver);
        EXPECT_EQ(g.ClockMinutes, 0);
        EXPECT_EQ(g.ClockSeconds, 0);
    }
    // Dealing is not a point where the game may end, so it still reports TimeUp.
    g.Phase = TurnPhase::ComputerDealing;
    EXPECT_EQ(TickGameClock(g), ClockTick::TimeUp);
}

TEST(DiceCup, FrameTableAndDurations) {
    ScriptedRandom looks{0.5f, 0.9f, 0.0f, 0.99f, 0.4f, 0.2f};
    DiceCupAnimation a = MakeDiceCupAnimation(looks);
    // The six scripted draws set the look; the number of frames does not depend on them.
    ASSERT_EQ(a.frames.size(), 31u);
    EXPECT_EQ(a.frames[0].picture, 0);
    EXPECT_EQ(a.frames[22].picture, 7);
    EXPECT_EQ(a.frames[23].picture, 9);
    EXPECT_EQ(a.frames[30].picture, 15);
    EXPECT_EQ(a.frames[15].durationMs, 25);
    // Frame i in this part lasts 3(i + 1) + 15 ms, e.g. frame 16 lasts 66 ms.
    EXPECT_EQ(a.frames[16].durationMs, 3 * 17 + 15);
    EXPECT_EQ(a.frames[25].durationMs, 750);
    // Frame 26 lasts 120 - 81 = 39 ms.
    EXPECT_EQ(a.frames[26].durationMs, 120 - 3 * 27);
    EXPECT_FALSE(a.firstDieLeft);
    EXPECT_EQ(a.jitterX[0], 0);
    EXPECT_EQ(a.jitterY[0], 4);
    EXPECT_EQ(looks.Remaining(), 0u);
    // 16 x 25 + sum(3n + 15, n = 17..25) + 750 + sum(120 - 3n, n = 27..30)
    EXPECT_EQ(a.TotalMs(), 400 + 702 + 750 + 138);
}

}  // namespace
}  // namespace tycorra
