#pragma once
// The turn schedule: what falls due next in a game in play, and when. It alone orders a computer player's
// move, the seconds of the game clock, the exit question and a human's turn. A front end (the board, the
// simulator, a host without a display) keeps the time and the timers: it tells the schedule when play
// starts and when the turn passes to a computer player, asks Next, waits until what is due comes, marks it
// served and performs it.

#include <cstdint>
#include <limits>
#include <optional>

#include "game/computer/driver.h"
#include "game/core/state.h"

namespace tycorra {

// A moment on the front end's clock, in milliseconds.
using ScheduleMs = std::int64_t;
constexpr ScheduleMs kNever = std::numeric_limits<ScheduleMs>::max();
// The game clock of "Richest after time" ticks once a second.
constexpr int kClockSecondMs = 1000;

enum class DueKind {
    Nothing,       // no game in play, or a throw or a business phase is under way and nothing else may start
    ClockTick,     // a second of the game clock of "Richest after time": ClockSecond
    ExitQuestion,  // an exit was requested and the turn has settled: AskExitQuestion
    ComputerMove,  // the computer player's business and throw: RunComputerDriver
    HumanTurn,     // a human is to move: nothing happens until he acts
};

struct Due {
    DueKind kind = DueKind::Nothing;
    // When it falls due. A human's turn is due at once and lasts until he acts; for it this is when the
    // next other thing falls due (the clock's second), kNever when nothing will.
    ScheduleMs atMs = kNever;
};

// How a front end serves the game clock.
enum class ClockService {
    EachSecond,     // a timer fires at each second, also while a throw runs (the board, a host)
    AfterEachStep,  // its time moves only by the waits of play, and the seconds that have passed are served
                    // after each of its steps (the simulator)
};

class TurnSchedule {
public:
    // computerDelayMs: how long a computer player's driver waits once the turn has passed to him (the
    // board's tests shorten it).
    explicit TurnSchedule(int computerDelayMs = kComputerDriverDelayMs);

    // Play starts, or comes back after the front end held its timers (a pause, a question, a minimised
    // window): the clock's next second, and the move of a computer player who is armed, count from nowMs.
    void Restart(ScheduleMs nowMs);
    // The turn has passed to a computer player (Table::ArmComputerDriver): his move falls due after the
    // driver's delay.
    void ArmComputer(ScheduleMs nowMs);
    bool ComputerArmed() const { return computerDue_.has_value(); }

    // What is due next at nowMs, and when: the earliest of the clock's next second (while a timed game
    // is in play), the exit question (at once, once the turn has settled), an armed computer player's move
    // and a human's turn. Among things due at the same time the clock comes first, then the exit question,
    // then the computer player; a human's turn comes after everything that is due by nowMs. A front end that
    // serves the clock after each step learns of a second only once it has passed, unless nothing else can
    // happen before it.
    Due Next(const State& state, ScheduleMs nowMs, ClockService clock = ClockService::EachSecond) const;
    // The front end is about to perform what was due: a computer player's driver is spent, the clock's next
    // second comes a second later. Marked before it is performed, as performing it may arm the next one.
    void Served(const Due& due);

private:
    int computerDelayMs_;
    std::optional<ScheduleMs> computerDue_;
    ScheduleMs clockDue_ = kClockSecondMs;
};

}  // namespace tycorra
