// The share analysis: the window over the ring and the five indicators against figures worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "game/market/share_analysis.h"

namespace tycorra {
namespace {

// A market of `periods` periods where company 5 costs price(period) and the index is flat.
template <class Price>
State Market(int periods, Price price) {
    State state;
    state.Company(CompanyId{5}).Name = "Harbour";
    state.market.HistoryCount = periods;
    for (int period = 0; period < periods; ++period) {
        auto& row = state.market.PriceHistory[static_cast<std::size_t>(period % kMarketRing)];
        row[0] = 1.0f;
        row[5] = static_cast<float>(price(period));
    }
    return state;
}

TEST(ShareAnalysis, StraightRiseAcrossTheRingWrap) {
    // 340 periods: the 50-period window runs from 290 to 339, across the ring's end (slots 290..299, 0..39).
    const State state = Market(kMarketRing + 40, [](int p) { return 100 + 2 * p; });
    const ShareAnalysis a = AnalyseShare(state, CompanyId{5}, 50, 3);
    EXPECT_EQ(a.title, "Share analysis of Harbour (5)");
    ASSERT_EQ(a.share.size(), 50u);
    EXPECT_EQ(a.share.front(), std::make_pair(290, 680.0));
    EXPECT_EQ(a.share.back(), std::make_pair(339, 778.0));
    // A straight line is its own trend; its mean is the middle; a 3-point mean lags one period; a constant
    // rise has no spread and a momentum of 3 x 2.
    EXPECT_NEAR(a.trend.front().second, 680.0, 1e-6);
    EXPECT_NEAR(a.trend.back().second, 778.0, 1e-6);
    EXPECT_DOUBLE_EQ(a.average.front().second, 729.0);
    ASSERT_EQ(a.sliding.size(), 48u);
    EXPECT_EQ(a.sliding.front().first, 292);
    EXPECT_DOUBLE_EQ(a.sliding.front().second, 682.0);
    EXPECT_NEAR(a.bollingerUpper.front().second - a.sliding.front().second, 2 * std::sqrt(8.0 / 3), 1e-9);
    ASSERT_EQ(a.momentum.size(), 47u);
    EXPECT_EQ(a.momentum.front(), std::make_pair(293, 6.0));
}

TEST(ShareAnalysis, BandAndMomentumOfAnUnevenSeries) {
    const double prices[] = {10, 20, 10, 40};
    const State state = Market(4, [&](int p) { return prices[p]; });
    const ShareAnalysis a = AnalyseShare(state, CompanyId{5}, 50, 2);
    ASSERT_EQ(a.share.size(), 4u);
    ASSERT_EQ(a.sliding.size(), 3u);
    EXPECT_DOUBLE_EQ(a.sliding[2].second, 25.0);
    EXPECT_DOUBLE_EQ(a.bollingerUpper[2].second, 25.0 + 2 * 15.0);
    EXPECT_DOUBLE_EQ(a.bollingerLower[2].second, 25.0 - 2 * 15.0);
    EXPECT_EQ(a.momentum, (ChartLine{{2, 0.0}, {3, 20.0}}));
    // Least squares through (0,10) (1,20) (2,10) (3,40): slope 8, intercept 8.
    EXPECT_NEAR(a.trend[0].second, 8.0, 1e-9);
    EXPECT_NEAR(a.trend[3].second, 32.0, 1e-9);
    EXPECT_DOUBLE_EQ(a.average[1].second, 20.0);
}

TEST(ShareAnalysis, PeriodLongerThanTheWindowLeavesItsIndicatorsEmpty) {
    const State state = Market(5, [](int p) { return 50 + p; });
    const ShareAnalysis a = AnalyseShare(state, CompanyId{5}, 50, 10);
    EXPECT_EQ(a.share.size(), 5u);
    EXPECT_TRUE(a.sliding.empty());
    EXPECT_TRUE(a.momentum.empty());
    EXPECT_TRUE(AnalyseShare(Market(0, [](int) { return 1; }), CompanyId{5}, 50, 3).share.empty());
}

TEST(ShareAnalysis, WindowsSetThePeriodAndTheBoxRefusesLessThanOne) {
    EXPECT_EQ(AnalysisPeriodFor(50), 3);
    EXPECT_EQ(AnalysisPeriodFor(100), 10);
    EXPECT_EQ(AnalysisPeriodFor(300), 30);
    struct Case {
        const char* typed;
        int period;
        bool message;
    };
    for (const Case c : {Case{"12", 12, false}, Case{"1", 1, false}, Case{"0", 1, true}, Case{"", 1, true}}) {
        const AnalysisPeriodEntry entry = ReadAnalysisPeriod(c.typed);
        EXPECT_EQ(entry.period, c.period) << c.typed;
        EXPECT_EQ(entry.message.has_value(), c.message) << c.typed;
    }
    EXPECT_EQ(*ReadAnalysisPeriod("0").message, "Period must be at least 1.");
    const State state = Market(4, [](int) { return 1; });
    const auto captions = AnalysisCaptions(AnalyseShare(state, CompanyId{5}, 50, 7), 7);
    EXPECT_EQ(captions[0], "Harbour  ");
    EXPECT_EQ(captions[6], "  Momentum (7)");
}

}  // namespace
}  // namespace tycorra
