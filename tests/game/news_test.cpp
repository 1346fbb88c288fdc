// Company news and analysts: the queue slots, the delays, and the texts of a few kinds of news.

#include <gtest/gtest.h>

#include "game/market/news.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Puts the draw in the middle of band k of 78 equal bands; k = 6 gives 6.5 / 78, so the draw times
// 78 is 6.5.
float Kind(int k) { return (static_cast<float>(k) + 0.5f) / 78.0f; }
// Puts the draw in the middle of band c, counting bands from one, of 28; c = 1 gives 0.5 / 28, so
// the draw times 28 is 0.5.
float Company(int c) { return (static_cast<float>(c) - 0.5f) / 28.0f; }

// Checks that the script is used up, so every test must list exactly the draws that one news item
// consumes.
const NewsItem& Generate(TestGame& t) {
    int slot = GenerateInsiderNews(t.play);
    EXPECT_EQ(t.script.Remaining(), 0u);
    // The reference points into the queue itself, so it reads the stored item, not a copy.
    return t.play.state.news.Queue[static_cast<std::size_t>(slot)];
}

TEST(InsiderNews, NewItemsTakeSlotsFromOneAndTheQueueGrowsByTen) {
    TestGame t;
    NewsRecord& news = t.play.state.news;
    t.Script({Company(1), Kind(6), 0, 0, 0, 0, 0});
    EXPECT_EQ(GenerateInsiderNews(t.play), 1);  // slot 0 is free too, but a saved game keeps 1..Capacity only
    EXPECT_EQ(news.Queue[0].Delay, 0);
    // Giving slots 1..30 a non-zero delay leaves no free slot, so the next item must grow the
    // queue.
    for (std::size_t s = 1; s <= 30; ++s) news.Queue[s].Delay = 3;
    t.Script({Company(1), Kind(6), 0, 0, 0, 0, 0});
    // The first slot of the added ten is taken; Capacity 40 and size 41 are slots 1..40 plus the
    // unused slot 0.
    EXPECT_EQ(GenerateInsiderNews(t.play), 31);
    EXPECT_EQ(news.Capacity, 40);
    EXPECT_EQ(news.Queue.size(), 41u);
    // Items already queued keep their delays when the queue grows.
    EXPECT_EQ(news.Queue[1].Delay, 3);
}

TEST(InsiderNews, DelayCountsRoundsOfThePlayersLeft) {
    struct Case {
        float r;
        int delay;
    } cases[] = {{0.0f, 6}, {0.5f, 7}, {0.99f, 8}};
    for (const Case& c : cases) {
        TestGame t({1, 2, 3});
        // Strong annual report: E 15, figures, then r for the delay, d = 2, P = 40.
        t.Script({Company(1), Kind(6), 0, 0, c.r, 0, 0});
        const NewsItem& item = Generate(t);
        EXPECT_EQ(item.Delay, c.delay) << c.r;
        EXPECT_EQ(item.Probability, 40);
        EXPECT_EQ(item.EffectPercent, 15);
        EXPECT_EQ(item.Stock, CompanyId{1});
        EXPECT_EQ(item.InsiderText, "Harbour Bakeries (1) will be able to present a much stronger annual report than expected...");
        EXPECT_EQ(item.TelegramText, "Harbour Bakeries (1): Presents a very strong annual report.\nSales  8%\nResult  32%");
    }
}

TEST(InsiderNews, CompanyEventTexts) {
    struct Case {
        int company;
        std::vector<float> draws;
        std::string insider, telegram;
        int effect;
    } cases[] = {
        {1, {Company(1), Kind(12), 0, 0, 0, 0, 0, 0},
         "Harbour Bakeries\xC2\xB4 (1) sales revenue has increased by 16% during the last six months...",
         "Harbour Bakeries (1): Presents a 17% increase in sales revenues.", 3},
        {2, {Company(2), Kind(70), 0, 0, 0, 0, 0, 0},
         "Millbrook Dairy\xC2\xB4s (2) has lost 7 positions among the 100 most valuable trademarks...",
         "Millbrook Dairy (2): The company's trademark has lost 3 positions among the 100 most valuable.", -5},
        {1, {Company(1), Kind(54), 0, 0, 0.99f, 0, 0, 0},
         "Harbour Bakeries (1) has received a great order worth approx. $2,000,000...",
         "Harbour Bakeries (1): Has received a great order worth $3,000,000.", 10},
        {2, {Company(2), Kind(60), 0, 0, 0, 0},
         "Millbrook Dairy (2) is expected to cut an additional 4,000 in personnel, as a part in the ongoing efficiency program...",
         "Millbrook Dairy (2): Gives notice to 3,000 employees.", 2},
        {1, {Company(1), Kind(71), 0, 0.5f, 0, 0, 0},
         "Harbour Bakeries (1) will present a weaker quarter report than expected...",
         "Harbour Bakeries (1): Presents a weaker quarter report than expected.\nSales  -15%\nResult  -36%", -15},
    };
    for (const Case& c : cases) {
        TestGame t;
        // Every case starts from the same fortune, so only the draws tell the cases apart.
        t.play.Current().Fortune = Money::FromWhole(20'000'000);
        // The case's draws are installed by hand and the game's random source is pointed at them.
        t.script = ScriptedRandom(c.draws);
        t.rnd.target = &t.script;
        const NewsItem& item = Generate(t);
        EXPECT_EQ(Number(item.Stock), c.company);
        EXPECT_EQ(item.InsiderText, c.insider);
        EXPECT_EQ(item.TelegramText, c.telegram);
        EXPECT_EQ(item.EffectPercent, c.effect);
    }
}

