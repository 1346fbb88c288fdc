// The turn schedule: what falls due next in every phase of a turn, in which order when several things are
// due, and how a front end's timers and the simulator's steps see the clock.

#include <gtest/gtest.h>

#include <optional>

#include "game/board/turn_schedule.h"

namespace tycorra {
namespace {

constexpr int kDelay = 1200;  // the computer player's driver; the clock's first second falls at 1000

// Each case is one schedule question: the game's phase and mode, whether and when the computer
// driver was armed, the time asked, and the due kind and time expected.
struct Case {
    const char* what;
    TurnPhase phase;
    PlayerStatus status;  // of the current player
    bool timed;  // "Richest after time"
    bool exitRequested;
    // An empty value means the driver was never armed.
    std::optional<ScheduleMs> armedAt;
    ScheduleMs now;
    ClockService clock;
    DueKind kind;
    ScheduleMs atMs;
};

constexpr auto Each = ClockService::EachSecond;
constexpr auto Step = ClockService::AfterEachStep;

TEST(TurnSchedule, SaysWhatFallsDueNextAndWhen) {
    // Armed at 0, the move falls due at 1,200. In a timed game, the clock's second at 1,000 comes
    // first when timers run each second, but stepping with AfterEachStep jumps to the move. At
    // 1,200 the second that passed is served first. Armed at −200, the move ties with the second
    // at 1,000, and the clock wins. The exit question is due at once, but never during a throw.
    const Case cases[] = {
        {"no game on the board", TurnPhase::NoGame, PlayerStatus::Human, true, false, {}, 0, Each, DueKind::Nothing, kNever},
        {"a game that has ended", TurnPhase::GameOver, PlayerStatus::Computer, true, false, 0, 5000, Each, DueKind::Nothing, kNever},
        {"a human's turn without a clock", TurnPhase::HumanToMove, PlayerStatus::Human, false, false, {}, 300, Each, DueKind::HumanTurn, kNever},
        {"a human's turn until the clock's second", TurnPhase::HumanToMove, PlayerStatus::Human, true, false, {}, 300, Each, DueKind::HumanTurn, 1000},
        {"the clock's second that has come", TurnPhase::HumanToMove, PlayerStatus::Human, true, false, {}, 1000, Each, DueKind::ClockTick, 1000},
        {"a second passed, before the simulator's human throws", TurnPhase::HumanToMove, PlayerStatus::Human, true, false, {}, 1700, Step, DueKind::ClockTick, 1000},
        {"a computer player after his driver's delay", TurnPhase::ComputerToMove, PlayerStatus::Computer, false, false, 0, 0, Each, DueKind::ComputerMove, kDelay},
        {"the clock ticks during the driver's delay", TurnPhase::ComputerToMove, PlayerStatus::Computer, true, false, 0, 0, Each, DueKind::ClockTick, 1000},
        {"the simulator steps over the delay to the move", TurnPhase::ComputerToMove, PlayerStatus::Computer, true, false, 0, 0, Step, DueKind::ComputerMove, kDelay},
        {"and serves the seconds that passed first", TurnPhase::ComputerAfterHuman, PlayerStatus::Computer, true, false, 0, kDelay, Step, DueKind::ClockTick, 1000},
        {"the clock before a computer player due at once", TurnPhase::ComputerToMove, PlayerStatus::Computer, true, false, -200, 1000, Each, DueKind::ClockTick, 1000},
        {"a computer player whose driver is spent", TurnPhase::ComputerToMove, PlayerStatus::Computer, false, false, {}, 5000, Each, DueKind::Nothing, kNever},
        {"a seat taken over by a human", TurnPhase::ComputerToMove, PlayerStatus::Human, false, false, 0, 5000, Each, DueKind::Nothing, kNever},
        {"the exit question before a human's turn", TurnPhase::HumanToMove, PlayerStatus::Human, false, true, {}, 700, Each, DueKind::ExitQuestion, 700},
        {"the exit question before a computer player's move", TurnPhase::ComputerToMove, PlayerStatus::Computer, false, true, 0, 2000, Each, DueKind::ExitQuestion, 2000},
        {"no exit while a throw runs", TurnPhase::Throwing, PlayerStatus::Human, false, true, {}, 700, Each, DueKind::Nothing, kNever},
        {"the clock ticks while a throw runs", TurnPhase::Throwing, PlayerStatus::Computer, true, true, {}, 700, Each, DueKind::ClockTick, 1000},
        {"only the clock can end a game whose time is up", TurnPhase::WaitingForClock, PlayerStatus::Computer, true, false, {}, 400, Step, DueKind::ClockTick, 1000},
    };
    for (const Case& c : cases) {
        State state;
        GameRecord& g = state.game;
        g.Phase = c.phase;
        g.CurrentPlayer = Seat{1};
        g.PlayerCount = 2;
        g.GameType = c.timed ? GameType::RichestAfterTime : GameType::UntilAllBankrupt;
        g.ExitRequested = c.exitRequested;
        state.Player(Seat{1}).Status = c.status;
        TurnSchedule schedule(kDelay);
        // Restarting at 0 puts the clock's first second at 1,000.
        schedule.Restart(0);
        // The driver is armed only in the cases that give armedAt.
        if (c.armedAt) schedule.ArmComputer(*c.armedAt);
        const Due due = schedule.Next(state, c.now, c.clock);
        EXPECT_EQ(due.kind, c.kind) << c.what;
        EXPECT_EQ(due.atMs, c.atMs) << c.what;
    }
}

// Served, the computer player's driver is spent and the clock's next second comes a second later; the
// schedule restarted after a hold counts both anew.
TEST(TurnSchedule, ServedAndRestarted) {
    State state;
    state.game.Phase = TurnPhase::ComputerToMove;
    state.game.CurrentPlayer = Seat{1};
    state.game.GameType = GameType::RichestAfterTime;
    state.Player(Seat{1}).Status = PlayerStatus::Computer;
    TurnSchedule schedule(kDelay);
    schedule.Restart(0);
    schedule.ArmComputer(0);
    std::vector<std::pair<DueKind, ScheduleMs>> served;
    for (ScheduleMs now = 0; now <= 2500; now += 100) {
        // Serves everything due at or before now, asking again after each serve, so several items
        // due at once come out one by one in order.
        for (Due due = schedule.Next(state, now); due.atMs <= now; due = schedule.Next(state, now)) {
            schedule.Served(due);
            served.emplace_back(due.kind, due.atMs);
        }
    }
    const std::vector<std::pair<DueKind, ScheduleMs>> expected = {
        {DueKind::ClockTick, 1000}, {DueKind::ComputerMove, kDelay}, {DueKind::ClockTick, 2000}};
    // Between 0 and 2,500 the schedule serves the second at 1,000, the move at 1,200 and the
    // second at 2,000. The next second, at 3,000, lies beyond the loop.
    EXPECT_EQ(served, expected);
    // Serving the move disarms the driver.
    EXPECT_FALSE(schedule.ComputerArmed());

    // A pause from 2500 to 9000: the driver armed before it waits its whole delay after it.
    schedule.ArmComputer(2400);
    // Restarting at 9,000 counts the clock from there, so the next second falls at 10,000. The
    // driver armed at 2,400 waits its full 1,200 from 9,000.
    schedule.Restart(9000);
    EXPECT_EQ(schedule.Next(state, 9000).atMs, 10000);  // the clock's second, counted anew
    state.game.GameType = GameType::UntilAllBankrupt;
    // An untimed game has no clock second, so the move at 10,200 comes next.
    EXPECT_EQ(schedule.Next(state, 9000).kind, DueKind::ComputerMove);
    EXPECT_EQ(schedule.Next(state, 9000).atMs, 9000 + kDelay);
}

}  // namespace
}  // namespace tycorra
