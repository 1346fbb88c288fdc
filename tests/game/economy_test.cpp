// Interest rates and price indices: the rescaling rule, the rate steps with their ordering and floors,
// the index steps with what they rescale, and the log lines.

#include <gtest/gtest.h>

#include "game/finance/fortune.h"
#include "game/market/economy.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

std::vector<std::string> LogSince(const TestGame& t, std::size_t from) {
    std::vector<std::string> lines;
    for (std::size_t i = from; i < t.play.log.Lines().size(); ++i) lines.push_back(t.play.log.Lines()[i].text);
    return lines;
}

// The rates in the slot before the newest, which the steps start from.
void Rates(TestGame& t, float cash, float bond, float loan) {
    EconomyRecord& e = t.play.state.economy;
    e.RateIndex = 1;
    e.CashInterest[0] = cash;
    e.BondInterest[0] = bond;
    e.LoanInterest[0] = loan;
}

TEST(ScaleAmount, KeepsThreeLeadingDigits) {
    struct Case {
        std::int64_t amount;
        int percent;
        std::int64_t result;
    } cases[] = {
        {12'345, 12, 13'700}, {99, 12, 110}, {100, -7, 93}, {1'000, 10, 1'100}, {999'999, 5, 1'048'000}, {5, 20, 6}, {0, 12, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleAmount(Money::FromWhole(c.amount), c.percent), Money::FromWhole(c.result)) << c.amount << " " << c.percent;
}

TEST(RateSteps, LoanAtTheBondRateNeverFalls) {
    TestGame t;
    Rates(t, 1.5f, 5, 5);
    t.play.rateMemory.LastLoanChange = -0.25f;
    // k = 31 (0.5 points); the table says down (0.9 > 0.6), the keep draw keeps it; the order turns it up.
    t.Script({0.3f, 0.9f, 0});
    const std::size_t logBefore = t.play.log.Lines().size();
    EXPECT_FLOAT_EQ(ChangeLoanInterest(t.play), 0.5f);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_FLOAT_EQ(t.play.rateMemory.LastLoanChange, 0.5f);
    EXPECT_EQ(t.play.state.economy.InterestTrend, 1);
    EXPECT_EQ(LogSince(t, logBefore), (std::vector<std::string>{"The interest market takes an upturn!",
                                                                "Loan interests have increased by 0.50 percentage points."}));
}

TEST(RateSteps, BondAtTheLoanRateNeverRises) {
    TestGame t;
    Rates(t, 1.5f, 3, 3);
    t.play.rateMemory.LastBondChange = 0.25f;
    t.Script({0, 0.9f, 0});  // k = 1; up by the table, kept, then turned down by the order: -0.75
    const std::size_t logBefore = t.play.log.Lines().size();
    EXPECT_FLOAT_EQ(ChangeBondInterest(t.play), -0.75f);
    EXPECT_EQ(LogSince(t, logBefore), (std::vector<std::string>{"The bond market takes an downturn!",
                                                                "Bond interests have decreased by 0.75 percentage points."}));
}

TEST(RateSteps, CashAtTheFloorCannotFall) {
    TestGame t;
    Rates(t, 0.25f, 3, 5);
    t.Script({0, 0.1f, 0});  // k = 1: -0.75 down from 0.25 would leave less than 0.25
    const std::size_t logBefore = t.play.log.Lines().size();
    EXPECT_FLOAT_EQ(ChangeCashInterest(t.play), 0.0f);
    EXPECT_TRUE(LogSince(t, logBefore).empty());
}

TEST(RateSteps, CashStepLogsItsOwnLine) {
    TestGame t;
    Rates(t, 1.0f, 3, 5);
    t.Script({0.1f, 0.9f, 0});  // no last step, 0.75 < R: up above 0.4; k = 11: +0.5
    const std::size_t logBefore = t.play.log.Lines().size();
    EXPECT_FLOAT_EQ(ChangeCashInterest(t.play), 0.5f);
    EXPECT_EQ(LogSince(t, logBefore), (std::vector<std::string>{"The interest market takes an upturn!",
                                                                "Cash interest has increased by 0.50 percentage points."}));
}

TEST(RateSteps, KeepDrawCancelsAndTheOrderStillPushes) {
    TestGame t;
    Rates(t, 1.5f, 3, 5);
    t.play.rateMemory.LastLoanChange = 0;
    t.Script({0.3f, 0.9f, 0.9f});  // keep threshold 0.5 for 4 <= R <= 7: cancelled
    EXPECT_FLOAT_EQ(ChangeLoanInterest(t.play), 0.0f);
    EXPECT_EQ(t.play.state.economy.InterestTrend, 0);
}

TEST(UpdateEconomy, QuietTurnCopiesEverySlot) {
    TestGame t;
    EconomyRecord& e = t.play.state.economy;
    e.RateIndex = 0;  // the previous slot is 99
    e.LoanInterest[99] = 6.25f;
    e.SitePriceIndex[99] = 321;
    t.Script({0, 0, 0, 0, 0, 0});
    UpdateEconomy(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_FLOAT_EQ(e.LoanInterest[0], 6.25f);
    EXPECT_FLOAT_EQ(e.CashInterest[0], 1.5f);
    EXPECT_EQ(e.SitePriceIndex[0], 321);
    EXPECT_EQ(e.ConsumerPriceIndex[0], 100);
}

TEST(UpdateEconomy, ConsumerStepRaisesRentsAndBlocksTheConstructionStep) {
    TestGame t;
    t.play.options.SetMessage(MessageSwitch::ConsumerPrices, true);
    EconomyRecord& e = t.play.state.economy;
    e.RateIndex = 1;
    GroupRecord& g = t.play.state.Group(GroupId{1});
    g.SlotFee[0] = 12'345_usd;
    t.play.Company(CompanyId{3}).MainBuildingFee = 99_usd;
    // Gates: loan, cash, bond quiet; consumer 0.99 opens: k = 11, up (0.5 > 0.3), kept, size 11 + Int(0.1875 x 8) = 12;
    // the construction gate is drawn but closed by the consumer step; the site gate likewise.
    t.Script({0, 0, 0, 0.99f, 0.1f, 0.5f, 0, 0.1875f, 0.99f, 0.99f});
    const std::size_t logBefore = t.play.log.Lines().size();
    UpdateEconomy(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(e.ConsumerPriceIndex[1], 112);
    EXPECT_EQ(e.ConstructionPriceIndex[1], 100);
    EXPECT_EQ(e.LastPriceChange, 12);
    EXPECT_EQ(g.SlotFee[0], 13'700_usd);
    EXPECT_EQ(t.play.Company(CompanyId{3}).MainBuildingFee, 110_usd);
    EXPECT_EQ(LogSince(t, logBefore),
              (std::vector<std::string>{"The real estate market takes an upturn!", "Rents have increased by 12%."}));
    EXPECT_EQ(t.table.lastMessage, "\nThe real estate market takes an upturn!\n\nRents have increased by 12%.");
}

TEST(UpdateEconomy, ConstructionStepRevaluesBuildings) {
    TestGame t;
    EconomyRecord& e = t.play.state.economy;
    e.RateIndex = 1;
    e.ConstructionPriceIndex[0] = 300;
    State& s = t.play.state;
    for (int c = 1; c <= 3; ++c) s.Company(ToCompany(c)).Owner = Seat{2};
    s.Company(CompanyId{1}).Infrastructure = {true, false, false};
    s.Company(CompanyId{2}).MainBuilding = 2;
    s.Group(GroupId{1}).InfraCost[0] = 1'000'000_usd;
    s.Company(CompanyId{2}).MainBuildingCost = 400'000_usd;
    s.Group(GroupId{1}).SlotCost[1] = 200'000_usd;
    s.Group(GroupId{1}).Built[1] = 3;
    RecomputeFortune(t.play);
    // Consumer gate closed; construction opens: k = 11, down (0.1 <= 0.3), kept, size 7 + Int(0 x 6) = 7.
    t.Script({0, 0, 0, 0, 0.99f, 0.1f, 0.1f, 0, 0, 0});
    const std::size_t logBefore = t.play.log.Lines().size();
    UpdateEconomy(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(e.ConstructionPriceIndex[1], 279);
    // 930,000 infrastructure + (1 + 3) x 372,000 main building + 3 x 186,000 group buildings.
    EXPECT_EQ(t.play.Player(Seat{2}).BuildingsValue, 2'976'000_usd);
    EXPECT_EQ(t.play.Player(Seat{1}).BuildingsValue, Money());
    // The fortunes follow the new values at once.
    for (Seat seat : AllSeats()) EXPECT_EQ(s.Player(seat).Fortune, FortuneOf(s.Player(seat))) << seat;
    EXPECT_EQ(LogSince(t, logBefore), (std::vector<std::string>{"The real estate market takes an downturn!",
                                                                "Construction-costs have decreased by 7%."}));
}

TEST(UpdateEconomy, SiteStepRevaluesTheOwnersSites) {
    TestGame t;
    State& s = t.play.state;
    s.economy.RateIndex = 1;
    s.Company(CompanyId{4}).Owner = Seat{1};
    s.Company(CompanyId{4}).SitePrice = 1'000'000_usd;
    s.Player(Seat{1}).SitesValue = 1'000'000_usd;
    RecomputeFortune(t.play);
    const Money fortune = s.Player(Seat{1}).Fortune;
    // Consumer and construction gates closed; site opens: k = 1, up (0.5 > 0.25), kept, 17 + Int(0.25 x 12) = 20.
    t.Script({0, 0, 0, 0, 0, 0.99f, 0, 0.5f, 0, 0.25f});
    UpdateEconomy(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(s.economy.SitePriceIndex[1], 120);
    EXPECT_EQ(s.Company(CompanyId{4}).SitePrice, 1'200'000_usd);
    EXPECT_EQ(s.Player(Seat{1}).SitesValue, 1'200'000_usd);
    EXPECT_EQ(s.Player(Seat{1}).Fortune, fortune + 200'000_usd);
    EXPECT_EQ(t.play.log.Lines().back().text, "Site prices have increased by 20%.");
}

TEST(PriceIndexSteps, IndexAboveAThousandInSlotZeroIsDividedByTen) {
    TestGame t;
    EconomyRecord& e = t.play.state.economy;
    e.RateIndex = 5;
    e.ConsumerPriceIndex.fill(0);
    e.ConsumerPriceIndex[0] = 1'205;
    e.ConsumerPriceIndex[4] = 1'215;
    t.Script({0.99f, 0.5f, 0.99f});  // k = 100, the keep draw cancels: no step, the re-base still runs
    EXPECT_EQ(ChangeConsumerPrices(t.play), 0);
    EXPECT_EQ(e.ConsumerPriceIndex[0], 120);  // 120.5 to even
    EXPECT_EQ(e.ConsumerPriceIndex[4], 122);
    EXPECT_EQ(t.play.log.Lines().back().text,
              "Tycorra City has re-calculated the city's consumer price index, which now has been divided by 10.");
}

TEST(PriceIndexSteps, StepThatWouldOverflowAnAmountIsNotMade) {
    TestGame t;
    t.play.state.economy.RateIndex = 1;
    t.play.Company(CompanyId{7}).MainBuildingFee = Money::FromWhole(900'000'000'000'000);
    const Money fee = t.play.state.Group(GroupId{1}).SlotFee[0];
    t.Script({0, 0.5f, 0, 0});  // k = 1, up, kept: at least +13%
    EXPECT_EQ(ChangeConsumerPrices(t.play), 0);
    EXPECT_EQ(t.play.state.Group(GroupId{1}).SlotFee[0], fee);
    EXPECT_EQ(t.play.state.economy.LastPriceChange, 0);
}

}  // namespace
}  // namespace tycorra
