#pragma once
// The seats of a game hosted at a computer with a display: each human taking part plays at this computer or
// joins over the network; computer players stay computer players.

#include <array>
#include <optional>
#include <string>

#include "game/core/state.h"
#include "game/network/host_session.h"

namespace tycorra::net {

using SeatMarks = std::array<SeatKind, kSeats + 1>;  // seats 1..4, index 0 unused

constexpr char kHallOfFameNotOverNetwork[] = "A game for the Hall of Fame cannot be played over the network.";
constexpr char kNobodyAtThisComputer[] = "At least one player must play at this computer.";
constexpr char kNobodyOverNetwork[] = "At least one player must join over the network.";

// The marks a game set up on the players screen starts with: the first human plays at this computer, the
// other humans join over the network.
SeatMarks DefaultSeatMarks(const State& game);
// Marks a human's seat; a computer player's seat or one not taking part keeps its mark.
void MarkSeat(const State& game, SeatMarks& marks, Seat seat, SeatKind kind);
// The game was set up for the Internet hall of fame (its box on the players screen), which is played at one
// computer.
bool SetUpForHallOfFame(const State& game);
// Why the game cannot be hosted with these marks, or nothing: a hall-of-fame game is played at one
// computer, and a network game has a player at this computer and at least one over the network.
std::optional<std::string> CheckSeatMarks(const State& game, const SeatMarks& marks);

}  // namespace tycorra::net
