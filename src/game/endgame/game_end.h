#pragma once
// The end of the game: the win of the game type, bankruptcy and the liquidation of a bankrupt player.

#include "game/core/play.h"

namespace tycorra {

// Tests the win of the game type and bankruptcy. Returns true to go on, false when the game has ended
// or the current player went bankrupt and the turn has already been handed on.
bool PlayGoesOn(Play& play);

// Removes a bankrupt player: everything he owned returns to the bank, his sites become free, and the
// turn order closes over his seat (handing the turn on when it was his).
void RemoveBankruptPlayer(Play& play, Seat seat);

// The fortune that makes a Tycorra (the first game type), and the one that ends even the game played until
// all competitors are bankrupt.
inline const Money kTycorraFortune = Money::FromWhole(1'000'000'000);
inline const Money kUltimateFortune = Money::FromWhole(100'000'000'000'000);

// The fortune a game type is won at (types 1, 2 and 4); nothing for type 3, which its clock ends.
bool WinTargetOf(const GameRecord& game, Money& target);

// The two messages shown when a player goes bankrupt.
std::string BankruptcyNotice(const std::string& name);
std::string BankruptcyClaim(const std::string& name);

}  // namespace tycorra
