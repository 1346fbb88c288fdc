#pragma once
// Salary and interest at the bank.

#include "game/core/play.h"

namespace tycorra {

// The interest of a number of squares at the current rates: cash, bond and loan part.
struct InterestParts {
    Money cash;
    Money bonds;
    Money loans;
};
InterestParts InterestFor(const Play& play, const PlayerRecord& p, int squares);

// Interest accrued square by square for a move of the given length that does not pass the bank.
void AccrueInterest(Play& play, int squares);
// Passing the bank: salary and the interest accounts are settled before the token walks to
// Game.MoveTarget. Returns true when a salary was paid, so that the bank-pass lines follow the walk.
bool SettleBankPass(Play& play);
// The bank-pass entry of the game log, written after the walk.
std::string BankPassText(const Play& play);
void LogBankPass(Play& play);

}  // namespace tycorra
