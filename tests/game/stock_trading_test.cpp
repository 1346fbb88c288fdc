// The stock exchange's orders and figures, the computer's sale quantity, and the insider screen and trade.

#include <gtest/gtest.h>

#include "game/board/turn.h"
#include "game/finance/fortune.h"
#include "game/market/insider.h"
#include "game/market/stock_trading.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Returns a reference into the holdings, so a test can both read and set the quantity. Its
// arguments run company then seat, while Cost below takes seat then company.
Quantity& Shares(TestGame& t, int company, int seat) {
    return t.play.state.holdings.Shares(ToSeat(seat), ToCompany(company));
}
// Returns the seat's cost basis for the company by reference, so a test can seed a basis directly
// without making a purchase.
Money& Cost(TestGame& t, int seat, int company) {
    return t.play.state.holdings.ShareCost(ToSeat(seat), ToCompany(company));
}

// Sets both the price that sells use and the ask that buys use, in whole dollars. The tests keep
// the ask one dollar above, so each figure shows which rate was taken.
void Price(TestGame& t, int company, std::int64_t price, std::int64_t ask) {
    t.play.Company(ToCompany(company)).SharePrice = Money::FromWhole(price);
    t.play.Company(ToCompany(company)).AskPrice = Money::FromWhole(ask);
}

