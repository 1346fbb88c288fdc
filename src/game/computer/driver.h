#pragma once
// The computer player's turn: its business phase and the throw. On screen a one-shot timer runs it
// kComputerDriverDelayMs after the turn passed to the computer player (Table::ArmComputerDriver); the
// simulator runs it at once and adds the delay to its virtual clock.

#include "game/core/play.h"

namespace tycorra {

constexpr int kComputerDriverDelayMs = 1200;

// The decision routines the business phase calls; tests may put recorders in their place.
struct ComputerRoutines {
    void (*SellBonds)(Play&);
    void (*SellShares)(Play&);
    void (*SellBuildings)(Play&);
    void (*Finance)(Play&);
    void (*TakeOver)(Play&);
    void (*BuyShares)(Play&);
    void (*BuyBonds)(Play&);
    void (*Build)(Play&);
};
const ComputerRoutines& StandardComputerRoutines();

// The business phase of the current computer player with its closing checks. Returns true when the
// throw should follow, false when an exit is pending, the game has ended or the player went bankrupt
// and the turn has already been handed on.
bool ComputerBusinessPhase(Play& play, const ComputerRoutines& routines = StandardComputerRoutines());
// Its two halves, for a caller that looks at the state in between: the deals (false when an exit is
// pending and the phase stops at once), then the fortunes and the end-of-game check.
bool ComputerDeals(Play& play, const ComputerRoutines& routines = StandardComputerRoutines());
bool CloseComputerBusiness(Play& play);
// Presses the throw that ends the computer player's turn.
void ComputerThrow(Play& play);
// One firing of the driver's timer: the business phase, then the throw.
void RunComputerDriver(Play& play);

}  // namespace tycorra
