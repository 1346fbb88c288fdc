#pragma once
// Tycorra Bank: the loan limit set by the credit ratio, borrowing and amortizing.

#include <optional>
#include <string>
#include <variant>

#include "core/play.h"

namespace tycorra {

// MaxDebtDegree of the player's credit ratio times his fortune, whole dollars (negative for a negative fortune).
Money MaxLoan(const State& state, int seat);
// MaxLoan - Loans, whole dollars; negative when the player owes more than his limit.
Money RemainingLoanSpace(const State& state, int seat);

// The bank's transactions; each returns the refusal text and then changes nothing.
std::optional<std::string> Borrow(Play& play, int seat, Money amount);
std::optional<std::string> Amortize(Play& play, int seat, Money amount);

// Reads the bank's amount box: digits with the grouping the box shows. A number too large for the money
// type gives the refusal text instead of an amount.
std::variant<Money, std::string> ReadBankAmount(const std::string& text);
constexpr char kAmountTooLarge[] = "You have entered too large an amount!\nPlease enter a smaller amount.";
// The amount the amortize tab offers: the whole debt when the cash covers it, else all the cash.
Money AmortizePrefill(const State& state, int seat);

// The current loan interest rate in percent, and a year's interest on the debt in whole dollars.
double LoanRate(const State& state);
Money LoanInterestCost(const State& state, int seat);

}  // namespace tycorra
