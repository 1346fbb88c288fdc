#pragma once
// The end of a game, the same on every table: the winner screen and its three buttons, the local hall
// of fame, the Internet submission, or the fortune report when only computer players are left.

#include "game/core/play.h"

namespace tycorra {

// Runs the end of the game and returns true when the players play on (the winner screen's continue
// button; the caller then goes on with the game's new type). Otherwise the game is over: the turn
// phase says so and the table has been told to leave the board.
//
// - Only computer players left: the fortune report, then the end; no winner and no hall of fame.
// - Otherwise the winner screen; in a game played for the Internet hall of fame, the submission of
//   player 1's result runs while it is shown. Continue: the game goes on, titled as an endless game.
//   Save: the save dialog, then as End; a dialog left without a save brings the winner screen back.
//   End: the winner, computer or human, enters the local hall of fame (the announcement and the list
//   follow a change).
bool RunGameOver(Play& play, GameEnding ending);

}  // namespace tycorra
