#pragma once
// The dice cup of a throw: its frames one after the other with their durations (the rules draw them), the
// two dice put on the felt where they appear, and at the end the cup lifted with the small dice beside it.

#include <array>
#include <functional>

#include "app/board/board_animation.h"
#include "app/board/board_scene.h"
#include "game/board/dice_cup.h"

namespace tycorra::app {

class AnimatedDiceCup : public BoardAnimation {
    Q_OBJECT
public:
    // picture: the scene's view of the cup, which the frames change.
    explicit AnimatedDiceCup(DiceCupPicture& picture, QObject* parent = nullptr);
    // Throws die1 and die2 with the frames of cup. Without animate, or once hurry() holds at a frame (an
    // exit was asked for), the cup goes at once to its last frames.
    void Throw(const DiceCupAnimation& cup, int die1, int die2, bool animate, std::function<bool()> hurry);
    // The last frames at once.
    void Stop() override;

private:
    void ShowFrame();
    void PlaceDice();
    void Land();

    DiceCupPicture& picture_;
    DiceCupAnimation cup_;
    std::array<int, 2> dice_{};
    std::size_t frame_ = 0;
    std::function<bool()> hurry_;
};

}  // namespace tycorra::app
