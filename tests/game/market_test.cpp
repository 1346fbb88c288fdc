// Share prices and the index: start prices, the market mode, one market period with its news, crash and
// re-base, and the warm-up.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/finance/fortune.h"
#include "game/market/share_prices.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Points the game's random source at a scripted list. Each test then asserts Remaining() is 0, so
// the code must take exactly the listed draws in order; one draw more or less anywhere shifts
// every later value.
void UseScript(TestGame& t, std::vector<float> draws) {
    t.script = ScriptedRandom(std::move(draws));
    t.rnd.target = &t.script;
}

void Append(std::vector<float>& to, std::initializer_list<float> draws) { to.insert(to.end(), draws); }

// A calm market: every company last moved by 0 and the market rose, so one pattern of draws moves each
// company up by 1 (small up move of size Int(0 x ... + 1)) with an ask of price + 1.
void Calm(TestGame& t) {
    for (CompanyId c : AllCompanies()) t.play.Company(c).PriceChange = Money();
    MarketRecord& m = t.play.state.market;
    // Column 0 of a price-history row holds the market's ratio for that period, as checked against
    // the average ratio below; writing 2 into the newest row makes the last period a rise.
    m.PriceHistory[static_cast<std::size_t>((m.HistoryCount - 1) % kMarketRing)][0] = 2.0f;
}

// No crash for the two players, then a neutral mode (no window rule, no strong or plain mode).
std::vector<float> QuietStart() { return {0, 0, 0, 0, 0, 0, 0, 0, /*mode*/ 0, 0, 0, 0}; }
// Split draw, x, y, size class 51, mode draws z and z2, size r, spread.
constexpr std::initializer_list<float> kUpByOne = {0, 0.5f, 0, 0.5f, 0, 0, 0, 0};

// Prices in company order, so company c sits at index CompanyIndex(c) - 1.
std::vector<Money> Prices(const TestGame& t) {
    std::vector<Money> prices;
    for (CompanyId c : AllCompanies()) prices.push_back(t.play.Company(c).SharePrice);
    return prices;
}

