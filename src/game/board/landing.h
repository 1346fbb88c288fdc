#pragma once
// The landing table: what each of the 45 squares holds, and the dispatch to its event.

#include "game/core/play.h"

namespace tycorra {

enum class SquareEvent {
    Mayor,
    Company,
    DiceGame,
    ChanceCard,
    Court,
    Insider,
    ElectricityBill,
    ShareDividend,
    Robbery,
    Vacation,
    SalaryChange,
    LuckCoin,
    CarRace,
    WaterBill,
    BondDrawing,
};

SquareEvent SquareEventOf(Square square);

// Opens the event of the current player's square. Company squares: the visitor's fee on another
// player's site, the purchase offer on a free one, nothing on the player's own.
void LandingDispatch(Play& play);

}  // namespace tycorra
