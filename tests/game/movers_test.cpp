// The movers lists and the index change label of the board.

#include <gtest/gtest.h>

#include "market/movers.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

TEST(Movers, BiggestGainersAndLosersOverThirtyPeriods) {
    TestGame t;
    MarketRecord& m = t.play.state.market;
    m.HistoryCount = 330;  // newest slot 29, 29 periods before it slot 0
    for (std::size_t c = 1; c <= kCompanies; ++c) {
        m.PriceHistory[0][c] = 100;
        m.PriceHistory[29][c] = 100;
    }
    m.PriceHistory[29][3] = 112;
    m.PriceHistory[29][4] = 105;
    m.PriceHistory[29][5] = 105;   // equal to company 4: the later company wins
    m.PriceHistory[29][6] = 90;
    m.PriceHistory[29][7] = 100.04f;  // 100.0 to one decimal: not a gainer
    t.play.Company(3).SharePrice = 112_usd;
    std::optional<Movers> movers = ShareMovers(t.play.state);
    ASSERT_TRUE(movers);
    EXPECT_EQ(movers->gainers[0].company, t.play.Company(3).Name + " (3)");
    EXPECT_EQ(movers->gainers[0].change, "12.0");
    EXPECT_EQ(movers->gainers[0].price, "112");
    EXPECT_EQ(movers->gainers[1].company, t.play.Company(5).Name + " (5)");
    EXPECT_EQ(movers->gainers[2].company, t.play.Company(4).Name + " (4)");
    EXPECT_EQ(movers->losers[0].change, "-10.0");
    EXPECT_EQ(movers->losers[1].company, "");  // companies at their price of 29 periods before show in neither list

    m.HistoryCount = 30;
    EXPECT_FALSE(ShareMovers(t.play.state));
}

TEST(Movers, IndexChangeLabel) {
    struct Case {
        std::int64_t before, after;
        std::string text;
        Rgb colour;
    } cases[] = {
        {100'000, 100'100, "+0.10%", {64, 64, 255}},  // exactly +0.1 %
        {100'000, 100'090, "\xC2\xB1" "0.00%", {0, 0, 0}},
        {100'000, 99'900, "-0.10%", {255, 32, 32}},
        {100'000, 125'000, "+25.00%", {64, 64, 255}},
    };
    for (const Case& c : cases) {
        MarketRecord m;
        m.AverageBefore = Money::FromWhole(c.before);
        m.AverageAfter = Money::FromWhole(c.after);
        auto label = IndexChange(m);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(label->colour, c.colour);
    }
    EXPECT_FALSE(IndexChange(MarketRecord{}));
}

}  // namespace
}  // namespace tycorra
