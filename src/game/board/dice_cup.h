#pragma once
// The dice cup animation of a throw as data: which cup picture each frame shows and for how long, and
// where the two dice land. The screen plays it; the simulator adds up its length for the game clock.

#include <array>

#include "game/core/random.h"

namespace tycorra {

struct DiceCupFrame {
    int picture;     // dice cup picture 0..15
    int durationMs;
};

constexpr std::size_t kDiceCupFrames = 31;

struct DiceCupAnimation {
    std::array<DiceCupFrame, kDiceCupFrames> frames{};
    bool firstDieLeft = true;          // which of the two dice lies on the left
    std::array<int, 2> jitterX{};      // each big die's offset from its resting point, 0..4 pixels
    std::array<int, 2> jitterY{};
    int TotalMs() const;
};

// Frame 26 is where the dice appear: its duration is drawn, and so are the dice's positions.
constexpr int kDiceAppearFrame = 26;

DiceCupAnimation MakeDiceCupAnimation(RandomSource& looks);

// The cup picture of step 1..31 of a throw (the dice game's cup plays the same steps).
int CupPicture(int step);

}  // namespace tycorra
