// Dividends, splits and reverse splits.

#include <gtest/gtest.h>

#include "game/board/turn.h"
#include "game/market/dividends.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Pick(company) is the draw for which Int(r x 28) + 1 is the company; for 9 it is 8.5 / 28 ≈
// 0.304, and Int(0.304 x 28) + 1 = 9.
float Pick(int company) { return (static_cast<float>(company) - 0.5f) / 28.0f; }
float Die(int pips) { return (static_cast<float>(pips) - 0.5f) / 6.0f; }

// These return references into the holdings, so a test can both set and read a holding through
// them.
Quantity& Shares(TestGame& t, int company, int seat) {
    return t.play.state.holdings.Shares(ToSeat(seat), ToCompany(company));
}
Money& Cost(TestGame& t, int seat, int company) {
    return t.play.state.holdings.ShareCost(ToSeat(seat), ToCompany(company));
}

void Price(TestGame& t, int company, std::int64_t price, std::int64_t ask) {
    CompanyRecord& c = t.play.Company(ToCompany(company));
    c.SharePrice = Money::FromWhole(price);
    c.AskPrice = Money::FromWhole(ask);
    // Every price-history period gets the new price, so a split's rescaling of the history can be
    // checked in any period.
    for (auto& period : t.play.state.market.PriceHistory) period[static_cast<std::size_t>(company)] = static_cast<float>(price);
}

TEST(ReverseSplit, OneForFourCutsTheFractionAndScalesPrices) {
    TestGame t({1, 2});
    t.play.options.SetMessage(MessageSwitch::ShareSplit, true);
    Price(t, 2, 10, 11);
    Shares(t, 2, 1) = 10_shares;
    Cost(t, 1, 2) = 100_usd;
    t.Script({0.9f, 0});  // B = 91: below 15 and above 80; factor Int(0 x 4 + 4) = 4
    EXPECT_EQ(SplitOrReverseSplit(t.play, CompanyId{2}, false), ShareAction::ReverseSplit);
    EXPECT_EQ(t.script.Remaining(), 0u);
    const CompanyRecord& c = t.play.Company(CompanyId{2});
    // 10 shares / 4 = 2.5, and the fraction is cut to 2; the cost basis of 100 stays as it was.
    EXPECT_EQ(Shares(t, 2, 1), 2_shares);
    EXPECT_EQ(Cost(t, 1, 2), 100_usd);
    // Price and ask are multiplied by 4 (10 to 40, 11 to 44), and low and high are set to the new
    // price and ask.
    EXPECT_EQ(c.SharePrice, 40_usd);
    EXPECT_EQ(c.AskPrice, 44_usd);
    EXPECT_EQ(c.LowPrice, 40_usd);
    EXPECT_EQ(c.HighPrice, 44_usd);
    EXPECT_EQ(t.play.state.market.PriceHistory[17][2], 40.0f);
    const std::string text =
        "Millbrook Dairy (2) has decided to do a reversed split 1:4. This means each shareholder now has 1/4 number of "
        "shares but with 4 times higher price, which now is $40.";
    EXPECT_EQ(t.play.log.Lines().back().text, text);
    EXPECT_EQ(t.table.lastMessage, text + "\n\n(Total share capital is the same.)");
}

TEST(ReverseSplit, HoldingLostWholeTakesItsCostBasisAndSaysNothing) {
    TestGame t({1, 2});
    Price(t, 2, 10, 11);
    Shares(t, 2, 1) = 3_shares;
    Cost(t, 1, 2) = 30_usd;
    const std::size_t logBefore = t.play.log.Lines().size();
    t.Script({0.9f, 0});
    SplitOrReverseSplit(t.play, CompanyId{2}, false);
    // 3 / 4 rounds down to 0 shares, so the holding and its cost basis are cleared and no log line
    // is written.
    EXPECT_EQ(Shares(t, 2, 1), Quantity());
    EXPECT_EQ(Cost(t, 1, 2), Money());
    EXPECT_EQ(t.play.log.Lines().size(), logBefore);
}

TEST(Split, FiveForOneOfA1234Price) {
    TestGame t({1, 2});
    Price(t, 2, 1234, 1240);
    Shares(t, 2, 2) = 7_shares;
    t.Script({0.95f, 0.5f});  // B = 96 above 90; factor Int(0.5 x 3 + 4) = 5
    EXPECT_EQ(SplitOrReverseSplit(t.play, CompanyId{2}, false), ShareAction::Split);
    const CompanyRecord& c = t.play.Company(CompanyId{2});
    // 1234 / 5 = 246.8 and 1240 / 5 = 248 give a price of 246 and an ask of 248; the holding grows
    // from 7 to 35.
    EXPECT_EQ(c.SharePrice, 246_usd);
    EXPECT_EQ(c.AskPrice, 248_usd);
    EXPECT_EQ(c.LowPrice, 246_usd);
    EXPECT_EQ(c.HighPrice, 248_usd);
    EXPECT_EQ(Shares(t, 2, 2), 35_shares);
    // The history keeps the unrounded 246.8.
    EXPECT_FLOAT_EQ(t.play.state.market.PriceHistory[3][2], 1234.0f / 5);
    EXPECT_EQ(t.play.log.Lines().back().text,
              "Millbrook Dairy (2) has decided to do a split 5:1. This means every share has been divided into 5 new shares "
              "with the price of $246.");
    EXPECT_EQ(t.table.messagesShown, 0);  // the message switch is off by default
}

