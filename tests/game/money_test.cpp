#include <gtest/gtest.h>

#include "game/core/format.h"
#include "game/core/money.h"
#include "game/core/quantity.h"

namespace tycorra {
namespace {

TEST(Money, ParsesWhatSavedFilesHold) {
    struct Case {
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {" 1234 ", 12'340'000}, {"-0.5", -5'000}, {"12.3456", 123'456}, {"1.5E+14", 1'500'000'000'000'000'000},
        {"0", 0},
    };
    for (const auto& c : cases) {
        Money m;
        ASSERT_TRUE(Money::Parse(c.text, m)) << c.text;
        EXPECT_EQ(m.Raw(), c.raw) << c.text;
    }
    for (const char* bad : {"", "abc", "1.2.3", "12x", "1.23456", "99999999999999999999", "1.5E+15"}) {
        Money m;
        EXPECT_FALSE(Money::Parse(bad, m)) << bad;
    }
}

TEST(Money, RoundsHalvesToEven) {
    struct Case {
        double value;
        std::int64_t whole;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.4999, 2}};
    for (const auto& c : cases) EXPECT_EQ(Money::FromDouble(c.value).RoundedWhole(), c.whole) << c.value;
    EXPECT_EQ(Money::FromDouble(-2.5).FloorWhole(), -3);
    // A quantity times a price keeps four decimals, halves to even.
    EXPECT_EQ((Quantity::FromFixed(Money::FromRaw(5)) * Money::FromRaw(5'000)).Raw(),
              2);  // 0.0005 x 0.5 = 0.00025 -> 0.0002
}

TEST(Money, OverflowIsDetectedNotWrapped) {
    Money huge = Money::FromRaw(INT64_MAX - 1);
    EXPECT_THROW(huge + Money::FromWhole(1), MoneyOverflow);
    EXPECT_THROW(-huge - Money::FromWhole(1), MoneyOverflow);
    EXPECT_THROW(huge * 2_shares, MoneyOverflow);
    EXPECT_THROW(Money::FromWhole(INT64_MAX / 1000), MoneyOverflow);
    EXPECT_THROW(Money::FromDouble(1e300), MoneyOverflow);
}

TEST(Money, FormatsAsTheGameShowsAmounts) {
    EXPECT_EQ(FormatAmount(Money::FromWhole(0)), "0");
    EXPECT_EQ(FormatAmount(Money::FromWhole(1234567)), "1,234,567");
    EXPECT_EQ(FormatDollars(Money::FromWhole(100000000)), "$100,000,000");
    EXPECT_EQ(FormatDollars(Money::FromWhole(-1500)), "-$1,500");
    EXPECT_EQ(FormatPercent(5), "5.00%");
    EXPECT_EQ(FormatPercent(0.125), "0.12%");
    EXPECT_EQ(Money::FromDouble(-12.5).ToPlainString(), "-12.5");
}

}  // namespace
}  // namespace tycorra
