/*
 * Counts down the clock of a timed game one second per call and turns its end either into a wait
 * or into the end of the game. TickGameClock changes only the GameRecord. ClockSecond wraps it for
 * the timer: it redraws, and on GameOver runs the winner screen, and if the players play on it
 * goes on as an untimed game. ClockText formats what is left.
 */
#include "game/board/game_clock.h"

#include <cstdio>

#include "game/board/turn.h"
#include "game/board/turn_phase.h"
#include "game/endgame/game_over.h"

namespace tycorra {

namespace {

// Both fields at zero or below count as no time left, so a clock set to 0:00 is over before its
// first tick.
bool NoTimeLeft(const GameRecord& g) { return g.ClockMinutes <= 0 && g.ClockSeconds <= 0; }

}  // namespace

ClockTick TickGameClock(GameRecord& g) {
    if (!g.TimeUp && !NoTimeLeft(g)) {
        g.ClockSeconds -= 1;
        // Borrows a minute: 2:00 becomes 1:59.
        if (g.ClockSeconds < 0) {
            g.ClockSeconds = 59;
            g.ClockMinutes -= 1;
        }
    }
    // Checked again after the decrement, so the tick that reaches 0:00 already sets TimeUp.
    // Clamping to 0:00 keeps the clock from running negative while it waits for TurnIdle.
    if (!g.TimeUp && !NoTimeLeft(g)) return ClockTick::Running;
    g.TimeUp = true;
    g.ClockMinutes = 0;
    g.ClockSeconds = 0;
    return TurnIdle(g) ? ClockTick::GameOver : ClockTick::TimeUp;
}

bool ClockSecond(Play& play) {
    GameRecord& g = play.Game();
    // Returning false for an untimed game stops the timer.
    if (g.GameType != GameType::RichestAfterTime) return false;
    const ClockTick tick = TickGameClock(g);
    play.table.Redraw(play, Redraw::Clock);
    if (tick != ClockTick::GameOver) return true;
    play.table.Redraw(play, Redraw::Movers);
    play.table.Redraw(play, Redraw::Panels);
    play.table.CloseBusinessScreens(play);
    // The clock stops either way; playing on only changes the game type first.
    if (!RunGameOver(play, GameEnding::TimeUp)) return false;
    // Played on: no clock any more, and the player whose turn it is moves again.
    g.TimeUp = false;
    g.GameType = GameType::UntilAllBankrupt;
    play.table.Redraw(play, Redraw::Clock);
    // Hands over to the same seat, so the player whose turn it was moves again.
    HandOver(play, g.CurrentPlayer);
    return false;
}

std::string ClockText(const GameRecord& g) {
    if (g.TimeUp || NoTimeLeft(g)) return "00:00";
    char buf[32];
    // For example, 75 minutes and 5 seconds give "1:15:05", and 9 minutes and 3 seconds give
    // "09:03".
    if (g.ClockMinutes >= 60)
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", g.ClockMinutes / 60, g.ClockMinutes % 60, g.ClockSeconds);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d", g.ClockMinutes, g.ClockSeconds);
    return buf;
}

}  // namespace tycorra
