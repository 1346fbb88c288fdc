// The portfolio pie: largest holdings first, and the fifth slice gathering the rest.
#include <gtest/gtest.h>

#include "game/market/portfolio_chart.h"

namespace tycorra {
namespace {

// A state where seat 1 holds 1000 shares of each given company, the price being the company's number x 10.
State Holding(const std::vector<int>& companies) {
    State state;
    for (CompanyId c : AllCompanies()) {
        state.Company(c).Name = "Company " + std::to_string(Number(c));
        // Price is the company's number times 10, so 1000 shares of company 7 are worth 70,000.
        state.Company(c).SharePrice = Money::FromWhole(Number(c) * 10);
    }
    for (int c : companies) state.holdings.Shares(Seat{1}, ToCompany(c)) = Quantity::Whole(1000);
    return state;
}

TEST(PortfolioSlices, LargestFirstAsFractionsOfTheWhole) {
    const auto slices = PortfolioSlices(Holding({2, 7, 3}), Seat{1});
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_EQ(slices[0].label, "Company 7");
    EXPECT_EQ(slices[0].value, Money::FromWhole(70'000));
    // The three holdings are worth 20,000 + 70,000 + 30,000 = 120,000, so company 7's slice is
    // 70/120.
    EXPECT_DOUBLE_EQ(slices[0].fraction, 70.0 / 120);
    EXPECT_EQ(slices[1].label, "Company 3");
    EXPECT_EQ(slices[2].label, "Company 2");
}

TEST(PortfolioSlices, FifthSliceGathersEverythingAfterTheFourthLargest) {
    const auto slices = PortfolioSlices(Holding({1, 2, 3, 4, 5, 6, 7}), Seat{1});
    ASSERT_EQ(slices.size(), 5u);
    EXPECT_EQ(slices[3].label, "Company 4");
    EXPECT_EQ(slices[4].label, "Other holdings");
    // The four named slices are companies 7, 6, 5 and 4; the rest are 30,000 + 20,000 + 10,000.
    EXPECT_EQ(slices[4].value, Money::FromWhole(60'000));  // companies 3, 2 and 1
    double sum = 0;
    // The gathered slice counts toward the whole, so the fractions still sum to exactly one.
    for (const auto& slice : slices) sum += slice.fraction;
    EXPECT_DOUBLE_EQ(sum, 1.0);
}

TEST(PortfolioSlices, ExactlyFiveHoldingsAreAllNamed) {
    const auto slices = PortfolioSlices(Holding({1, 2, 3, 4, 5}), Seat{1});
    ASSERT_EQ(slices.size(), 5u);
    // With exactly five holdings no gathering happens: the fifth slice is the smallest company
    // itself.
    EXPECT_EQ(slices[4].label, "Company 1");
}

TEST(PortfolioSlices, NoHoldingsNoSlices) {
    EXPECT_TRUE(PortfolioSlices(Holding({}), Seat{1}).empty());
    // Seat 1's holding gives seat 2 no slices.
    EXPECT_TRUE(PortfolioSlices(Holding({4}), Seat{2}).empty());
}

}  // namespace
}  // namespace tycorra
