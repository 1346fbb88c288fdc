#pragma once
// Invariants that hold after every throw of a game; the simulator's --check and the tests use them.

#include <array>
#include <optional>
#include <string>

#include "core/play.h"

namespace tycorra {

// What the checks compare against: the state just before a throw.
struct BeforeThrow {
    int seat = 0;
    std::array<std::int32_t, kSeats + 1> historyLength{};
};

BeforeThrow Capture(const Play& play);
// The first violated invariant, named by its field, or nothing. Once the game is over only the holdings
// and ownership are checked, not the turn.
std::optional<std::string> CheckInvariants(const Play& play, const BeforeThrow& before, bool gameOver = false);

}  // namespace tycorra
