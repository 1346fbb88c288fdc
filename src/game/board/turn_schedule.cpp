/*
 * Decides which one thing a front end performs next in a game in play, from the game record and
 * two stored due times: the clock's next second and an optional computer move. Restart and
 * ArmComputer set these from the front end's clock. Next only reads them. Served advances them.
 * Because a served second moves on by exactly one second rather than from nowMs, seconds that
 * passed while the front end was busy are each served in turn.
 */
#include "game/board/turn_schedule.h"

#include "game/board/turn_phase.h"
#include "game/endgame/exit_question.h"

namespace tycorra {

namespace {

bool InPlay(const GameRecord& g) { return g.Phase != TurnPhase::NoGame && g.Phase != TurnPhase::GameOver; }

}  // namespace

TurnSchedule::TurnSchedule(int computerDelayMs) : computerDelayMs_(computerDelayMs) {}

void TurnSchedule::Restart(ScheduleMs nowMs) {
    clockDue_ = nowMs + kClockSecondMs;
    // Only a computer move that is already armed is re-timed; an unarmed one stays unarmed.
    if (computerDue_) computerDue_ = nowMs + computerDelayMs_;
}

void TurnSchedule::ArmComputer(ScheduleMs nowMs) { computerDue_ = nowMs + computerDelayMs_; }

Due TurnSchedule::Next(const State& state, ScheduleMs nowMs, ClockService clock) const {
    const GameRecord& g = state.game;
    if (!InPlay(g)) return {};
    // What the turn itself waits for. An exit that was asked for is served before the turn goes on.
    Due turn;
    if (ExitMayBeAsked(g))
        turn = {DueKind::ExitQuestion, nowMs};
    else if (computerDue_ && ComputerMayAct(g) && state.Player(g.CurrentPlayer).Status == PlayerStatus::Computer)
        turn = {DueKind::ComputerMove, *computerDue_};
    else if (g.Phase == TurnPhase::HumanToMove)
        turn = {DueKind::HumanTurn, nowMs};

    const bool clockRuns = g.GameType == GameType::RichestAfterTime;
    if (clockRuns) {
        // With EachSecond the clock wins when its second comes no later than the turn. For
        // example, with the clock due at 5000 and a computer move due at 5000, the tick is
        // returned first. A Nothing turn carries kNever, so the clock always wins it. A HumanTurn
        // at nowMs yields to the clock only once the second has come.
        const bool clockFirst = clock == ClockService::EachSecond
                                    ? clockDue_ <= turn.atMs
                                    : clockDue_ <= nowMs || turn.kind == DueKind::Nothing;
        if (clockFirst) return {DueKind::ClockTick, clockDue_};
    }
    // A human's turn is due now whatever the stored time, so atMs here only says when to wake for
    // the next tick.
    if (turn.kind == DueKind::HumanTurn) turn.atMs = clockRuns && clock == ClockService::EachSecond ? clockDue_ : kNever;
    return turn;
}

void TurnSchedule::Served(const Due& due) {
    if (due.kind == DueKind::ComputerMove) computerDue_.reset();
    if (due.kind == DueKind::ClockTick) clockDue_ += kClockSecondMs;
}

}  // namespace tycorra
