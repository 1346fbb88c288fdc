/*
 * Drives the rules' turn schedule from one single-shot timer measured against an elapsed clock.
 * Reschedule asks the schedule what falls due next and arms the timer for the gap, clamped to
 * 0..INT_MAX ms. Fire checks again what is due, marks it served and emits Fell. held_ and stopped_
 * keep Reschedule from arming anything, and Start and Resume restart the schedule at the current
 * time.
 */
#include "app/board/turn_timer.h"

#include <algorithm>
#include <climits>

#include "app/presentation/time_scale.h"

namespace tycorra::app {

TurnTimer::TurnTimer(const Play& play, QObject* parent) : QObject(parent), play_(play) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TurnTimer::Fire);
    clock_.start();
}

void TurnTimer::Start() {
    schedule_ = TurnSchedule(Scaled(kComputerDriverDelayMs));
    schedule_.Restart(Now());
    held_ = false;
    stopped_ = false;
    Reschedule();
}

void TurnTimer::ArmComputer() {
    schedule_.ArmComputer(Now());
    stopped_ = false;
    Reschedule();
}

void TurnTimer::Reschedule() {
    if (stopped_ || held_) return;
    const ScheduleMs now = Now();
    const Due due = schedule_.Next(play_.state, now);
    // kNever means nothing is due, so the timer stays off until something calls Reschedule again.
    if (due.atMs == kNever) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::clamp<ScheduleMs>(due.atMs - now, 0, INT_MAX)));
}

void TurnTimer::Hold() {
    held_ = true;
    timer_.stop();
}

void TurnTimer::Resume() {
    if (!held_) return;
    held_ = false;
    schedule_.Restart(Now());
    Reschedule();
}

void TurnTimer::Stop() {
    timer_.stop();
    held_ = false;
    stopped_ = true;
}

bool TurnTimer::ClockRunning() const {
    return timer_.isActive() && play_.Game().GameType == GameType::RichestAfterTime;
}

void TurnTimer::Fire() {
    const ScheduleMs now = Now();
    const Due due = schedule_.Next(play_.state, now);
    // Nothing due, a human's turn or a time still ahead is never emitted; the timer is only set
    // again.
    if (due.kind == DueKind::Nothing || due.kind == DueKind::HumanTurn || due.atMs > now) {
        Reschedule();
        return;
    }
    schedule_.Served(due);
    // The clock keeps its seconds while what has fallen due runs.
    Reschedule();
    emit Fell(due);
    // The Fell handler may change the state or call Hold or Stop, so the timer is set once more;
    // while held or stopped this returns at once.
    Reschedule();
}

}  // namespace tycorra::app
