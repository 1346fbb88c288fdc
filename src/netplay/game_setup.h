#pragma once
// A game opened for network players, set up as the new-game screens would: seats 1..n join over the
// network, the next ones are computer players.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/play.h"
#include "game/network/host_session.h"
#include "game/network/messages.h"

namespace tycorra::net {

// The seats of the game, or a reason in words why it cannot be played (too few or too many seats).
std::optional<std::string> CheckGameToOpen(const OpenGame& game);
// The kinds of seats 1..4 (index 0 unused); `remoteKind` is what the network seats are (at one computer a
// replay marks them as played there).
std::array<SeatKind, kSeats + 1> SeatKinds(const OpenGame& game, SeatKind remoteKind = SeatKind::OverNetwork);

// A hosted game: the host session over the display's table, the game's random streams, and the game.
struct HostedRules {
    HostedRules(Table& display, const OpenGame& game, std::uint64_t seed, SeatKind remoteKind, HostSettings settings);
    // Sets the game up and attaches it to the session; an error text when the options or the data files
    // are wrong.
    std::optional<std::string> SetUp(const std::string& dataFolder);

    OpenGame opened;
    std::uint64_t seed;
    HostSession session;
    SeededRandom rules;
    SeededRandom looks;
    Play play;
};
// A game prepared as the host's is before its set-up, into which a player's copy is read.
std::optional<std::string> PreparedGame(const std::string& dataFolder, State& prepared);

}  // namespace tycorra::net