// The expected fees fit 1% of the amount with halves rounded to even: 50 gives 0.5 and so 0, 150
// gives 1.5 and so 2, 250 gives 2.5 and so 2, and 1,049 gives 10.49 and so 10.
TEST(TradeFee, RoundsHalvesToEven) {
    EXPECT_EQ(TradeFee(50_usd), Money());
    EXPECT_EQ(TradeFee(150_usd), 2_usd);
    EXPECT_EQ(TradeFee(250_usd), 2_usd);
    EXPECT_EQ(TradeFee(1'049_usd), 10_usd);
}

TEST(OrderPanel, BuyAtTheAskSellAtThePrice) {
    TestGame t;
    Price(t, 4, 100, 101);
    // A buy is priced at the ask: 10 × 101 = 1,010, plus a fee of 10 (1% of 1,010 is 10.1), for a
    // total of 1,020.
    OrderFigures buy = OrderPanel(t.play.state, CompanyId{4}, true, 10_shares);
    EXPECT_EQ(buy.rate, 101_usd);
    EXPECT_EQ(buy.amount, 1'010_usd);
    EXPECT_EQ(buy.fee, 10_usd);
    EXPECT_EQ(buy.total, 1'020_usd);
    // A sell is priced at the share price and the fee comes off: 10 × 100 = 1,000, less 10, is
    // 990.
    OrderFigures sell = OrderPanel(t.play.state, CompanyId{4}, false, 10_shares);
    EXPECT_EQ(sell.rate, 100_usd);
    EXPECT_EQ(sell.total, 990_usd);
    // With no quantity, even the rate reads zero rather than the ask.
    OrderFigures none = OrderPanel(t.play.state, CompanyId{4}, true, Quantity());
    EXPECT_EQ(none.total, Money());
    EXPECT_EQ(none.rate, Money());
}

TEST(BuyShares, ExactlyTheCashSucceedsOneMoreShareIsRefused) {
    TestGame t;
    Price(t, 4, 100, 101);
    PlayerRecord& p = t.play.Player(Seat{1});
    p.Cash = 1'020_usd;  // 10 shares at 101 plus the fee of 10
    p.Fortune = FortuneOf(p);
    // Eleven shares would cost 1,111 plus a fee of 11, which is more than the 1,020 held. The
    // refusal leaves both shares and cash untouched.
    EXPECT_EQ(BuyShares(t.play, Seat{1}, CompanyId{4}, 11_shares).RefusalText(),
              "Total order amount is larger than your cash capital!");
    EXPECT_EQ(Shares(t, 4, 1), Quantity());
    EXPECT_EQ(p.Cash, 1'020_usd);
    // Exactly the cash is enough, so the cash check is not strict.
    EXPECT_TRUE(BuyShares(t.play, Seat{1}, CompanyId{4}, 10_shares).Accepted());
    EXPECT_EQ(p.Cash, Money());
    EXPECT_EQ(Shares(t, 4, 1), 10_shares);
    // The cost basis takes the amount at the ask without the fee, while the holding is valued at
    // the price: 10 × 100 = 1,000.
    EXPECT_EQ(Cost(t, 1, 4), 1'010_usd);
    EXPECT_EQ(p.SharesValue, 1'000_usd);
    EXPECT_EQ(p.Fortune, FortuneOf(p));  // the spread and the fee are lost at once
    EXPECT_EQ(p.Fortune, 1'000_usd);
}

TEST(SellShares, CostBasisLeavesInProportion) {
    TestGame t;
    Price(t, 4, 100, 101);
    Shares(t, 4, 1) = 2_shares;
    Cost(t, 1, 4) = 1'001_usd;
    PlayerRecord& p = t.play.Player(Seat{1});
    p.SharesValue = 200_usd;
    p.Fortune = FortuneOf(p);
    const Money cash = p.Cash;
    // Selling three of two is refused before anything moves, and the refusal text begins with a
    // line break.
    EXPECT_EQ(SellShares(t.play, Seat{1}, CompanyId{4}, 3_shares).RefusalText(),
              "\nYou are trying to sell more shares than you own!");
    EXPECT_EQ(Shares(t, 4, 1), 2_shares);
    // A partial sale takes the basis out in proportion to the shares sold, here half of 1,001.
    EXPECT_TRUE(SellShares(t.play, Seat{1}, CompanyId{4}, 1_shares).Accepted());
    EXPECT_EQ(Cost(t, 1, 4), 501_usd);  // 1001 - Round(500.5)
    EXPECT_EQ(p.Cash, cash + 99_usd);   // 100 less the fee of 1
    EXPECT_EQ(p.Fortune, FortuneOf(p));
    // Selling the last share clears the basis whole, so none of the 501 remains.
    EXPECT_TRUE(SellShares(t.play, Seat{1}, CompanyId{4}, 1_shares).Accepted());
    EXPECT_EQ(Shares(t, 4, 1), Quantity());
    EXPECT_EQ(Cost(t, 1, 4), Money());
    EXPECT_TRUE(SellShares(t.play, Seat{1}, CompanyId{4}, Quantity()).Accepted());  // a quantity of 0 does nothing
}

TEST(HoldingPanel, FiguresAndTheZeroForms) {
    TestGame t;
    Price(t, 4, 15, 16);
    // With nothing held, the percent keeps two decimals and the market value is "$0".
    EXPECT_EQ(HoldingPanel(t.play.state, Seat{1}, CompanyId{4}).percent, "0.00%");
    EXPECT_EQ(HoldingPanel(t.play.state, Seat{1}, CompanyId{4}).marketValue, "$0");
    Shares(t, 4, 1) = 100_shares;
    Cost(t, 1, 4) = 1'000_usd;
    // 100 shares at 15 are worth 1,500 against a basis of 1,000. That is a profit of 500, or 50%
    // of the basis, written without decimals.
    HoldingFigures f = HoldingPanel(t.play.state, Seat{1}, CompanyId{4});
    EXPECT_EQ(f.quantity, "100");
    EXPECT_EQ(f.marketValue, "$1,500");
    EXPECT_EQ(f.purchasingAmount, "$1,000");
    EXPECT_EQ(f.profit, "$500");
    EXPECT_EQ(f.percent, "50%");
    // At a price of 10 the holding is worth 1,000, exactly its basis, so the percent is "0%".
    Price(t, 4, 10, 11);
    EXPECT_EQ(HoldingPanel(t.play.state, Seat{1}, CompanyId{4}).percent, "0%");
    // Shares held with no cost basis (after splits of a gift): the zero form, not a division by 0.
    Cost(t, 1, 4) = Money();
    // With a zero basis, the whole market value of 1,000 counts as profit.
    EXPECT_EQ(HoldingPanel(t.play.state, Seat{1}, CompanyId{4}).percent, "0%");
    EXPECT_EQ(HoldingPanel(t.play.state, Seat{1}, CompanyId{4}).profit, "$1,000");
}

TEST(Portfolio, RowsTotalsAndAZeroCostBasis) {
    TestGame t;
    // No holdings give no rows and the same "0.00%" total form as the holding panel.
    EXPECT_TRUE(PortfolioOf(t.play.state, Seat{1}).rows.empty());
    EXPECT_EQ(PortfolioOf(t.play.state, Seat{1}).percent, "0.00%");
    Price(t, 2, 30, 31);
    Price(t, 5, 10, 11);
    Shares(t, 2, 1) = 10_shares;
    Cost(t, 1, 2) = 200_usd;
    Shares(t, 5, 1) = 4_shares;
    // Company 2 is worth 10 × 30 = 300 against a basis of 200, a profit of 100 and a percent of
    // 50. Company 5 is worth 4 × 10 = 40 with no basis.
    Portfolio p = PortfolioOf(t.play.state, Seat{1});
    ASSERT_EQ(p.rows.size(), 2u);
    // Rows come in company order, 2 before 5, and only for companies held.
    EXPECT_EQ(p.rows[0].company, CompanyId{2});
    // The paid figure is the basis per share: 200 / 10 = 20.
    EXPECT_EQ(p.rows[0].paid, 20_usd);
    EXPECT_EQ(p.rows[0].profit, 100_usd);
    // Row percents carry no percent sign, unlike the totals.
    EXPECT_EQ(p.rows[0].percent, "50");
    EXPECT_EQ(p.rows[1].percent, "0");
    // The totals are 300 + 40 = 340 market value and a basis of 200. The profit of 140 includes
    // the zero-basis row, and 140 / 200 gives 70%.
    EXPECT_EQ(p.marketValue, 340_usd);
    EXPECT_EQ(p.purchasingAmount, 200_usd);
    EXPECT_EQ(p.profit, 140_usd);
    EXPECT_EQ(p.percent, "70%");
}

TEST(ComputerSaleQuantity, SmallHoldingsWholeLargeOnesInPart) {
    struct Case {
        std::int64_t shares, price;
        int willingness;
        std::vector<float> draws;
        std::int64_t sold;
    } cases[] = {
        {1'000, 100, 0, {0.5f}, 1'000},                        // worth 100,000: all of it
        {100'000, 200, 20, {0.5f, 0.5f, 0.5f, 0.5f}, 40'000},  // worth 20,000,000: (0.1 + 0.3) of it
        {100'000, 200, 20, {0.5f, 0.5f, 0.7f}, 100'000},       // the keep draw above 0.6: all of it
        {100'000, 200, 80, {0.5f, 0.5f}, 100'000},             // 50 + 10 below 80: all of it
        {30'000, 100, 0, {0.5f, 0.5f, 0.1f, 0.0f}, 12'000},    // worth 3,000,000: 0.4 of it
        {2'000, 100, 50, {0.1f, 0.9f, 0.1f, 0.0f}, 0},         // a < w: 0.3 of 2,000 is 600, under 1,000
    };
    // Each case plays on a fresh game, with company 7 priced at the case's price and its ask one
    // above.
    for (const Case& c : cases) {
        TestGame t;
        Price(t, 7, c.price, c.price + 1);
        Shares(t, 7, 1) = Quantity::Whole(c.shares);
        // The scripted draws replace the seeded stream directly, so every draw the rule takes
        // comes from the case.
        t.script = ScriptedRandom(c.draws);
        t.rnd.target = &t.script;
        EXPECT_EQ(ComputerSaleQuantity(t.play, CompanyId{7}, c.willingness), Quantity::Whole(c.sold))
            << c.shares << " " << c.willingness;
        // Every scripted draw must be used, so each case also fixes how many draws its path takes:
        // one for a small holding, and up to four for a large one.
        EXPECT_EQ(t.script.Remaining(), 0u);
    }
}

TEST(InsiderBudget, LeadingDigitTimesAShare) {
    struct Case {
        std::int64_t cash;
        float draw;
        bool strong;
        std::int64_t budget;
    } cases[] = {
        {12'345'678, 0.0f, false, 2'000'000},  // eight digits: M = 10,000,000 and D = 1
        {12'345'678, 0.999f, false, 6'000'000},
        {12'345'678, 0.3f, false, 3'200'000},  // 3.2 to one decimal: 0.32
        {12'345'678, 0.999f, true, 3'000'000},
        {99'999'999, 0.999f, false, 54'000'000},
        {800'000, 0.999f, false, 480'000},
    };
    // Each case scripts one draw. The expected budgets fit a share of M × D, rising from 0.2 at
    // draw 0 to 0.6 near 1. So 0.6 × 10,000,000 × 9 = 54,000,000 and 0.6 × 100,000 × 8 = 480,000,
    // while a strong purchase halves 6,000,000 to 3,000,000.
    for (const Case& c : cases) {
        TestGame t;
        t.Script({c.draw});
        EXPECT_EQ(InsiderBudget(t.play, Money::FromWhole(c.cash), c.strong), Money::FromWhole(c.budget)) << c.cash;
    }
}

// News for company 3 in queue slot 1.
void News(TestGame& t, int effect, int probability) {
    // Slot 1 is the slot the tests below pass to ComputerInsiderTrade.
    NewsItem& item = t.play.state.news.Queue[1];
    item.Stock = CompanyId{3};
    item.EffectPercent = static_cast<std::int16_t>(effect);
    item.Probability = static_cast<std::int16_t>(probability);
    // The delay stays fixed at 4, so only the effect and the probability differ between tests.
    item.Delay = 4;
}

TEST(InsiderTrade, BuysOnGoodNewsKeepingThreeLeadingDigits) {
    TestGame t;
    Price(t, 3, 80, 81);
    News(t, 5, 90);
    PlayerRecord& p = t.play.Player(Seat{1});
    p.Cash = 50'000'000_usd;
    p.Fortune = FortuneOf(p);
    // B = 0.1: not strong; normal by E + 1 > 4. Budget 10,000,000 x 0.2 x 5; 123,456 shares at 81 become 123,000.
    t.Script({0.1f, 0.5f, 0, 0.5f, 0.99f, 0});
    // The budget of 10,000,000 buys 123,456 whole shares at the ask of 81 (123,456.79 rounded
    // down). The trade then cuts this to 123,000.
    ComputerInsiderTrade(t.play, 1);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(Shares(t, 3, 1), 123'000_shares);
    // 123,000 × 81 = 9,963,000 becomes the basis, and the fee of 1%, 99,630, also comes off the
    // cash.
    EXPECT_EQ(Cost(t, 1, 3), 9'963'000_usd);
    EXPECT_EQ(p.Cash, 50'000'000_usd - 9'963'000_usd - 99'630_usd);
    EXPECT_EQ(p.Fortune, FortuneOf(p));
    const std::string text =
        "Player 1 was given insider information and purchased 123,000 shares in ??? for a total amount of $9,963,000.";
    // The same sentence goes to the log and, after a line break, to the message box.
    EXPECT_EQ(t.play.log.Lines().back().text, text);
    EXPECT_EQ(t.table.lastMessage, "\n" + text);
}

TEST(InsiderTrade, NeverBuysWithEightHundredThousand) {
    TestGame t;
    Price(t, 3, 80, 81);
    News(t, 20, 100);
    t.play.Player(Seat{1}).Cash = 800'000_usd;
    // Even the largest draws buy nothing from 800,000 cash, and the cash stays whole.
    t.Script({0.99f, 0.99f, 0.99f, 0.999f});  // a strong purchase, the largest share
    ComputerInsiderTrade(t.play, 1);
    EXPECT_EQ(Shares(t, 3, 1), Quantity());
    EXPECT_EQ(t.play.Player(Seat{1}).Cash, 800'000_usd);
}

TEST(InsiderTrade, SellsOnBadNewsAndReportsTheLoss) {
    TestGame t;
    Price(t, 3, 80, 81);
    News(t, -5, 90);
    Shares(t, 3, 1) = 1'000_shares;
    Cost(t, 1, 3) = 100'000_usd;
    PlayerRecord& p = t.play.Player(Seat{1});
    p.SharesValue = 80'000_usd;
    p.Fortune = FortuneOf(p);
    // With the sell message switched off, no message box appears, yet the log still gets its line.
    t.play.options.SetMessage(MessageSwitch::SellShares, false);
    // Willingness 20 by E - 2 < -3; the holding is worth 80,000, so a >= 20 sells it whole.
    t.Script({0, 0, 0, 0.5f});
    // 1,000 shares at the price of 80 bring 80,000, less a fee of 800. The reported loss is the
    // basis of 100,000 less the 79,200 received, or 20,800, while the total amount shown is the
    // figure before the fee.
    ComputerInsiderTrade(t.play, 1);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(Shares(t, 3, 1), Quantity());
    EXPECT_EQ(Cost(t, 1, 3), Money());
    EXPECT_EQ(p.Fortune, FortuneOf(p));
    EXPECT_EQ(t.play.log.Lines().back().text,
              "Player 1 was given insider information and sold 1,000 shares for a total amount of $80,000. Player 1 took a "
              "loss of $20,800.");
    EXPECT_EQ(t.table.messagesShown, 0);
}

TEST(InsiderTrade, BadNewsWithoutAHoldingDoesNothing) {
    TestGame t;
    // With no draws scripted and nothing held, the trade adds no line, so the log keeps its single
    // line.
    News(t, -5, 90);
    t.Script({});
    ComputerInsiderTrade(t.play, 1);
    EXPECT_EQ(t.play.log.Lines().size(), 1u);
}

TEST(InsiderScreen, WhoSeesTheText) {
    {
        TestGame t({1, 2}, {1});  // one human against a computer: the text at once, with the exchange button
        t.play.state.news.Queue[1].Delay = 1;
        t.Script({0.05f, 0.1f, 0, 0, 0, 0, 0});  // company 2, k = 7: a strong annual report
        InsiderSquare(t.play);
        // Only one screen appears; its single line is the insider text of queue slot 2, and it
        // carries two buttons.
        EXPECT_EQ(t.table.eventScreensShown, 1);
        EXPECT_EQ(t.table.lastEventScreen.lines,
                  (std::vector<std::string>{t.play.state.news.Queue[2].InsiderText}));
        EXPECT_EQ(t.table.lastEventScreen.buttons.size(), 2u);
        // The company the text is about, company 2, is recorded for the exchange button.
        EXPECT_EQ(t.play.ui.InsiderCompany, CompanyId{2});
    }
    {
        TestGame t({1, 2}, {1, 2});  // two humans: the look-away notice first
        t.Script({0.05f, 0.1f, 0, 0, 0, 0, 0});
        InsiderSquare(t.play);
        // Two screens appear: the notice first, then the text.
        EXPECT_EQ(t.table.eventScreensShown, 2);
        EXPECT_EQ(InsiderNotice(t.play),
                  "The following information is only available to Player 1. You are asked to look away in the meantime.");
    }
    {
        TestGame t({1, 2}, {2});  // a computer's turn: its opponents see only the notice; it trades (here: no budget)
        // Zero cash leaves no budget. The draws after the marker belong to the trade, and all of
        // them must be used.
        t.play.Player(Seat{1}).Cash = Money();
        t.Script({0.05f, 0.1f, 0, 0, 0, 0, 0, /*trade*/ 0.99f, 0.5f, 0.5f, 0});
        InsiderSquare(t.play);
        EXPECT_EQ(t.script.Remaining(), 0u);
        EXPECT_EQ(t.table.lastEventScreen.lines,
                  (std::vector<std::string>{"This information is only available to  Player 1 and can't be seen by other players."}));
        // Opponents get a disabled first button, and the screen carries a computer delay of 2,300
        // ms.
        EXPECT_FALSE(t.table.lastEventScreen.buttons[0].enabled);
        EXPECT_EQ(t.table.lastEventScreen.computerDelayMs, 2300);
    }
}

TEST(InsiderScreen, LandingOnSquare11GivesAComputerItsTrade) {
    TestGame t;
    // From square 9, a throw of 1 + 1 lands on square 11.
    t.play.Player(Seat{1}).Position = Square{9};
    t.play.Player(Seat{1}).Cash = 20'000'000_usd;
    // A draw of 0.5/6 lies inside the first sixth of the range, which the dice read as a 1.
    const float die = 0.5f / 6.0f;
    // Dice 1 + 1; a strong annual report for company 1; a strong purchase (E - 2 > 3) with 0.2 of 20,000,000,
    // halved once: 2,000,000.
    t.ScriptAfterMarket({die, die, 0, 0.08f, 0, 0, 0, 0, 0, 0.99f, 0.5f, 0, 0});
    // The market period draws from the seeded stream, and the dice and the square then take the
    // scripted draws, all of which must be consumed.
    PressThrow(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.play.ui.InsiderCompany, CompanyId{1});
    EXPECT_EQ(t.table.lastEventName, screen_names::kInsider);
    const std::string& last = t.play.log.Lines().back().text;
    // rfind at position 0 checks only the start of the line, since the exact share count is not
    // fixed here.
    EXPECT_EQ(last.rfind("Player 1 was given insider information and purchased ", 0), 0u) << last;
    // Only a positive holding is required.
    EXPECT_GT(t.play.state.holdings.Shares(Seat{1}, CompanyId{1}), Quantity());
}

}  // namespace
}  // namespace tycorra
