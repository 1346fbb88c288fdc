#pragma once
// The turn cycle: everything that happens between two turns, in its fixed order.

#include <string>

#include "game/core/play.h"

namespace tycorra {

// The throw button's action. Does nothing unless the throw button is armed.
void ThrowAction(Play& play);
// Presses the throw button from code (keys, the prison notice, the computer driver): arms it for the call.
void PressThrow(Play& play);
// One step of the token walk; returns true when the token has arrived on Game.MoveTarget.
bool StepToken(Play& play);
// One turn spent in prison instead of the throw, walk and event.
void ServePrisonTurn(Play& play);
// The seat that plays after Game.CurrentPlayer, skipping seats that are out.
Seat NextPlayer(const State& state);
// The end of a throw, a prison turn or a bankruptcy: `next` becomes the current player, and then the
// board is drawn for him; a human's board is enabled, a computer player's driver armed.
void HandOver(Play& play, Seat next);
// The text of the notice for a human whose turn starts in prison.
std::string PrisonNoticeText(int prisonTurns);
// Start of play on the board: the log, the clock and the hand-over to the current player.
void StartPlay(Play& play);
// The step interval of the token walk for the token animation option (0 off .. 3 fast).
int StepIntervalMs(int tokenAnimation);

}  // namespace tycorra
