#pragma once
// A network game in one process: a host with its headless display, and players connected to it in memory.
// What the host sends reaches a player at once; what a player sends reaches the host when the test says.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/saved_game.h"
#include "game/network/host_session.h"
#include "game/network/player_session.h"
#include "sim/simulation.h"

namespace tycorra::testing {

struct Remote {
    explicit Remote(const State& prepared) : player(prepared) {}
    net::PlayerSession player;
    std::optional<net::PeerId> peer;
};

class NetworkTable {
public:
    // Seats 1..4 of the kinds given (index 0 unused); seats marked Computer play as computer players, the
    // rest as humans.
    NetworkTable(std::array<net::SeatKind, kSeats + 1> kinds, std::uint64_t seed, net::HostSettings settings = {},
                 int gameType = 4, const std::string& target = "10000000000",
                 net::ComputerTurns computerTurns = net::ComputerTurns::PlayedAtOnce);

    // A player connects and says hello; returns the player's index in remotes.
    std::size_t Join(const std::string& name, const std::string& code, int version = net::kProtocolVersion);
    // Joins again over a new connection as the same player, with the code given.
    void Rejoin(std::size_t remote, const std::string& code);
    void Send(std::size_t remote, const net::Request& request);
    void SendBytes(std::size_t remote, const std::string& bytes);
    void Drop(std::size_t remote);

    Remote& At(std::size_t remote) { return *remotes[remote]; }
    std::string HostGame() const { return WriteGame(play.state); }
    // The game every copy starts from before the host sends its own.
    const State& Prepared() const { return prepared_; }
    // Whether every connected player's copy is the host's game.
    ::testing::AssertionResult CopiesAgree() const;

    HeadlessTable display;
    net::HostSession host;
    SeededRandom rules;
    SeededRandom looks;
    Play play;
    std::vector<std::unique_ptr<Remote>> remotes;
    std::int64_t nowMs = 0;

private:
    State prepared_;
};

}  // namespace tycorra::testing
