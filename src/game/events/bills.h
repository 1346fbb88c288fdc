#pragma once
// The electricity bill (square 17) and the water bill (square 40): a charge per building owned, scaled
// by the table's wealth.

#include <string>

#include "game/core/play.h"

namespace tycorra {

enum class Utility { Electricity, Water };

struct Bill {
    Money amount;
    Money perBuilding;  // the rough figure of the cost line
};

// Draws the bill of the current player as the screen does when it opens.
Bill DrawBill(Play& play, Utility utility);
// "Cost:  ~ $250,000/building"
std::string CostLine(const Bill& bill);
// The OK button: the player pays the bill (a loan covers what the cash does not).
void PayBill(Play& play, const Bill& bill);
// Square 17 or 40.
void BillSquare(Play& play, Utility utility);

}  // namespace tycorra
