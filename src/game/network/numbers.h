#pragma once
// The one place where a network message's plain numbers become the game's seats and companies and back:
// a message carries numbers, the rules take seats and companies.

#include <optional>

#include "game/core/ids.h"

namespace tycorra::net {

inline int SeatNumber(Seat seat) { return static_cast<int>(seat); }
// A seat of the game (1..4), or nothing for any other number.
inline std::optional<Seat> SeatFromNumber(int n) {
    if (n < 1 || n > kSeats) return std::nullopt;
    return ToSeat(n);
}

inline int CompanyNumber(CompanyId company) { return static_cast<int>(company); }
// A number outside 1..28 becomes "no company", which every operation refuses with the game's own text.
inline CompanyId CompanyFromNumber(int n) { return n < 1 || n > kCompanies ? kNoCompany : ToCompany(n); }

}  // namespace tycorra::net
