// Must not compile: a seat is never compared with a company.
#include "game/core/ids.h"

bool SeatIsCompany(tycorra::Seat seat, tycorra::CompanyId company) { return seat == company; }
