#include "game/network/seat_marks.h"

#include "game/core/setup.h"

namespace tycorra::net {

namespace {

bool HumanTakingPart(const State& game, Seat seat) { return game.IsActive(seat) && game.Player(seat).Status == PlayerStatus::Human; }

}  // namespace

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
    if (IsHallOfFameGame(game)) return kHallOfFameNotOverNetwork;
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
