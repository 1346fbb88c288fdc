/*
 * Implements the scripted test source's draw and whole-number draws over a range.
 */
#include "game/core/random.h"

namespace tycorra {

float ScriptedRandom::Draw() {
    if (next_ >= draws_.size()) throw ScriptExhausted();
    return draws_[next_++];
}

int DrawRange(RandomSource& rnd, int a, int b) {
    // A draw of 0.5 over 1..6 gives Int(0.5 x 6) + 1 = 4.
    return static_cast<int>(static_cast<double>(rnd.Draw()) * (b - a + 1)) + a;
}

}  // namespace tycorra
