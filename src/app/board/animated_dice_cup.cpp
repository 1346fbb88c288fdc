#include "app/board/animated_dice_cup.h"

#include "app/presentation/time_scale.h"

namespace tycorra::app {

AnimatedDiceCup::AnimatedDiceCup(DiceCupPicture& picture, QObject* parent) : BoardAnimation(parent), picture_(picture) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &AnimatedDiceCup::ShowFrame);
}

void AnimatedDiceCup::Throw(const DiceCupAnimation& cup, int die1, int die2, bool animate, std::function<bool()> hurry) {
    cup_ = cup;
    dice_ = {die1, die2};
    hurry_ = std::move(hurry);
    frame_ = 0;
    picture_.bigDice = picture_.smallDice = false;
    if (!animate) {
        Land();
        return;
    }
    Begin();
    ShowFrame();
}

void AnimatedDiceCup::Stop() {
    if (Running()) Land();
}

void AnimatedDiceCup::ShowFrame() {
    if (frame_ >= cup_.frames.size() || hurry_()) {
        Land();
        return;
    }
    const int n = static_cast<int>(frame_) + 1;
    picture_.picture = cup_.frames[frame_].picture;
    if (n == kDiceAppearFrame) PlaceDice();
    picture_.bigDice = n > kDiceAppearFrame;
    emit Frame();
    const int duration = cup_.frames[frame_].durationMs;
    ++frame_;
    if (n == static_cast<int>(cup_.frames.size())) {
        Land();
        return;
    }
    timer_.start(Scaled(duration));
}

// Which die lies left was drawn with the animation, and so is how far each lies off its resting point.
void AnimatedDiceCup::PlaceDice() {
    const std::size_t left = cup_.firstDieLeft ? 0 : 1;
    picture_.faces[left] = dice_[0];
    picture_.faces[1 - left] = dice_[1];
    for (std::size_t d = 0; d < 2; ++d) picture_.jitter[d] = QPoint(cup_.jitterX[d], cup_.jitterY[d]);
}

// The last frames: the cup lifted, both dice on the felt and the small dice beside the cup.
void AnimatedDiceCup::Land() {
    PlaceDice();
    picture_.picture = cup_.frames.back().picture;
    picture_.bigDice = picture_.smallDice = true;
    emit Frame();
    End();
}

}  // namespace tycorra::app
