#pragma once
// The fortune and the shared money operations every business event goes through.

#include "game/core/play.h"

namespace tycorra {

// Fortune = Cash + SitesValue + BuildingsValue + SharesValue + BondSeries x 1,000,000 - Loans.
Money FortuneOf(const PlayerRecord& p);
// The board's "Assets": everything but cash and loans.
Money AssetsOf(const PlayerRecord& p);
// Rebuilds every active player's fortune from its components.
void RecomputeFortune(Play& play);

// The money movements. Every change of a player's cash, loans or booked assets goes through one of these,
// and each moves Player.Fortune by the same net amount, so the fortune identity holds after every one.

// A new player's account: the starting capital as cash, and the fortune that follows from it.
void OpenAccount(PlayerRecord& p, Money capital);
// Money from outside the players (the bank, a prize, a dividend, a win): cash and fortune rise.
void Receive(PlayerRecord& p, Money amount);
// Money that leaves the players from cash alone (a fee kept back from a sale, a robbery): cash and fortune
// fall; nothing is borrowed.
void Pay(PlayerRecord& p, Money amount);
// Money from one player to another: both cash and both fortunes move.
void Transfer(PlayerRecord& from, PlayerRecord& to, Money amount);

// The booked components of the fortune besides cash and loans.
enum class Asset { Sites, Buildings, Shares };
// An asset booked at a value (positive when it is bought or received, negative when it is sold or lost): the
// component and the fortune move together.
void BookAsset(PlayerRecord& p, Asset asset, Money value);
// Bond series bought (positive) or sold (negative) at face value: the count and the fortune move together.
void BookBondSeries(PlayerRecord& p, std::int64_t series);
// Values an asset anew at the current prices: the fortune moves by the difference.
void RevalueAsset(PlayerRecord& p, Asset asset, Money value);

// Bank debt taken or paid back: cash and loans move together and the fortune stays.
void TakeLoan(PlayerRecord& p, Money amount);
void RepayLoan(PlayerRecord& p, Money amount);
// Pays out of cash, and what the cash does not cover is borrowed; the fortune falls by the amount. Returns
// true when a loan was needed (paying exactly the whole cash needs none).
bool PayBorrowingShortfall(PlayerRecord& p, Money amount);

// Re-rating chances of ChargeExpense: re-rate down when a draw is above pDown, up when above pUp.
struct Rerating {
    double pDown;
    double pUp;
};
constexpr Rerating kFeeRerating{0.5, 0.9};          // visitor's fee
constexpr Rerating kPurchaseRerating{0.65, 0.95};   // site purchase, bills, court, chance cards
constexpr Rerating kLeisureRerating{0.6, 0.95};     // vacation, the dice game

// An expense: pays the amount out of the player's cash, borrowing any shortfall, lowers his fortune by it,
// and may re-rate his credit. The caller books what was bought, if anything, and the receiving side.
void ChargeExpense(Play& play, Seat seat, Money amount, Rerating chances);

// Applies Company.PriceChange of a company at once and revalues every active player's shares.
void ApplyShareEvent(Play& play, CompanyId company);
// Revalues every active player's SharesValue at the current prices, keeping the fortunes in step.
void RevalueShares(State& state);
// What a seat's shares are worth at the current prices.
Money SharesValue(const State& state, Seat seat);

// Whether the player holds shares of any company.
bool HasShares(const State& state, Seat seat);
bool OwnsWholeGroup(const State& state, GroupId group, Seat seat);
bool CanBuildInGroup(const State& state, CompanyId company, Seat seat);
int GroupBuildingCount(const State& state, CompanyId company);

}  // namespace tycorra
