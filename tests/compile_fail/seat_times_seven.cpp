// Must not compile: a seat is no number to multiply.
#include "game/core/ids.h"

int SevenSeats(tycorra::Seat seat) { return seat * 7; }
