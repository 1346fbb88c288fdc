#pragma once
// The game clock of "Richest after time".

#include <string>

#include "game/core/play.h"

namespace tycorra {

enum class ClockTick {
    Running,   // time left; the clock shows it
    TimeUp,    // the clock shows 00:00 and waits for a safe point of the turn
    GameOver,  // time is up at a safe point: the game ends now (the winner screen)
};

// One second of the clock. It stops at 0:00: the time that is up stays 0 minutes and 0 seconds however
// long the turn under way takes to reach a safe point.
ClockTick TickGameClock(GameRecord& game);

// One second of the clock of a game in play, as its timer calls it. At a safe point once the time is up
// the game ends through the winner screen; when the players play on, the game goes on without a clock
// as "Play until all competitors are bankrupt". Returns false when the clock stops for good.
bool ClockSecond(Play& play);

// "h:mm:ss" from an hour up, otherwise "mm:ss"; "00:00" once the time is up.
std::string ClockText(const GameRecord& game);

}  // namespace tycorra
