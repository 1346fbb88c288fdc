#pragma once
// Random draws for the rules. Every draw is uniform in [0, 1) and exact in single precision, and
// rules compare it with their thresholds in single precision ("greater than 0.97" means greater than
// the float nearest to 0.97), as the game has always done.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tycorra {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // One uniform draw in [0, 1).
    virtual float Draw() = 0;
};

// The seeded generator of real play: a game replays exactly from its seed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    // Defined here so that a caller holding the generator itself (Play) draws without a call.
    float Draw() override {
        // 24 random bits give every float of the form k / 2^24, all exact in single precision and below 1.
        // They are SplitMix64's top 24 bits: its last step, z ^ (z >> 31), leaves the top 31 bits as they
        // are, so it is skipped. The bits fit an int, whose conversion to float is a single instruction.
        return static_cast<float>(static_cast<std::int32_t>(MixedHigh() >> 40)) * (1.0f / 16777216.0f);
    }
    void Reseed(std::uint64_t seed) { state_ = seed; }

private:
    // SplitMix64 (small, fast and identical on every platform, so a seed means the same game everywhere)
    // but for its last step, which changes none of the top 31 bits.
    std::uint64_t MixedHigh() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        return (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    }
    std::uint64_t state_;
};

class ScriptExhausted : public std::logic_error {
public:
    ScriptExhausted() : std::logic_error("a rule drew more random numbers than the script holds") {}
};

// Hands out a given list of draws, for tests. Drawing past the end throws; Remaining() tells a test
// whether the rule drew fewer numbers than it was given.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}
    explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}
    float Draw() override;
    void Add(std::initializer_list<float> draws) { draws_.insert(draws_.end(), draws); }
    std::size_t Remaining() const { return draws_.size() - next_; }
    std::size_t Used() const { return next_; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

// A whole number a..b drawn as Int(u x (b - a + 1)) + a.
int DrawRange(RandomSource& rnd, int a, int b);

}  // namespace tycorra
