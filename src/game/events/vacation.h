#pragma once
// The vacation of square 24: a trip whose kind and price are drawn, scaled by the table's wealth.

#include <string>

#include "game/core/play.h"

namespace tycorra {

struct Vacation {
    std::string sentence;  // after the player's name
    Money amount;
};

// Draws the trip of the current player as the screen does when it opens.
Vacation DrawVacation(Play& play);
// The OK button: the player pays the trip; it costs no turns.
void PayVacation(Play& play, const Vacation& trip);
// Square 24.
void VacationSquare(Play& play);

}  // namespace tycorra
