#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

// A quantity times a price is worked out in 64 bits when the figures' product fits and in 128 bits when it
// does not: both must round alike and overflow alike. The reference works in 128 bits throughout.
TEST(Money, ProductsAgreeWithTheWideReferenceAtEveryEdge) {
    __extension__ typedef __int128 Wide;
    const auto reference = [](std::int64_t quantity, std::int64_t price) -> std::optional<std::int64_t> {
        const Wide n = static_cast<Wide>(quantity) * price;
        Wide q = n / Money::kScale;
        Wide r = n % Money::kScale;
        if (r < 0) {
            r += Money::kScale;
            q -= 1;
        }
        if (2 * r > Money::kScale || (2 * r == Money::kScale && q % 2 != 0)) q += 1;
        if (q > INT64_MAX || q < INT64_MIN) return std::nullopt;
        return static_cast<std::int64_t>(q);
    };
    // Halves and near-halves of the fourth decimal, the square root of the 64-bit range (where the product
    // leaves 64 bits), the largest whole amounts and the ends of the range.
    const std::int64_t edges[] = {0,          1,          5'000,          4'999,         5'001,         9'999,
                                  10'000,     15'000,     25'000,         123'456'789,   3'037'000'499, 3'037'000'500,
                                  3'037'000'501, INT64_MAX / 10'000, INT64_MAX / 10'000 + 1, INT64_MAX / 2, INT64_MAX - 1,
                                  INT64_MAX};
    std::vector<std::int64_t> figures;
    for (std::int64_t e : edges) {
        figures.push_back(e);
        figures.push_back(-e);
    }
    figures.push_back(INT64_MIN);
    for (std::int64_t quantity : figures)
        for (std::int64_t price : figures) {
            const Quantity q = Quantity::FromFixed(Money::FromRaw(quantity));
            const Money p = Money::FromRaw(price);
            if (const auto expected = reference(quantity, price)) {
                EXPECT_EQ((q * p).Raw(), *expected) << quantity << " x " << price;
                EXPECT_EQ(WideProduct(q, p).Raw(), *expected) << quantity << " x " << price;
            } else {
                EXPECT_THROW(q * p, MoneyOverflow) << quantity << " x " << price;
            }
        }
}

TEST(Money, FormatsAsTheGameShowsAmounts) {
    EXPECT_EQ(FormatAmount(Money::FromWhole(0)), "0");
    EXPECT_EQ(FormatAmount(Money::FromWhole(1234567)), "1,234,567");
    EXPECT_EQ(FormatDollars(Money::FromWhole(100000000)), "$100,000,000");
    EXPECT_EQ(FormatDollars(Money::FromWhole(-1500)), "-$1,500");
    // The commas at the group boundaries and the sign at the ends of the range.
    struct Case {
        long long whole;
        const char* text;
    } grouped[] = {{7, "7"},           {-7, "-7"},         {999, "999"},       {1000, "1,000"},
                   {-999'999, "-999,999"}, {1'000'000, "1,000,000"}, {INT64_MAX, "9,223,372,036,854,775,807"},
                   {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const Case& c : grouped) EXPECT_EQ(FormatAmount(c.whole), c.text);
    EXPECT_EQ(FormatDollars(Money::FromRaw(-5'000)), "$0");  // -0.5 rounds to -0: no sign
    EXPECT_EQ(FormatDollars(Money::FromRaw(-15'000)), "-$2");
    EXPECT_EQ(FormatPercent(5), "5.00%");
    EXPECT_EQ(FormatPercent(0.125), "0.12%");
    EXPECT_EQ(Money::FromDouble(-12.5).ToPlainString(), "-12.5");
}

}  // namespace
}  // namespace tycorra
