/*
 * Keeps a board animation's running and held flags in step with its timer, and makes sure Finished
 * is emitted at most once between one Begin and the next End.
 */
#include "app/board/board_animation.h"

#include "app/presentation/waiting.h"

namespace tycorra::app {

BoardAnimation::BoardAnimation(QObject* parent) : QObject(parent) {}

void BoardAnimation::Hold() {
    // Only a ticking timer counts as held, so Resume never starts a timer that was idle before
    // Hold.
    if (!timer_.isActive()) return;
    held_ = true;
    timer_.stop();
}

void BoardAnimation::Resume() {
    if (held_) timer_.start();
    held_ = false;
}

void BoardAnimation::Stop() { End(); }

void BoardAnimation::Begin() {
    running_ = true;
    held_ = false;
}

void BoardAnimation::End() {
    timer_.stop();
    held_ = false;
    // A second End, or an End with no Begin before it, stops the timer but emits no second
    // Finished.
    if (!running_) return;
    running_ = false;
    emit Finished();
}

void WaitUntilFinished(BoardAnimation& animation) {
    if (animation.Running()) WaitForSignal(&animation, &BoardAnimation::Finished);
}

}  // namespace tycorra::app
