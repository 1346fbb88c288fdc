#pragma once
// The one place where a network message's plain numbers become the game's seats and companies and back:
// a message carries numbers, the rules take seats and companies.

#include <optional>

#include "game/core/ids.h"
#include "game/finance/buildings.h"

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

// A bond loan travels as its index 0..99. Any other number becomes a loan that no operation knows, which
// the bonds refuse with the game's own text.
inline int BondLoanNumber(BondLoan loan) { return static_cast<int>(loan); }
inline BondLoan BondLoanFromNumber(int n) { return n < 0 || n >= kBondIssues ? BondLoan{-1} : ToBondLoan(n); }

// An item of construction travels as one number: 0..3 the group's slots, 4..7 the main building's levels
// 1..4, 8..10 the three elements of infrastructure. Any other number becomes an item the buildings refuse.
constexpr int kFirstLevelNumber = 4;
constexpr int kFirstElementNumber = 8;
inline int BuildingItemNumber(BuildingItem item) {
    switch (item.kind) {
        case BuildingItem::Kind::GroupSlot: return item.number;
        case BuildingItem::Kind::MainLevel: return kFirstLevelNumber - 1 + item.number;
        case BuildingItem::Kind::Infrastructure: return kFirstElementNumber + item.number;
    }
    return -1;
}
inline BuildingItem BuildingItemFromNumber(int n) {
    if (n < kFirstLevelNumber) return BuildingItem::Slot(n);
    if (n < kFirstElementNumber) return BuildingItem::Level(n - kFirstLevelNumber + 1);
    return BuildingItem::Element(n - kFirstElementNumber);
}

}  // namespace tycorra::net
