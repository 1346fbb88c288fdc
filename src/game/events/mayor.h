#pragma once
// The mayor's office of square 1: the player who lands there becomes (or stays) the mayor, who draws
// an extra 30% in salary at the bank.

#include <string>

#include "game/core/play.h"

namespace tycorra {

std::string ElectionSentence(const Play& play);
// The OK button: the current player takes the office.
void TakeMayorsOffice(Play& play);
// Square 1.
void MayorSquare(Play& play);

}  // namespace tycorra
