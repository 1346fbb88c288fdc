#pragma once
// Tycorra Bank: the loan limit set by the credit ratio, borrowing and amortizing.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/core/outcome.h"
#include "game/core/play.h"

namespace tycorra {

// MaxDebtDegree of the player's credit ratio times his fortune, whole dollars (negative for a negative fortune).
Money MaxLoan(const State& state, Seat seat);
// MaxLoan - Loans, whole dollars; negative when the player owes more than his limit.
Money RemainingLoanSpace(const State& state, Seat seat);

// The bank's transactions for the player whose turn it is; each books the amount (0 books nothing).
struct LoanChange {
    Money amount;
};
Outcome<LoanChange> Borrow(Play& play, Seat seat, Money amount);
Outcome<LoanChange> Amortize(Play& play, Seat seat, Money amount);

// Reads the bank's amount box: digits with the grouping the box shows. A number too large for the money
// type gives the refusal text instead of an amount.
std::variant<Money, std::string> ReadBankAmount(const std::string& text);
constexpr char kAmountTooLarge[] = "You have entered too large an amount!\nPlease enter a smaller amount.";
// The amount the amortize tab offers: the whole debt when the cash covers it, else all the cash.
Money AmortizePrefill(const State& state, Seat seat);

// The current loan interest rate in percent, and a year's interest on the debt in whole dollars.
double LoanRate(const State& state);
Money LoanInterestCost(const State& state, Seat seat);

// The texts of the bank's conditions screen, around the table of ratings below.
namespace loan_conditions {
constexpr char kTitle[] = "Tycorra Bank Conditions for loans";
constexpr char kCreditHeading[] = "Credit ratio";
constexpr char kCreditIntro[] =
    "Your possibility of getting a loan from the Tycorra bank is calculated by the following model:";
constexpr char kRatingColumn[] = "Credit ratio";
constexpr char kDebtColumn[] = "Maximum debt degree compared to fortune (%)";
constexpr char kAutomaticLoans[] =
    "Every time you have an expense and you have no cash available, your loans will automatically increase in "
    "size. When this occurs, your credit ratio will be re-evaluated to a lower level.";
constexpr char kGoodConduct[] =
    "If you manage to keep out of these situations for some time, your credit ratio will approve.";
constexpr char kInterestHeading[] = "Interest";
constexpr char kInterestText[] =
    "The loan interest is calculated after every turn, but is only capitalized when passing the Tycorra Bank.";
}  // namespace loan_conditions

// The conditions screen's table: each rating, best first, with its maximum debt in percent of the fortune.
std::vector<std::pair<std::string, int>> LoanConditionRows(const State& state);

}  // namespace tycorra
