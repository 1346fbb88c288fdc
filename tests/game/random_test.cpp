#include <gtest/gtest.h>

#include "game/core/play.h"
#include "game/core/random.h"
#include "sim/headless_table.h"

namespace tycorra {
namespace {

TEST(Random, SeededDrawsAreInRangeExactAndRepeatable) {
    SeededRandom a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        float x = a.Draw();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        ASSERT_EQ(x, b.Draw());
        differs = differs || x != c.Draw();
        // Every draw is a whole number of 2^-24, exact in single precision.
        ASSERT_EQ(static_cast<double>(x) * 16777216.0, static_cast<double>(static_cast<long>(x * 16777216.0)));
    }
    EXPECT_TRUE(differs);
}

// A seed must mean the same game in every build: the first draws of seed 1, as k / 2^24, drawn from the
// generator itself and through a game, which draws from it in line.
TEST(Random, SeedOneDrawsTheStoredSequence) {
    const int expected[] = {9'505'325, 12'512'141, 16'290'722, 7'455'110, 7'453'524, 12'799'243};
    SeededRandom alone(1);
    SeededRandom rules(1);
    SeededRandom looks(2);
    HeadlessTable table;
    Play play(table, rules, looks);
    for (int k : expected) {
        EXPECT_EQ(alone.Draw(), static_cast<float>(k) / 16777216.0f);
        EXPECT_EQ(play.Draw(), static_cast<float>(k) / 16777216.0f);
    }
}

TEST(Random, ScriptFailsWhenARuleDrawsTooMany) {
    ScriptedRandom s{0.25f, 0.75f};
    EXPECT_EQ(s.Draw(), 0.25f);
    EXPECT_EQ(s.Remaining(), 1u);
    EXPECT_EQ(s.Draw(), 0.75f);
    EXPECT_THROW(s.Draw(), ScriptExhausted);
}

TEST(Random, RangesAndSinglePrecisionThresholds) {
    ScriptedRandom s{0.0f, 0.999999f, 0.5f};
    EXPECT_EQ(DrawRange(s, 3, 8), 3);
    EXPECT_EQ(DrawRange(s, 3, 8), 8);
    EXPECT_EQ(DrawRange(s, -2, 2), 0);
}

}  // namespace
}  // namespace tycorra
