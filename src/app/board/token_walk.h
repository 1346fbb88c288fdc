#pragma once
// The walk of the current player's token, one square a step on the step timer, until it has arrived.

#include <functional>

#include "app/board/board_animation.h"

namespace tycorra::app {

class TokenWalk : public BoardAnimation {
    Q_OBJECT
public:
    // walking: the scene's view of whether the token is on the move (drawn at full size on its square).
    explicit TokenWalk(bool& walking, QObject* parent = nullptr);
    // Calls step() every intervalMs until it says the token has arrived. Without animate the whole walk is
    // done at once; once hurry() holds at a step (an exit was asked for) the rest is done in that step.
    void Walk(int intervalMs, std::function<bool()> step, std::function<bool()> hurry, bool animate);
    void Hold() override;
    void Resume() override;
    // The rest of the walk at once.
    void Stop() override;
    // How many steps the last walk took.
    int Steps() const { return steps_; }

private:
    void Tick();
    bool Step();
    void Arrive();

    bool& walking_;
    std::function<bool()> step_;
    std::function<bool()> hurry_;
    int steps_ = 0;
};

}  // namespace tycorra::app
