#pragma once
// What may happen now, asked of the turn phase. The board, its menus, the game clock and the exit
// request ask these instead of keeping flags of their own.

#include "game/core/state.h"

namespace tycorra {

// A throw or a computer player's turn is under way, or the game is ending: the menus stay shut, and
// saving, opening and a new game are refused.
inline bool Busy(const GameRecord& g) {
    return g.Phase != TurnPhase::NoGame && g.Phase != TurnPhase::HumanToMove;
}

// The board's two charts open their screens beside the board at any time of a game but a throw, whose
// dice, token walk and square's screen they would hide; the throw closes them.
inline bool ChartsMayOpen(const GameRecord& g) {
    return g.Phase != TurnPhase::NoGame && g.Phase != TurnPhase::Throwing && g.Phase != TurnPhase::GameOver;
}

// No throw and no computer business is running: a pending exit request may be served.
inline bool TurnSettled(const GameRecord& g) {
    return g.Phase == TurnPhase::HumanToMove || g.Phase == TurnPhase::ComputerToMove ||
           g.Phase == TurnPhase::ComputerAfterHuman || g.Phase == TurnPhase::WaitingForClock;
}

// A safe point: the clock of a timed game whose time is up may end it now. A computer player whose
// turn follows a human's throw plays that turn first.
inline bool TurnIdle(const GameRecord& g) { return TurnSettled(g) && g.Phase != TurnPhase::ComputerAfterHuman; }

// The computer driver's timer may act: it was armed and nothing has happened since.
inline bool ComputerMayAct(const GameRecord& g) {
    return g.Phase == TurnPhase::ComputerToMove || g.Phase == TurnPhase::ComputerAfterHuman;
}

}  // namespace tycorra
