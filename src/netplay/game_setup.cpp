/*
 * Checks a request to open a network game, maps seat numbers to seat kinds, and builds and sets up
 * the host's game from a seed. HostedRules owns the session, two seeded random streams and the
 * Play, and SetUp must follow construction before the session is used. PreparedGame builds the
 * pre-setup state that a player's copy is read into.
 */
#include "netplay/game_setup.h"

#include "game/core/setup.h"
#include "game/network/join_code.h"
#include "sim/headless_table.h"
#include "sim/simulation.h"

namespace tycorra::net {

// Sums the seats. For example, 1 network + 0 computer = 1 and 3 + 2 = 5 (over kSeats) are refused,
// and so is a negative computer count.
std::optional<std::string> CheckGameToOpen(const OpenGame& game) {
    const int seats = game.networkSeats + game.computerSeats;
    if (game.networkSeats < 1 || game.computerSeats < 0 || seats < 2 || seats > kSeats)
        return "A game has two to four players, at least one of them over the network.";
    if (game.gameType < 1 || game.gameType > 4) return "The game type is 1 to 4.";
    return std::nullopt;
}

std::array<SeatKind, kSeats + 1> SeatKinds(const OpenGame& game, SeatKind remoteKind) {
    std::array<SeatKind, kSeats + 1> kinds{};
    kinds.fill(SeatKind::Computer);
    for (int n = 1; n <= kSeats; ++n) kinds[static_cast<std::size_t>(n)] = n <= game.networkSeats ? remoteKind : SeatKind::Computer;
    return kinds;
}

// Initialisers run in declaration order. `session` is built before `play`, which takes its table,
// and the looks stream is seeded from `seed` XORed with a fixed nonzero constant, so its seed
// never equals the rules stream's.
HostedRules::HostedRules(Table& display, const OpenGame& game, std::uint64_t seed, SeatKind remoteKind, HostSettings settings)
    : opened(game),
      seed(seed),
      session(display, SeatKinds(game, remoteKind), settings, NewJoinCode()),
      rules(seed),
      looks(seed ^ 0x5DEECE66DULL),
      play(session.GameTable(), rules, looks) {}

// Checks the game again, since the constructor does not. With 2 network and 1 computer seat, seats
// become {1,2,3} and humans {1,2}. The session is attached only after a successful set-up.
std::optional<std::string> HostedRules::SetUp(const std::string& dataFolder) {
    const OpenGame& game = opened;
    if (auto refusal = CheckGameToOpen(game)) return refusal;
    play.dataFolder = dataFolder;
    play.ui.LargeLayout = true;
    SimOptions options;
    options.seed = seed;
    options.gameType = game.gameType;
    options.target = game.target;
    options.dataFolder = dataFolder;
    options.seats.clear();
    for (int n = 1; n <= game.networkSeats + game.computerSeats; ++n) {
        options.seats.push_back(n);
        if (n <= game.networkSeats) options.humans.push_back(n);
    }
    if (auto error = SetUpGame(play, options)) return error;
    session.Attach(play);
    return std::nullopt;
}

// Uses fixed seeds and a silent table, since only the data-derived state is kept; it is copied out
// and the temporary Play is discarded.
std::optional<std::string> PreparedGame(const std::string& dataFolder, State& prepared) {
    SeededRandom rules(1), looks(2);
    HeadlessTable quiet;
    Play blank(quiet, rules, looks);
    blank.dataFolder = dataFolder;
    if (auto error = PrepareGame(blank)) return error;
    prepared = blank.state;
    return std::nullopt;
}

}  // namespace tycorra::net
