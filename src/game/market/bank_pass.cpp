/*
 * Computes interest as a share of a 45-square lap and settles salary and interest when the current
 * player passes the bank. Moves that stop short of the bank only add to the player's accrued
 * amounts. SettleBankPass adds the rest of the lap, pays everything through play.bankPass, then
 * starts fresh accruals for the squares walked past the bank. BankPassText and LogBankPass read
 * that record afterwards.
 */
#include "game/market/bank_pass.h"

#include "game/core/format.h"
#include "game/finance/fortune.h"
#include "game/market/market_math.h"

namespace tycorra {

namespace {

constexpr double kLap = 45;

// Round(amount x rate / 100 x squares / 45).
Money Part(Money amount, float rate, int squares) {
    // Example: cash of 900,000 at 5% for 9 squares gives 900,000 x 0.05 x 9 / 45 = 9,000, rounded
    // with RoundEven.
    return Dollars(RoundEven(amount.ToDouble() * static_cast<double>(rate) / 100 * squares / kLap));
}

void Accrue(PlayerRecord& p, const InterestParts& parts) {
    p.AccruedCashInterest += parts.cash;
    p.AccruedBondInterest += parts.bonds;
    p.AccruedLoanInterest += parts.loans;
}

}  // namespace

InterestParts InterestFor(const Play& play, const PlayerRecord& p, int squares) {
    const EconomyRecord& e = play.state.economy;
    const auto slot = static_cast<std::size_t>(e.RateIndex);
    return {Part(p.Cash, e.CashInterest[slot], squares), Part(p.BondSeries * Dollars(1'000'000), e.BondInterest[slot], squares),
            Part(p.Loans, e.LoanInterest[slot], squares)};
}

void AccrueInterest(Play& play, int squares) {
    PlayerRecord& p = play.Current();
    Accrue(p, InterestFor(play, p, squares));
}

bool SettleBankPass(Play& play) {
    const Seat seat = play.Game().CurrentPlayer;
    PlayerRecord& p = play.Player(seat);
    // Tops up the accruals with the squares left up to kSquares from the current position.
    Accrue(p, InterestFor(play, p, kSquares - Number(p.Position)));

    BankPassRecord& pass = play.bankPass;
    pass.Seat = seat;
    pass.CashInterest = p.AccruedCashInterest;
    pass.BondInterest = p.AccruedBondInterest;
    // The mayor's salary is 30 percent higher.
    pass.Salary = seat == play.Game().Mayor ? Dollars(DivideRoundEven(p.Salary.Raw() * 13, 10 * Money::kScale)) : p.Salary;
    pass.LoanInterest = p.AccruedLoanInterest;
    Receive(p, pass.CashInterest + pass.BondInterest + pass.Salary);
    PayBorrowingShortfall(p, pass.LoanInterest);

    // The new accruals replace the old ones rather than adding to them. They cover the squares
    // from the bank up to MoveTarget.
    const InterestParts after = InterestFor(play, p, Number(play.Game().MoveTarget));
    p.AccruedCashInterest = after.cash;
    p.AccruedBondInterest = after.bonds;
    p.AccruedLoanInterest = after.loans;
    return pass.Salary > Money();
}

std::string BankPassText(const Play& play) {
    const BankPassRecord& pass = play.bankPass;
    const bool large = play.ui.LargeLayout;
    // Written in place: a pass comes every few throws, and its lines are logged whoever reads them.
    std::string text;
    text.reserve(256);
    auto line = [&](const char* label, Money amount) {
        text += label;
        text += FormatDollars(amount);
    };
    text += play.Player(pass.Seat).Name;
    text += large ? " has passed Tycorra Bank:" : " has passed the bank:";
    line("\n   Salary: ", pass.Salary);
    line("\n   Cash interest: ", pass.CashInterest);
    line("\n   Bonds interest: ", pass.BondInterest);
    line("\n   Loans interest: ", pass.LoanInterest);
    // Only the large layout adds a total, with loan interest subtracted.
    if (large) line("\n   Total: ", pass.Salary + pass.CashInterest + pass.BondInterest - pass.LoanInterest);
    return text;
}

void LogBankPass(Play& play) { LogFixedColour(play, BankPassText(play), kLogBankPass); }

}  // namespace tycorra
