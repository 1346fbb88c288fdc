#pragma once
// The game's number formats.

#include <string>

#include "game/core/money.h"
#include "game/core/quantity.h"

namespace tycorra {

// "###,###,###,###,##0": whole dollars (halves to even) with thousands separators.
std::string FormatAmount(Money amount);
std::string FormatAmount(long long whole);
std::string FormatAmount(Quantity quantity);
// "$###,###,###,###,##0": the same with a dollar sign after any minus sign.
std::string FormatDollars(Money amount);
// "##0.00" followed by "%".
std::string FormatPercent(double percent);
// A value with a fixed number of decimals, halves to even ("#0.00" is FormatFixed(x, 2)).
std::string FormatFixed(double value, int decimals);

// A name's possessive ending for the texts of the log: "´" after a name ending in s (either case), else "´s".
std::string Possessive(const std::string& name);

}  // namespace tycorra
