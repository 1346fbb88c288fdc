#include "game/network/seat_marks.h"


namespace tycorra::net {

namespace {

// As set up on the players screen: while the game waits for its players, a network seat nobody has taken
// yet is played by the computer.
bool HumanTakingPart(const State& game, Seat seat) { return game.IsActive(seat) && game.Player(seat).StatusAtStart == PlayerStatus::Human; }

}  // namespace

bool SetUpForHallOfFame(const State& game) { return game.game.HallOfFameGame == 2; }

SeatMarks DefaultSeatMarks(const State& game) {
    SeatMarks marks{};
    marks.fill(SeatKind::Computer);
    bool hereTaken = false;
    for (Seat s : AllSeats()) {
        if (!HumanTakingPart(game, s)) continue;
        marks[SeatIndex(s)] = hereTaken ? SeatKind::OverNetwork : SeatKind::AtThisComputer;
        hereTaken = true;
    }
    return marks;
}

void MarkSeat(const State& game, SeatMarks& marks, Seat seat, SeatKind kind) {
    if (!IsSeat(seat) || !HumanTakingPart(game, seat) || kind == SeatKind::Computer) return;
    marks[SeatIndex(seat)] = kind;
}

std::optional<std::string> CheckSeatMarks(const State& game, const SeatMarks& marks) {
    if (SetUpForHallOfFame(game)) return kHallOfFameNotOverNetwork;
    bool here = false, overNetwork = false;
    for (Seat s : AllSeats()) {
        if (!HumanTakingPart(game, s)) continue;
        here = here || marks[SeatIndex(s)] == SeatKind::AtThisComputer;
        overNetwork = overNetwork || marks[SeatIndex(s)] == SeatKind::OverNetwork;
    }
    if (!here) return kNobodyAtThisComputer;
    if (!overNetwork) return kNobodyOverNetwork;
    return std::nullopt;
}

}  // namespace tycorra::net
