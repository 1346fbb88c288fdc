#pragma once
// A scripted player: what a person might ask for on their turn, and which button of a screen they press,
// chosen from the game as it stands and a seeded stream of its own. The same script plays over the network
// (from a player's copy of the game) and at one computer (from the game itself), so that both make the same
// choices at the same moments.

#include <cstdint>
#include <optional>
#include <random>

#include "game/core/state.h"
#include "game/core/table.h"
#include "game/network/requests.h"

namespace tycorra::net {

class ScriptedPlay {
public:
    explicit ScriptedPlay(std::uint32_t seed) : rng_(seed) {}

    // Some business before the throw, or nothing.
    std::optional<Request> Business(const State& game, Seat me);
    // A button among those the screen offers: mostly the computer's answer, now and then another.
    int Press(const EventScreen& screen);

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::mt19937 rng_;
    int presses_ = 0;
};

}  // namespace tycorra::net
