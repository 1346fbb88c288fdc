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

// Every field within the range of its saved game item (saved_game_items.h), and the sums the turns form
// from them (a seat's wealth with a lap's interest, its shares at their prices, everything built or
// buildable on the board) within kLargestPlayable. Checked before the other invariants, whose sums could
// not be formed otherwise.
std::optional<std::string> CheckAmountsPlayable(const State& state);

}  // namespace tycorra
