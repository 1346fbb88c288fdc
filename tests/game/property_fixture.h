#pragma once
// Small helpers for the property and finance tests: hand companies and cash to seats so a case shows
// only what it is about.

#include <ostream>

#include "game/core/format.h"
#include "game/finance/fortune.h"
#include "test_game.h"

namespace tycorra {
// Amounts in failure messages as the game writes them.
inline void PrintTo(const Money& m, std::ostream* os) { *os << m.ToPlainString(); }
}  // namespace tycorra

namespace tycorra::testing {

// The seat owns the company as if it had bought it; the fortune is rebuilt from the components.
inline void GiveCompany(Play& play, int seat, int company) {
    play.Company(ToCompany(company)).Owner = ToSeat(seat);
    play.Player(ToSeat(seat)).SitesOwned += 1;
    play.Player(ToSeat(seat)).SitesValue += play.Company(ToCompany(company)).SitePrice;
    RecomputeFortune(play);
}

inline void SetCash(Play& play, int seat, Money cash) {
    play.Player(ToSeat(seat)).Cash = cash;
    RecomputeFortune(play);
}

// Every company of the group with its three infrastructure elements, owned by the seat.
inline void GiveBuildableGroup(Play& play, int seat, int group) {
    const GroupId g = ToGroup(group);
    for (CompanyId c = FirstCompanyOf(g); c <= LastCompanyOf(g); ++c) {
        GiveCompany(play, seat, Number(c));
        play.Company(c).Infrastructure = {true, true, true};
    }
}

// A draw u such that Int(u x 1000) + 1000 is the series number.
inline float DrawFor(int seriesNumber) { return (static_cast<float>(seriesNumber - 1000) + 0.5f) / 1000.0f; }

}  // namespace tycorra::testing
