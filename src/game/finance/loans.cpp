/*
 * Sets a player's bank limit from his credit ratio and fortune, and carries out borrowing and
 * amortizing through TakeLoan and RepayLoan, which leave the fortune unchanged. Both transactions
 * run the business checks first, then their own limits, and treat a zero amount as an empty change
 * that books and redraws nothing. The rest reads the amount box, offers the amortize prefill, and
 * derives the interest and the conditions table from the economy and rating tables.
 */
#include "game/finance/loans.h"

#include <cmath>

#include "game/core/format.h"
#include "game/core/setup.h"
#include "game/finance/business_checks.h"
#include "game/finance/fortune.h"

namespace tycorra {

Money MaxLoan(const State& state, Seat seat) {
    const PlayerRecord& p = state.Player(seat);
    // The credit ratio indexes the table directly; a degree of 0.5 on a fortune of 2,000,000
    // allows 1,000,000.
    const double degree = state.tables.MaxDebtDegree[static_cast<std::size_t>(p.CreditRatio)];
    return p.Fortune.Times(degree).Rounded();
}

Money RemainingLoanSpace(const State& state, Seat seat) {
    return (MaxLoan(state, seat) - state.Player(seat).Loans).Rounded();
}

Outcome<LoanChange> Borrow(Play& play, Seat seat, Money amount) {
    if (auto refusal = CheckBusinessSeat(play.state, seat)) return *refusal;
    if (auto refusal = CheckAmount(amount)) return *refusal;
    PlayerRecord& p = play.Player(seat);
    const Money space = RemainingLoanSpace(play.state, seat);
    // A MaxLoan of 1,000,000 with loans of 800,000 leaves 200,000, so asking 250,000 is refused
    // with that figure; a negative space refuses any positive amount.
    if (amount > space) return Refusal{"\n" + p.Name + " may maximum have a loan of " + FormatDollars(space)};
    if (amount == Money()) return LoanChange{};
    TakeLoan(p, amount);
    play.table.Redraw(play, Redraw::Panels);
    return LoanChange{amount};
}

Outcome<LoanChange> Amortize(Play& play, Seat seat, Money amount) {
    if (auto refusal = CheckBusinessSeat(play.state, seat)) return *refusal;
    if (auto refusal = CheckAmount(amount)) return *refusal;
    PlayerRecord& p = play.Player(seat);
    // The debt is checked before the cash, so a request above both gets the loans message.
    if (amount > p.Loans) return Refusal{"\nYou can't amortize more than you have in loans."};
    if (amount > p.Cash) return Refusal{"\nYou don't have enough cash to amortize that much."};
    if (amount == Money()) return LoanChange{};
    RepayLoan(p, amount);
    play.table.Redraw(play, Redraw::Panels);
    return LoanChange{amount};
}

std::variant<Money, std::string> ReadBankAmount(const std::string& text) {
    // The box shows its amount grouped with commas; a no-break space may lead it.
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The two-byte no-break space is dropped whole: the ++i here and the loop's own increment
        // skip both bytes. Any text ReadTypedAmount rejects gets the too-large message.
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            ++i;
            continue;
        }
        plain += text[i];
    }
    if (auto amount = ReadTypedAmount(plain)) return *amount;
    return std::string(kAmountTooLarge);
}

Money AmortizePrefill(const State& state, Seat seat) {
    const PlayerRecord& p = state.Player(seat);
    // Loans of 500 with cash of 800 offer 500; with cash of 300 they offer 300; no loans or no
    // cash offer 0.
    if (p.Loans > Money() && p.Cash >= p.Loans) return p.Loans;
    if (p.Cash > Money() && p.Loans > Money()) return p.Cash;
    return Money();
}

double LoanRate(const State& state) {
    return state.economy.LoanInterest[static_cast<std::size_t>(state.economy.RateIndex)];
}

Money LoanInterestCost(const State& state, Seat seat) {
    // The rate is in percent: loans of 10,000 at 7.5 cost 750.
    return state.Player(seat).Loans.Times(LoanRate(state) / 100).Rounded();
}

std::vector<std::pair<std::string, int>> LoanConditionRows(const State& state) {
    std::vector<std::pair<std::string, int>> rows;
    // Ratings are walked from last to first so the best comes first; a degree of 1.5 shows as 150.
    for (int step = static_cast<int>(state.tables.Ratings.size()) - 1; step >= 0; --step) {
        const auto i = static_cast<std::size_t>(step);
        rows.emplace_back(state.tables.Ratings[i], static_cast<int>(std::lround(state.tables.MaxDebtDegree[i] * 100)));
    }
    return rows;
}

}  // namespace tycorra