TEST(InsiderNews, TycorraBankUpgradesWithACourseAndItsEffectMayVanish) {
    TestGame t;
    t.play.Company(CompanyId{1}).SharePrice = 100_usd;
    // One step up (u > 0.3), E = 6, course +Int(0.5 x 6 / 3) = +1: 107; the zero draw 0.9 > 0.8 clears E.
    t.Script({Company(1), Kind(37), 0.5f, 0, 0.6f, 0.5f, 0.9f, 0, 0, 0});
    const NewsItem& item = Generate(t);
    // Analyst 1's recommendation is the one moved, and it ends at 3 after one step up.
    EXPECT_EQ(t.play.Company(CompanyId{1}).Recommendation[1], 3);
    EXPECT_EQ(item.EffectPercent, 0);
    // Delay 4 and probability 50 follow from the remaining draws of the script.
    EXPECT_EQ(item.Delay, 4);
    EXPECT_EQ(item.Probability, 50);
    EXPECT_EQ(item.InsiderText,
              "Tycorra Bank will upgrade its recommendation for Harbour Bakeries (1) from 'Hold' to 'Buy' with a course "
              "direction on 107...");
    EXPECT_EQ(item.TelegramText,
              "Harbour Bakeries (1): Tycorra Bank upgrades its recommendation from 'Hold' to 'Buy'. Course direction 107.");
}

TEST(InsiderNews, AnalystsAtTheEndsRepeatAndNextToThemMoveOneStep) {
    {
        TestGame t;
        t.play.Company(CompanyId{1}).Recommendation[0] = 4;  // 'Strong Buy' picked for an upgrade
        t.Script({Company(1), Kind(33), 0.8f, 0, 0, 0, 0, 0});
        const NewsItem& item = Generate(t);
        EXPECT_EQ(t.play.Company(CompanyId{1}).Recommendation[0], 4);
        // Repeating a recommendation at the top still carries a positive effect of 5.
        EXPECT_EQ(item.EffectPercent, 5);
        EXPECT_EQ(item.InsiderText, "EQ Investment Group will soon repeat its recommendation 'Strong Buy' for Harbour Bakeries (1)...");
        EXPECT_EQ(item.TelegramText, "Harbour Bakeries (1): EQ Investment Group repeats its recommendation 'Strong Buy'.");
    }
    {
        TestGame t;
        t.play.Company(CompanyId{1}).Recommendation[2] = 1;  // 'Decrease' goes down one step whatever the draw
        t.Script({Company(1), Kind(67), 0, 0, 0, 0, 0, 0});
        const NewsItem& item = Generate(t);
        EXPECT_EQ(t.play.Company(CompanyId{1}).Recommendation[2], 0);
        // The forced step down to 'Sell' carries an effect of -5.
        EXPECT_EQ(item.EffectPercent, -5);
        EXPECT_EQ(item.InsiderText,
                  "Freeman Brothers Share Analysis will soon downgrade its recommendation for Harbour Bakeries (1) from "
                  "'Decrease' to 'Sell'...");
        EXPECT_EQ(item.TelegramText,
                  "Harbour Bakeries (1): Freeman Brothers Share Analysis downgrades its recommendation from 'Decrease' to 'Sell'.");
    }
    {
        TestGame t;
        t.play.Company(CompanyId{1}).Recommendation[0] = 0;  // 'Sell' picked for a downgrade repeats at the bottom
        t.Script({Company(1), Kind(63), 0, 0, 0, 0, 0, 0});
        Generate(t);
        EXPECT_EQ(t.play.Company(CompanyId{1}).Recommendation[0], 0);
    }
    {
        TestGame t;
        t.play.Company(CompanyId{1}).Recommendation[0] = 3;  // 'Buy' always rises one step
        t.Script({Company(1), Kind(34), 0, 0, 0, 0, 0, 0, 0});
        Generate(t);
        EXPECT_EQ(t.play.Company(CompanyId{1}).Recommendation[0], 4);
    }
}

}  // namespace
}  // namespace tycorra