TEST(InitMarket, StartPricesFromTheDraws) {
    TestGame t;
    // Three draws per company in company order, 84 in all: company c uses draws 3(c-1) to
    // 3(c-1)+2, so company 28 starts at 81. Company 1's first draw 0.5 gives Int(0.5 x 5) = 2 and
    // its second 0.25 gives 0.25 x 20 = 5, hence 17. Company 2, all zeros, opens at 10 with ask
    // 11.
    std::vector<float> draws(3 * kCompanies, 0.0f);
    // Company 1: 10 + Int(0.25 x 1 x 20 + 1 x Int(0.5 x 5)) = 17; ask 17 + Int(0 + 1) = 18.
    draws[0] = 0.5f;
    draws[1] = 0.25f;
    // Company 28: 10 + Int(0.999 x 28 x 20 + 28 x Int(0.99 x 5)) = 681; ask 681 + Int(0.5 x 681 / 1000 x 5 + 1) = 683.
    draws[81] = 0.99f;
    draws[82] = 0.999f;
    draws[83] = 0.5f;
    UseScript(t, draws);
    InitMarket(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    const CompanyRecord& first = t.play.Company(CompanyId{1});
    EXPECT_EQ(first.SharePrice, 17_usd);
    EXPECT_EQ(first.AskPrice, 18_usd);
    EXPECT_EQ(first.HighPrice, 17_usd);
    EXPECT_EQ(first.LowPrice, 17_usd);
    EXPECT_EQ(t.play.Company(CompanyId{2}).SharePrice, 10_usd);
    EXPECT_EQ(t.play.Company(CompanyId{2}).AskPrice, 11_usd);
    EXPECT_EQ(t.play.Company(CompanyId{28}).SharePrice, 681_usd);
    EXPECT_EQ(t.play.Company(CompanyId{28}).AskPrice, 683_usd);
    // InitMarket also sets the news capacity, puts the starting index of 100 in the ring's last
    // slot and gives company 5 the recommendation triple 2, 2, 2.
    EXPECT_EQ(t.play.state.news.Capacity, 30);
    EXPECT_EQ(t.play.state.market.IndexHistory[299], 100_usd);
    EXPECT_EQ(t.play.Company(CompanyId{5}).Recommendation, (std::array<std::int16_t, 3>{2, 2, 2}));
}

TEST(MarketMode, WindowsAndPlainDraws) {
    struct Case {
        double ratio100, ratio30;
        std::vector<float> draws;
        MarketMode mode;
    } cases[] = {
        {1.30, 1, {0.96f}, MarketMode::StrongUp},
        {1.40, 1, {0.96f}, MarketMode::Up},
        {1.60, 1, {0.96f}, MarketMode::Neutral},
        {1.72, 1, {0.96f}, MarketMode::Down},
        {1.80, 1, {0.96f}, MarketMode::StrongDown},
        {1, 1.10, {0, 0.99f}, MarketMode::Up},
        {1, 1.15, {0, 0.99f}, MarketMode::Neutral},
        {1, 1.20, {0, 0.99f}, MarketMode::Down},
        {1, 1, {0, 0, 0.97f, 0.6f}, MarketMode::StrongUp},
        {1, 1, {0, 0, 0.97f, 0.4f}, MarketMode::StrongDown},
        {1, 1, {0, 0, 0, 0.97f, 0.6f}, MarketMode::Up},
        {1, 1, {0, 0, 0, 0.97f, 0.4f}, MarketMode::Down},
        {1, 1, {0, 0, 0, 0}, MarketMode::Neutral},
    };
    // Newest over 100-back is ratio100 x ratio30, newest over 30-back is ratio30. With ratio30 at
    // 1 and the one draw 0.96, the 100-period rule gives strong up at 1.30, up at 1.40, neutral at
    // 1.60, down at 1.72, strong down at 1.80. With ratio100 at 1, the 30-period rule gives up at
    // 1.10, neutral at 1.15 and down at 1.20 after draws 0 and 0.99. Otherwise the plain draws
    // choose: a last draw of 0.6 gives the up mode, 0.4 the down.
    for (const Case& c : cases) {
        TestGame t;
        MarketRecord& m = t.play.state.market;
        // Enough history for both window rules to be consulted.
        m.HistoryCount = 400;
        m.IndexHistory[99] = Money::FromDouble(100 * c.ratio100 * c.ratio30);  // newest, slot 399 mod 300
        m.IndexHistory[0] = 100_usd;                                            // slot (400 - 100) mod 300
        m.IndexHistory[70] = Money::FromDouble(100 * c.ratio100);              // 30 periods back
        UseScript(t, c.draws);
        EXPECT_EQ(ChooseMarketMode(t.play), c.mode) << c.ratio100 << " " << c.ratio30;
        EXPECT_EQ(t.script.Remaining(), 0u);
    }
}

TEST(MarketMode, WindowsWaitForEnoughHistory) {
    TestGame t;
    t.play.state.market.HistoryCount = 100;  // the 100-period rule needs more than 100
    UseScript(t, {0.99f, 0, 0, 0});
    // Only the result is checked here, not how many draws were taken.
    EXPECT_EQ(ChooseMarketMode(t.play), MarketMode::Neutral);
}

TEST(UpdateSharePrices, CalmPeriodMovesPricesRingAndIndex) {
    TestGame t;
    Calm(t);
    MarketRecord& m = t.play.state.market;
    const std::int32_t n = m.HistoryCount;
    // Read before the update, which writes slot n mod 300, the one after the newest; the new index
    // is compared with this one times the average ratio.
    const Money lastIndex = m.IndexHistory[static_cast<std::size_t>((n - 1) % kMarketRing)];
    std::vector<Money> before = Prices(t);
    std::vector<float> draws = QuietStart();
    for (int company = 0; company < kCompanies; ++company) Append(draws, kUpByOne);
    UseScript(t, draws);
    PeriodEvents events = UpdateSharePrices(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_FALSE(events.crash);

    std::int64_t sumBefore = 0, sumAfter = 0;
    for (CompanyId c : AllCompanies()) {
        const CompanyRecord& co = t.play.Company(c);
        Money old = before[CompanyIndex(c) - 1];
        // Each price rises by exactly 1 and the ask sits 1 above it. The new ring row stores each
        // price as a float in the column numbered by its company.
        EXPECT_EQ(co.SharePrice, old + 1_usd) << c;
        EXPECT_EQ(co.PriceChange, 1_usd);
        EXPECT_EQ(co.AskPrice, co.SharePrice + 1_usd);
        EXPECT_EQ(m.PriceHistory[static_cast<std::size_t>(n % kMarketRing)][static_cast<std::size_t>(c)],
                  static_cast<float>(co.SharePrice.ToDouble()));
        sumBefore += old.FloorWhole();
        sumAfter += co.SharePrice.FloorWhole();
    }
    // Averages are 100 times the mean of the whole-dollar floors over 28 companies; with every
    // price up by 1, the after average is 100 above the before average.
    EXPECT_EQ(m.AverageBefore, Money::FromDouble(sumBefore * 100.0 / 28));
    EXPECT_EQ(m.AverageAfter, Money::FromDouble(sumAfter * 100.0 / 28));
    const double ratio = m.AverageAfter.ToDouble() / m.AverageBefore.ToDouble();
    EXPECT_EQ(m.IndexHistory[static_cast<std::size_t>(n % kMarketRing)], Money::FromDouble(lastIndex.ToDouble() * ratio));
    EXPECT_FLOAT_EQ(m.PriceHistory[static_cast<std::size_t>(n % kMarketRing)][0], static_cast<float>(ratio));
    // The index chains from the previous one by after over before, the same ratio stored in column
    // 0, and the period count moves on by one.
    EXPECT_EQ(m.HistoryCount, n + 1);
}

// A pending item for company 5 whose delay runs out in this period.
NewsItem Pending(int effect, int probability) {
    NewsItem item;
    item.Stock = CompanyId{5};
    item.EffectPercent = static_cast<std::int16_t>(effect);
    item.Probability = static_cast<std::int16_t>(probability);
    // A delay of 1 falls due this period; the update brings it to 0 once the item is resolved.
    item.Delay = 1;
    item.TelegramText = "Harbour news: good times.";
    return item;
}

TEST(UpdateSharePrices, NewsThatComesTrueIsPublishedAndMovesThePrice) {
    TestGame t;
    Calm(t);
    t.play.Company(CompanyId{5}).SharePrice = 200_usd;
    t.play.state.news.Queue[1] = Pending(10, 50);
    t.play.state.news.Queue[2] = Pending(5, 50);  // the same company, the same period: effects add
    // After QuietStart each due item takes one draw, giving k = Int(draw x 100) + 1 to compare
    // with its probability; the company draws follow.
    std::vector<float> draws = QuietStart();
    Append(draws, {0.3f, 0.4f});  // k = 31 and 41, both at or below 50: both come true
    for (int company = 0; company < kCompanies; ++company) Append(draws, kUpByOne);
    UseScript(t, draws);
    const std::size_t logBefore = t.play.log.Lines().size();
    UpdateSharePrices(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    // 200 + the move of 1 + Round(200 x 10%) + Round(200 x 5%).
    EXPECT_EQ(t.play.Company(CompanyId{5}).SharePrice, 231_usd);
    // The recorded change includes the news, 1 + 20 + 10 = 31, and item 1's delay is spent.
    EXPECT_EQ(t.play.Company(CompanyId{5}).PriceChange, 31_usd);
    EXPECT_EQ(t.play.state.news.Queue[1].Delay, 0);
    // Two lines are logged for the two items; the first is item 1's telegram under a fixed header,
    // in its own colour.
    ASSERT_EQ(t.play.log.Lines().size(), logBefore + 2);
    const LogLine& telegram = t.play.log.Lines()[logBefore];
    EXPECT_EQ(telegram.text, "\n                   ...::: Stock telegram :::...\nHarbour news: good times.");
    EXPECT_EQ(telegram.colour, (Rgb{252, 225, 210}));
}

// News weighed on the price before a split of the same period moves the split share by the same share of
// its price: 1,200 with +20% news and a 6:1 split ends near 240, not 440.
TEST(UpdateSharePrices, NewsBeforeASplitIsScaledWithThePrice) {
    TestGame t;
    Calm(t);
    t.play.Company(CompanyId{5}).SharePrice = 1200_usd;
    t.play.Company(CompanyId{5}).AskPrice = 1201_usd;
    t.play.state.news.Queue[1] = Pending(20, 100);
    std::vector<float> draws = QuietStart();
    Append(draws, {0.3f});  // comes true: 240 to add
    for (CompanyId c : AllCompanies()) {
        // Each company's pattern starts with its split draw; for company 5 it is 0.95, and the
        // split takes one more draw, 0.7, before the remaining seven draws of the pattern.
        if (c == CompanyId{5}) Append(draws, {0.95f, 0.7f});  // B = 96 above 90 at a price above 1,000: split 6:1
        Append(draws, c == CompanyId{5} ? std::initializer_list<float>{0.5f, 0, 0.5f, 0, 0, 0, 0} : kUpByOne);
    }
    UseScript(t, draws);
    const PeriodEvents events = UpdateSharePrices(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(events.splits, 1);
    // 1,200 / 6 + the move of 1 + 240 / 6.
    EXPECT_EQ(t.play.Company(CompanyId{5}).SharePrice, 241_usd);
}

TEST(UpdateSharePrices, NewsThatFailsVanishesSilently) {
    TestGame t;
    Calm(t);
    t.play.ui.ScreenWidth = 800;
    t.play.state.news.Queue[3] = Pending(10, 50);
    t.play.state.news.Queue[4] = Pending(0, 100);
    t.play.state.news.Queue[4].Delay = 2;  // not yet
    std::vector<float> draws = QuietStart();
    Append(draws, {0.6f});  // k = 61 above 50
    for (int company = 0; company < kCompanies; ++company) Append(draws, kUpByOne);
    UseScript(t, draws);
    const std::size_t logBefore = t.play.log.Lines().size();
    const Money price = t.play.Company(CompanyId{5}).SharePrice;
    UpdateSharePrices(t.play);
    // A failed item writes nothing to the log and leaves the price to its ordinary move of 1. Its
    // delay still reaches 0, so it is spent; item 4, with delay 2, only counts down to 1 and takes
    // no draw.
    EXPECT_EQ(t.play.log.Lines().size(), logBefore);
    EXPECT_EQ(t.play.Company(CompanyId{5}).SharePrice, price + 1_usd);
    EXPECT_EQ(t.play.state.news.Queue[3].Delay, 0);
    EXPECT_EQ(t.play.state.news.Queue[4].Delay, 1);
}

TEST(UpdateSharePrices, MoveBelowOneIsCancelledWhole) {
    TestGame t;
    Calm(t);
    CompanyRecord& c5 = t.play.Company(CompanyId{5});
    c5.SharePrice = 5_usd;
    c5.AskPrice = 6_usd;
    t.play.state.news.Queue[1] = Pending(-120, 100);  // adjustment Round(5 x -120%) = -6
    std::vector<float> draws = QuietStart();
    Append(draws, {0.5f});
    for (CompanyId c : AllCompanies()) {
        if (c == CompanyId{5})
            Append(draws, {0, 0.5f, 0, 0.5f, 0, 0, 0});  // falls by 1 + 6 from 5: cancelled, no spread drawn
        else
            Append(draws, kUpByOne);
    }
    UseScript(t, draws);
    UpdateSharePrices(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    // The new price would be 5 - 7 = -2, below 1, so the whole move, news included, is dropped:
    // price, ask and change stay as before, and the spread draw is never taken.
    EXPECT_EQ(c5.SharePrice, 5_usd);
    EXPECT_EQ(c5.AskPrice, 6_usd);
    EXPECT_EQ(c5.PriceChange, Money());
}

TEST(UpdateSharePrices, CrashLowersEveryCompanyAndSaysSoOnce) {
    TestGame t;
    Calm(t);
    t.play.Player(Seat{1}).Fortune = Money::FromWhole(2'000'000'000);
    t.play.Company(CompanyId{1}).SharePrice = 1_usd;
    std::vector<Money> before = Prices(t);
    // Player 1 fails three tests and passes the fourth (u > 0.999); player 2 is still tested.
    std::vector<float> draws = {0, 0, 0, 0.9995f, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int company = 0; company < kCompanies; ++company) Append(draws, {0, 0.5f, 0, 0.5f, 0, 0, 0, /*crash*/ 0, /*spread*/ 0});
    UseScript(t, draws);
    const std::size_t logBefore = t.play.log.Lines().size();
    PeriodEvents events = UpdateSharePrices(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_TRUE(events.crash);
    // In the crash the old whole price drops by Round(p x 25%), halves to even: a price of 18
    // falls by Round(4.5) = 4 to 14, and the move of 1 does not appear in the result.
    for (CompanyId c : AllCompanies()) {
        std::int64_t p = before[CompanyIndex(c) - 1].FloorWhole();
        std::int64_t fall = static_cast<std::int64_t>(std::nearbyint(p * 0.25));
        EXPECT_EQ(t.play.Company(c).SharePrice, Money::FromWhole(p - fall)) << c;
    }
    EXPECT_EQ(t.play.Company(CompanyId{1}).SharePrice, 1_usd);  // Round(0.25) + Round(0) = 0
    // Although all 28 companies fall, one log line and one message box report it; the log text and
    // the message text differ in spacing and line breaks.
    ASSERT_EQ(t.play.log.Lines().size(), logBefore + 1);
    EXPECT_EQ(t.play.log.Lines().back().text, "\n             !BLACK MONDAY!\n          Stock market plunges!!\n");
    EXPECT_EQ(t.table.messagesShown, 1);
    EXPECT_EQ(t.table.lastMessage, "\n            !BLACK MONDAY!\n\n        Stock market plunges!!");
}

TEST(UpdateSharePrices, SharesValueFollowsThePricesOfPlayersInTheGame) {
    TestGame t({1, 2, 3});
    Calm(t);
    t.play.Player(Seat{3}).Status = PlayerStatus::Out;
    t.play.state.holdings.Shares(Seat{1}, CompanyId{2}) = 10_shares;
    t.play.state.holdings.Shares(Seat{3}, CompanyId{2}) = 10_shares;
    RecomputeFortune(t.play);
    // Set after the recompute, so the update must be seen to clear the value of a seat that is
    // out.
    t.play.Player(Seat{3}).SharesValue = 5_usd;
    std::vector<float> draws = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (CompanyId c : AllCompanies()) {
        // Company 2, held by seats, takes one extra draw before its pattern.
        if (c == CompanyId{2}) Append(draws, {/*dividend*/ 0});
        Append(draws, kUpByOne);
    }
    UseScript(t, draws);
    UpdateSharePrices(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(t.play.Player(Seat{1}).SharesValue, t.play.Company(CompanyId{2}).SharePrice * 10_shares);
    EXPECT_EQ(t.play.Player(Seat{3}).SharesValue, Money());
    // The fortunes of the players in the game follow their shares at once.
    for (Seat seat : {Seat{1}, Seat{2}}) EXPECT_EQ(t.play.Player(seat).Fortune, FortuneOf(t.play.Player(seat))) << seat;
}

TEST(UpdateSharePrices, IndexIsRebasedWhenSlotZeroPassesAThousand) {
    TestGame t;
    Calm(t);
    MarketRecord& m = t.play.state.market;
    m.HistoryCount = 600;  // this period writes slot 0
    // Slot 299 is the newest index, 2000. The new index in slot 0 passes 1000, so every stored
    // index is divided by 10: 2000 to 200, 55 to 5.5. The new one ends below 1000, with a line in
    // the log.
    m.IndexHistory[299] = 2000_usd;
    m.IndexHistory[5] = 55_usd;
    std::vector<float> draws = QuietStart();
    for (int company = 0; company < kCompanies; ++company) Append(draws, kUpByOne);
    UseScript(t, draws);
    UpdateSharePrices(t.play);
    EXPECT_EQ(m.IndexHistory[299], 200_usd);
    EXPECT_EQ(m.IndexHistory[5], Money::FromDouble(5.5));
    EXPECT_LT(m.IndexHistory[0], 1000_usd);
    EXPECT_EQ(t.play.log.Lines().back().text,
              "The Tycorra Stock Exchange has re-calculated the stock exchange index, which has been divided by 10.");
}

TEST(WarmUpMarket, LeavesAFullSilentHistory) {
    TestGame t;
    t.play.state.holdings.Shares(Seat{1}, CompanyId{4}) = 7_shares;
    const std::size_t logBefore = t.play.log.Lines().size();
    // InitMarket runs again for each seed, so every seed starts from a fresh market and must end
    // with the full 300-period history.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        t.seeded.Reseed(seed);
        t.rnd.target = &t.seeded;
        InitMarket(t.play);
        WarmUpMarket(t.play);
        const MarketRecord& m = t.play.state.market;
        // The index stays above 0 and at most 1,000, prices stay at least 1 with the ask above
        // them, and the newest row, slot 299, matches the prices.
        EXPECT_EQ(m.HistoryCount, 300);
        const Money latest = m.IndexHistory[299];
        EXPECT_GT(latest, Money());
        EXPECT_LE(latest, 1000_usd);
        for (CompanyId c : AllCompanies()) {
            const CompanyRecord& co = t.play.Company(c);
            EXPECT_GE(co.SharePrice, 1_usd);
            EXPECT_GT(co.AskPrice, co.SharePrice);
            EXPECT_EQ(m.PriceHistory[299][static_cast<std::size_t>(c)], static_cast<float>(co.SharePrice.ToDouble()));
        }
    }
    // Warm-up leaves holdings as they were and writes nothing to the log.
    EXPECT_EQ(t.play.state.holdings.Shares(Seat{1}, CompanyId{4}), 7_shares);
    EXPECT_EQ(t.play.log.Lines().size(), logBefore);
}

}  // namespace
}  // namespace tycorra
