#pragma once
// Salary and interest at the bank.

#include "core/play.h"

namespace tycorra {

// Interest accrued square by square for a move of the given length that does not pass the bank.
void AccrueInterest(Play& play, int squares);
// Passing the bank: salary and the interest accounts are settled before the token walks.
// Returns true when a salary was paid, so that the bank-pass lines follow the walk.
bool SettleBankPass(Play& play);
// The bank-pass lines of the game log, written after the walk.
void LogBankPass(Play& play);

}  // namespace tycorra
