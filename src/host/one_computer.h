#pragma once
// The same game played at one computer: the seats the network players would take are played at the host's
// own display by the same scripts, each request through the same operation, each screen answered as the
// script would answer it over the network. Its saved game is what a network game of the same seed and
// scripts must end with.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/network/messages.h"

namespace tycorra::net {

struct ScriptedSeat {
    std::string name;
    std::uint32_t scriptSeed = 1;
};

struct OneComputerResult {
    std::string savedGame;
    std::string error;  // the game could not be set up, or play stopped where no script could move
};

// Seats 1..n of `game` are the scripted seats in order.
OneComputerResult PlayAtOneComputer(const OpenGame& game, std::uint64_t seed, const std::vector<ScriptedSeat>& seats,
                                    const std::string& dataFolder);

}  // namespace tycorra::net
