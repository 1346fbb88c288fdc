#pragma once
// Small helpers for the square-event tests: the draw that gives a wanted whole number, and a table of
// players set to a wanted wealth.

#include "game/core/play.h"
#include "game/finance/fortune.h"

namespace tycorra::testing {

// The draw r for which Int(r x (high - low + 1)) + low is value.
inline float DrawFor(int value, int low, int high) {
    return (static_cast<float>(value - low) + 0.5f) / static_cast<float>(high - low + 1);
}

// Gives a player exactly this cash and nothing else, so that his fortune is the cash.
inline void SetCash(Play& play, int seat, long long dollars) {
    PlayerRecord& p = play.Player(ToSeat(seat));
    p.Cash = Money::FromWhole(dollars);
    p.Loans = Money();
    RecomputeFortune(play);
}

// Every active player holds this cash, so the table's average fortune is the amount.
inline void SetEveryonesCash(Play& play, long long dollars) {
    for (Seat s : AllSeats())
        if (play.IsActive(s)) SetCash(play, Number(s), dollars);
}

inline bool FortunesAdd(const Play& play) {
    for (Seat s : AllSeats())
        if (play.IsActive(s) && play.Player(s).Fortune != FortuneOf(play.Player(s))) return false;
    return true;
}

}  // namespace tycorra::testing
