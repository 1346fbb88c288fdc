#pragma once
// The game clock of "Richest after time".

#include <string>

#include "core/play.h"

namespace tycorra {

enum class ClockTick {
    Running,   // time left; the clock shows it
    TimeUp,    // the clock shows 00:00 and waits for a safe point
    GameOver,  // time is up at a safe point: the game ends now (the winner screen)
};

// One second of the clock.
ClockTick TickGameClock(GameRecord& game);
// "h:mm:ss" from an hour up, otherwise "mm:ss"; "00:00" once the time is up.
std::string ClockText(const GameRecord& game);

}  // namespace tycorra
