#pragma once
// The robbery of square 23: a robber takes 10 to 19 percent of the cash. No loan, no re-rating.

#include <string>

#include "game/core/play.h"

namespace tycorra {

// The loot of the current player, drawn as the screen does when it opens.
Money DrawLoot(Play& play);
std::string LootSentence(Money loot);
// The OK button.
void TakeLoot(Play& play, Money loot);
// Square 23.
void RobberySquare(Play& play);

}  // namespace tycorra
