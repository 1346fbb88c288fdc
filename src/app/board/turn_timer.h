#pragma once
// The board's one timer for the turn: the rules' turn schedule says what falls due next and when (a
// computer player's move, a second of the game clock, the exit question, a human's turn), and this timer
// fires then and hands it to the board's controller. Held while the board stands still: a pause, a
// question, a minimised window.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "game/board/turn_schedule.h"
#include "game/core/play.h"

namespace tycorra::app {

class TurnTimer : public QObject {
    Q_OBJECT
public:
    explicit TurnTimer(const Play& play, QObject* parent = nullptr);

    // Play starts on the board: the clock counts from now, and a computer player's driver waits its
    // delay at the time scale of now.
    void Start();
    // The turn has passed to a computer player.
    void ArmComputer();
    // The state has changed (a throw has ended, an exit was asked for): the timer is set for what falls
    // due next.
    void Reschedule();
    // The board stands still; on resuming, the clock's second and a computer player's delay count anew.
    void Hold();
    void Resume();
    // Nothing falls due until play starts again or a computer player is armed.
    void Stop();

    bool ComputerArmed() const { return schedule_.ComputerArmed() && timer_.isActive(); }
    bool ClockRunning() const;

signals:
    // What has fallen due, marked served in the schedule: the controller performs it.
    void Fell(tycorra::Due due);

private:
    ScheduleMs Now() const { return clock_.elapsed(); }
    void Fire();

    const Play& play_;
    TurnSchedule schedule_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool held_ = false;
    bool stopped_ = true;
};

}  // namespace tycorra::app
