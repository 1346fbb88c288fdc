#pragma once
// The end of the game.

#include "core/play.h"

namespace tycorra {

// Tests the win of the game type and bankruptcy. Returns true to go on, false when the game has ended
// or the current player went bankrupt and the turn has already been handed on.
bool Check_game_end(Play& play);

}  // namespace tycorra
