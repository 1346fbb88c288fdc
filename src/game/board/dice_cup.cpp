#include "game/board/dice_cup.h"

#include <algorithm>

namespace tycorra {

namespace {
constexpr std::array<int, kDiceCupFrames> kCupPictures = {0, 3, 4, 3, 0, 1, 2, 1, 0, 3, 4, 3, 0, 1, 2, 1,
                                              0, 3, 4, 4, 5, 6, 7, 9, 10, 11, 10, 12, 13, 14, 15};

// How long frame n lasts; frame kDiceAppearFrame's pause is drawn for each throw instead.
constexpr int FixedDurationMs(int n) {
    if (n <= 16) return 25;
    if (n <= 25) return 3 * n + 15;
    if (n <= 30) return 120 - 3 * n;
    return 0;  // frame 31 shows the small dice and ends the animation
}

// Every frame with its picture and fixed duration, laid out once.
constexpr std::array<DiceCupFrame, kDiceCupFrames> kFixedFrames = [] {
    std::array<DiceCupFrame, kDiceCupFrames> frames{};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        frames[i] = {kCupPictures[i], n == kDiceAppearFrame ? 0 : FixedDurationMs(n)};
    }
    return frames;
}();
}  // namespace

int CupPicture(int step) {
    return kCupPictures[static_cast<std::size_t>(std::clamp(step, 1, static_cast<int>(kCupPictures.size())) - 1)];
}

int DiceCupAnimation::TotalMs() const {
    int total = 0;
    for (const auto& f : frames) total += f.durationMs;
    return total;
}

DiceCupAnimation MakeDiceCupAnimation(RandomSource& looks) {
    DiceCupAnimation a;
    a.frames = kFixedFrames;
    // Where the dice appear, the pause and then the dice's places are drawn, in this order.
    a.frames[kDiceAppearFrame - 1].durationMs = 500 + static_cast<int>(looks.Draw() * 500);
    a.firstDieLeft = looks.Draw() < 0.5f;
    for (std::size_t d = 0; d < 2; ++d) {
        a.jitterX[d] = static_cast<int>(looks.Draw() * 5);
        a.jitterY[d] = static_cast<int>(looks.Draw() * 5);
    }
    return a;
}

}  // namespace tycorra
