#include "game/core/random.h"

namespace tycorra {

// SplitMix64: small, fast and identical on every platform, so a seed means the same game everywhere.
std::uint64_t SeededRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float SeededRandom::Draw() {
    // 24 random bits give every float of the form k / 2^24, all exact in single precision and below 1.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

float ScriptedRandom::Draw() {
    if (next_ >= draws_.size()) throw ScriptExhausted();
    return draws_[next_++];
}

int DrawRange(RandomSource& rnd, int a, int b) {
    return static_cast<int>(static_cast<double>(rnd.Draw()) * (b - a + 1)) + a;
}

}  // namespace tycorra
