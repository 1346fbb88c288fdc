// Compiles: the same sums with the numbers said, so that the files beside it fail for their own line alone.
#include "game/core/ids.h"

bool SeatIsCompany(tycorra::Seat seat, tycorra::CompanyId company) {
    return tycorra::Number(seat) == tycorra::Number(company);
}
int SevenSeats(tycorra::Seat seat) { return tycorra::Number(seat) * 7; }