TEST(Split, SilentInTheWarmUpAndNoneBetweenTheBands) {
    TestGame t({1, 2});
    Price(t, 2, 1234, 1240);
    Shares(t, 2, 1) = 7_shares;
    const std::size_t logBefore = t.play.log.Lines().size();
    t.Script({0.95f, 0.5f});
    // In the warm-up, when the last argument is true, the price is still divided, but the holding
    // of 7 stays and nothing is logged.
    SplitOrReverseSplit(t.play, CompanyId{2}, true);
    EXPECT_EQ(t.play.Company(CompanyId{2}).SharePrice, 246_usd);
    EXPECT_EQ(Shares(t, 2, 1), 7_shares);
    EXPECT_EQ(t.play.log.Lines().size(), logBefore);

    // At 50 the price lies between the split and reverse-split bands, so no action is taken.
    Price(t, 3, 50, 51);  // between the bands: neither
    t.Script({0.999f});
    EXPECT_EQ(SplitOrReverseSplit(t.play, CompanyId{3}, false), ShareAction::None);
}

TEST(DividendSquare, NobodyHoldsSharesNoDividend) {
    TestGame t;
    // All six draws are used even when nobody holds shares.
    t.Script({0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    DividendNotice notice = DividendSquare(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(notice.heading, "No dividend!");
    EXPECT_EQ(notice.text, "\nThis time, there will be\nno share dividend.");
    EXPECT_EQ(t.table.lastEventScreen.lines,
              (std::vector<std::string>{"No dividend!", "\nThis time, there will be\nno share dividend.", "", "", "", ""}));
    EXPECT_EQ(t.table.lastEventScreen.openingSound, Sound::None);
}

TEST(DividendSquare, PaysTheHoldersOfTheCompanyFound) {
    TestGame t({1, 2, 3});
    Price(t, 9, 200, 202);
    Shares(t, 9, 1) = 100_shares;
    Shares(t, 9, 3) = 3_shares;
    const Money cash = t.play.Player(Seat{3}).Cash;
    const Money fortune = t.play.Player(Seat{3}).Fortune;
    // The first try finds company 4, which nobody holds; the second finds 9. Int(2 x 5) + Int(0 x 20 + 1) = 11.
    t.Script({Pick(4), Pick(9), 0});
    DividendNotice notice = DividendSquare(t.play);
    // At $11 per share, 100 shares get $1,100 and 3 shares get $33; seat 2 holds none and is not
    // listed, and the unused places stay empty.
    EXPECT_EQ(notice.perShare, 11_usd);
    EXPECT_EQ(notice.text, t.play.Company(CompanyId{9}).Name +
                               " (9) has decided to offer a share dividend! Each shareholder is offered $11 per share.");
    EXPECT_EQ(notice.holderLines,
              (std::array<std::string, 4>{"Player 1 is offered: $1,100", "Player 3 is offered: $33", "", ""}));
    EXPECT_EQ(t.play.Player(Seat{3}).Cash, cash + 33_usd);
    // Cash and fortune both rise by the same 33.
    EXPECT_EQ(t.play.Player(Seat{3}).Fortune, fortune + 33_usd);
    EXPECT_EQ(t.table.lastEventScreen.caption, "Share dividend!");
    EXPECT_EQ(t.table.lastEventScreen.openingSound, Sound::Dividend);
    EXPECT_EQ(t.table.lastEventScreen.computerDelayMs, 4000);
}

TEST(DividendSquare, LandingOnSquare22OpensIt) {
    TestGame t;
    // From square 20, two dice of 1 bring the player to square 22.
    t.play.Player(Seat{1}).Position = Square{20};
    t.ScriptAfterMarket({Die(1), Die(1), 0, 0, 0, 0, 0, 0});
    PressThrow(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.table.lastEventScreen.name, screen_names::kShareDividend);
}

TEST(RandomDividend, PaysEvenWithTheMessageSwitchOff) {
    struct Case {
        bool switchOn;
        int screens;
    } cases[] = {{true, 1}, {false, 0}};
    // The dividend is paid either way; the switch only decides whether a screen is shown.
    for (const Case& c : cases) {
        TestGame t;
        t.play.options.SetMessage(MessageSwitch::ShareDividend, c.switchOn);
        Price(t, 6, 100, 101);
        Shares(t, 6, 2) = 10_shares;
        const Money cash = t.play.Player(Seat{2}).Cash;
        t.Script({0.998f, 0});  // Int(1 x 3) + Int(0 x 3 + 1) = 4 per share
        EXPECT_TRUE(RandomDividend(t.play, CompanyId{6}));
        // 10 shares x $4 = $40.
        EXPECT_EQ(t.play.Player(Seat{2}).Cash, cash + 40_usd);
        EXPECT_EQ(t.table.eventScreensShown, c.screens);
    }
}

TEST(RandomDividend, CompanyNobodyHoldsNeverPays) {
    TestGame t;
    t.Script({});
    // Company 6 has no holders here, so there is no dividend.
    EXPECT_FALSE(RandomDividend(t.play, CompanyId{6}));
}

}  // namespace
}  // namespace tycorra
