#pragma once
// Invariants that hold after every throw of a game; the simulator's --check, opening a saved game and
// the tests use them.

#include <array>
#include <optional>
#include <string>

#include "game/core/play.h"

namespace tycorra {

// What the checks compare against: the state just before a throw.
struct BeforeThrow {
    Seat seat = kNoSeat;
    std::array<std::int32_t, kSeats + 1> historyLength{};
};

BeforeThrow Capture(const Play& play);
// The first violated invariant, named by its field, or nothing. Once the game is over only the holdings
// and ownership are checked, not the turn.
std::optional<std::string> CheckInvariants(const Play& play, const BeforeThrow& before, bool gameOver = false);
// The same between throws, without comparing with the throw before: what every saved game must satisfy.
std::optional<std::string> CheckGameState(const Play& play, bool gameOver = false);

// The largest amount a game holds: under half of what the currency can carry, so that the sums of the
// next turns still fit, and far above what long games of computer players reach.
extern const Money kLargestPlayableAmount;
// Every amount, and the sums the turns form from them (a seat's wealth, its shares at their prices,
// everything built or buildable on the board), within kLargestPlayableAmount. Checked before the other
// invariants, whose sums could not be formed otherwise.
std::optional<std::string> CheckAmountsPlayable(const State& state);

}  // namespace tycorra
