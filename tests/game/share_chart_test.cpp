// The stock exchange's price chart: the window over the ring of periods and the index scaled to the share.
#include <gtest/gtest.h>

#include "game/market/share_chart.h"

namespace tycorra {
namespace {

// A market of `periods` periods where company 2 costs 100 + period and the index rises 10% a period.
State Market(int periods) {
    State state;
    state.Company(CompanyId{2}).Name = "Millbrook";
    state.market.HistoryCount = periods;
    for (int period = 0; period < periods; ++period) {
        auto& row = state.market.PriceHistory[static_cast<std::size_t>(period % kMarketRing)];
        row[0] = 1.1f;
        row[2] = static_cast<float>(100 + period % 1000);
    }
    return state;
}

TEST(ShareChart, LastPeriodsWithTheIndexFromTheStartPrice) {
    const State state = Market(50);
    const ShareChart chart = ShareChartOf(state, CompanyId{2}, 30);
    EXPECT_EQ(chart.caption, "  Millbrook  ");
    ASSERT_EQ(chart.share.size(), 30u);
    EXPECT_EQ(chart.share.front(), std::make_pair(20, 120.0));
    EXPECT_EQ(chart.share.back(), std::make_pair(49, 149.0));
    EXPECT_DOUBLE_EQ(chart.index[0].second, 120.0);
    EXPECT_NEAR(chart.index[2].second, 120.0 * 1.1 * 1.1, 1e-3);
}

TEST(ShareChart, FewerPeriodsThanAskedAndTheRingWraps) {
    const State young = Market(7);
    EXPECT_EQ(ShareChartOf(young, CompanyId{2}, 30).share.size(), 7u);
    const State old = Market(kMarketRing + 40);
    const ShareChart chart = ShareChartOf(old, CompanyId{2}, 100);
    ASSERT_EQ(chart.share.size(), 100u);
    EXPECT_EQ(chart.share.back().first, kMarketRing + 39);
    EXPECT_DOUBLE_EQ(chart.share.back().second, 100.0 + kMarketRing + 39);
}

TEST(ShareChart, NoCompanyOrNoHistoryIsEmpty) {
    const State state = Market(10);
    EXPECT_EQ(ShareChartOf(state, CompanyId{29}, 30).caption, "     -----     ");
    EXPECT_TRUE(ShareChartOf(state, CompanyId{29}, 30).share.empty());
    const State fresh = Market(0);
    EXPECT_TRUE(ShareChartOf(fresh, CompanyId{2}, 30).index.empty());
}

}  // namespace
}  // namespace tycorra
