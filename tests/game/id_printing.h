#pragma once
// Seats, companies, squares, groups and loans in failure messages by the game's own numbers.

#include <ostream>

#include "game/core/ids.h"

namespace tycorra {
inline std::ostream& operator<<(std::ostream& os, Seat seat) { return os << "seat " << Number(seat); }
inline std::ostream& operator<<(std::ostream& os, CompanyId company) { return os << "company " << Number(company); }
inline std::ostream& operator<<(std::ostream& os, Square square) { return os << "square " << Number(square); }
inline std::ostream& operator<<(std::ostream& os, GroupId group) { return os << "group " << Number(group); }
inline std::ostream& operator<<(std::ostream& os, BondLoan loan) { return os << "loan " << Number(loan); }
}  // namespace tycorra
