#pragma once
// The insider information squares: one news item shown to the player who lands there, and the trade a
// computer player makes on it.

#include <string>

#include "game/core/play.h"

namespace tycorra {

// The insider screen: creates the news item, shows its text to the current player only and,
// for a computer player, trades on it. Hands the company to the stock exchange through Ui.InsiderCompany.
void InsiderSquare(Play& play);

// The notice shown instead of the text: to a computer player's opponents, or to everyone while several
// humans play and the text is not yet revealed. Empty when the text is shown at once.
std::string InsiderNotice(const Play& play);

// The current computer player's trade on the news item of a queue slot. Sells part of a
// holding on bad news, buys on good news; writes the log line without naming the company.
void ComputerInsiderTrade(Play& play, int slot);

// The budget of an insider purchase for the cash in hand (0 when nothing is bought): the leading digit
// of the cash times its power of ten times 0.2..0.6, halved while it is more than the cash.
Money InsiderBudget(Play& play, Money cash, bool strong);

}  // namespace tycorra
