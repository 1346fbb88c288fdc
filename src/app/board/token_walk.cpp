/*
 * Runs the token's walk by calling the given step function until it reports arrival, either at
 * once or one call per timer tick, and keeps the scene's walking flag matching the animation. Walk
 * stores step and hurry first. The immediate path, Tick and Stop all go through Step, which counts
 * the step and emits a frame. Arrive clears the flag, draws once more and ends the animation.
 */
#include "app/board/token_walk.h"

#include "app/presentation/time_scale.h"

namespace tycorra::app {

TokenWalk::TokenWalk(bool& walking, QObject* parent) : BoardAnimation(parent), walking_(walking) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TokenWalk::Tick);
}

void TokenWalk::Walk(int intervalMs, std::function<bool()> step, std::function<bool()> hurry, bool animate) {
    step_ = std::move(step);
    hurry_ = std::move(hurry);
    steps_ = 0;
    // Without animate neither Begin nor the timer runs, and walking_ is left untouched.
    if (!animate) {
        while (!Step()) {
        }
        return;
    }
    Begin();
    timer_.start(Scaled(intervalMs));
    walking_ = true;
}

void TokenWalk::Hold() {
    BoardAnimation::Hold();
    walking_ = Ticking();
}

void TokenWalk::Resume() {
    BoardAnimation::Resume();
    walking_ = Ticking();
}

void TokenWalk::Stop() {
    if (!Running()) return;
    while (!Step()) {
    }
    Arrive();
}

void TokenWalk::Tick() {
    bool arrived = false;
    do {
        arrived = Step();
    } while (!arrived && hurry_());
    if (arrived) Arrive();
}

bool TokenWalk::Step() {
    ++steps_;
    const bool arrived = step_();
    emit Frame();
    return arrived;
}

void TokenWalk::Arrive() {
    walking_ = false;
    emit Frame();
    End();
}

}  // namespace tycorra::app
