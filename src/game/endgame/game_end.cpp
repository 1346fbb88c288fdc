#include "endgame/game_end.h"

namespace tycorra {

// Wins and bankruptcy come with the end of the game; until then play always goes on.
bool Check_game_end(Play&) { return true; }

}  // namespace tycorra
