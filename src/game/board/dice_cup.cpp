#include "game/board/dice_cup.h"

#include <algorithm>

namespace tycorra {

namespace {
constexpr std::array<int, kDiceCupFrames> kCupPictures = {0, 3, 4, 3, 0, 1, 2, 1, 0, 3, 4, 3, 0, 1, 2, 1,
                                              0, 3, 4, 4, 5, 6, 7, 9, 10, 11, 10, 12, 13, 14, 15};

int FrameDurationMs(int n, RandomSource& looks) {
    if (n <= 16) return 25;
    if (n <= 25) return 3 * n + 15;
    if (n == kDiceAppearFrame) return 500 + static_cast<int>(looks.Draw() * 500);
    if (n <= 30) return 120 - 3 * n;
    return 0;  // frame 31 shows the small dice and ends the animation
}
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
    for (int n = 1; n <= static_cast<int>(kCupPictures.size()); ++n) {
        a.frames[static_cast<std::size_t>(n - 1)] = {kCupPictures[static_cast<std::size_t>(n - 1)], FrameDurationMs(n, looks)};
        if (n == kDiceAppearFrame) {
            a.firstDieLeft = looks.Draw() < 0.5f;
            for (int d = 0; d < 2; ++d) {
                a.jitterX[static_cast<std::size_t>(d)] = static_cast<int>(looks.Draw() * 5);
                a.jitterY[static_cast<std::size_t>(d)] = static_cast<int>(looks.Draw() * 5);
            }
        }
    }
    return a;
}

}  // namespace tycorra
