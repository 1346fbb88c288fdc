#pragma once
// The fortune and the shared money operations every business event goes through.

#include "core/play.h"

namespace tycorra {

// Fortune = Cash + SitesValue + BuildingsValue + SharesValue + BondSeries x 1,000,000 - Loans.
Money FortuneOf(const PlayerRecord& p);
// The board's "Assets": everything but cash and loans.
Money AssetsOf(const PlayerRecord& p);
// Rebuilds every active player's fortune from its components.
void RecomputeFortune(Play& play);

// Re-rating chances of ChargeExpense: re-rate down when a draw is above pDown, up when above pUp.
struct Rerating {
    double pDown;
    double pUp;
};
constexpr Rerating kFeeRerating{0.5, 0.9};          // visitor's fee
constexpr Rerating kPurchaseRerating{0.65, 0.95};   // site purchase, bills, court, chance cards
constexpr Rerating kLeisureRerating{0.6, 0.95};     // vacation, the dice game

// Pays an amount out of a player's cash, borrowing any shortfall, and may re-rate his credit.
// The caller adjusts the fortune and the receiving side.
void ChargeExpense(Play& play, int seat, Money amount, Rerating chances);

// Applies Company.PriceChange of a company at once and revalues every active player's shares.
void ApplyShareEvent(Play& play, int company);
// Revalues every active player's SharesValue at the current prices, keeping the fortunes in step.
void RevalueShares(State& state);

// who = 1..4: that player holds shares; who = 10: any active player holds shares.
bool HasShares(const State& state, int who);
bool OwnsWholeGroup(const State& state, int group, int seat);
bool CanBuildInGroup(const State& state, int company, int seat);
int GroupBuildingCount(const State& state, int company);

}  // namespace tycorra
