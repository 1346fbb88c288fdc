/*
 * Checks the pure helpers behind the board screen against game state built by TestGame or by bare
 * records. Share prices in the market's history ring give the top movers, and the market averages
 * give the index label. The player records decide the panel layout and figures, and the turn phase
 * and seat types decide what keys, charts and business buttons may do. The options and screen size
 * decide the menu items and the full-screen offer, and company names are shortened to fit a
 * square.
 */
#include <gtest/gtest.h>

#include "game/board/turn_phase.h"
#include "game/board/board_view.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Prices of every company 29 periods apart: the newest slot and the one 29 periods before it.
void SetPrices(State& s, CompanyId company, float before, float now) {
    // With 331 periods recorded, the newest slot is (331 - 1) modulo the ring size, and the slot
    // 29 periods earlier is (331 - 30) modulo the ring size. The modulo keeps both indices inside
    // the ring however many periods have passed.
    s.market.HistoryCount = 331;
    s.market.PriceHistory[(331 - 30) % kMarketRing][static_cast<std::size_t>(company)] = before;
    s.market.PriceHistory[(331 - 1) % kMarketRing][static_cast<std::size_t>(company)] = now;
}

TEST(Movers, GainersAndLosersOverTwentyNinePeriods) {
    TestGame t;
    State& s = t.play.state;
    for (CompanyId c : AllCompanies()) SetPrices(s, c, 100, 100);  // unchanged: in neither list
    // 100 to 150 is +50%, 100 to 120 is +20% for companies 9 and 12, and 100 to 50 is -50%. Every
    // other company is unchanged.
    SetPrices(s, CompanyId{3}, 100, 150);
    SetPrices(s, CompanyId{9}, 100, 120);
    SetPrices(s, CompanyId{12}, 100, 120);  // equal to 9: the later company comes first
    SetPrices(s, CompanyId{20}, 100, 50);
    // The price column comes from SharePrice, not from the history ring, so it is set here.
    s.Company(CompanyId{3}).SharePrice = Money::FromWhole(150);
    Movers m = ComputeMovers(s);
    ASSERT_TRUE(m.gainers[0] && m.gainers[1] && m.gainers[2]);
    EXPECT_EQ(m.gainers[0]->company, CompanyId{3});
    EXPECT_EQ(m.gainers[0]->name, s.Company(CompanyId{3}).Name + " (3)");
    EXPECT_EQ(m.gainers[0]->change, "50.0");
    EXPECT_EQ(m.gainers[0]->price, "150");
    EXPECT_EQ(m.gainers[1]->company, CompanyId{12});
    EXPECT_EQ(m.gainers[2]->company, CompanyId{9});
    ASSERT_TRUE(m.losers[0]);
    EXPECT_EQ(m.losers[0]->company, CompanyId{20});
    EXPECT_EQ(m.losers[0]->change, "-50.0");
    // Only one company fell, so the second loser slot stays empty instead of taking an unchanged
    // company.
    EXPECT_FALSE(m.losers[1]);

    // With only 30 periods recorded, ComputeMovers gives no gainers.
    s.market.HistoryCount = 30;  // too early for movers
    Movers early = ComputeMovers(s);
    EXPECT_FALSE(early.gainers[0]);
}

TEST(IndexChange, LabelAtTheTenthOfAPercentBoundary) {
    struct Case {
        std::int64_t before, after;
        const char* text;
        Rgb colour;
    } cases[] = {
        {100000, 100100, "+0.10%", {64, 64, 255}},
        {100000, 100090, "\xC2\xB1" "0.00%", {0, 0, 0}},
        {100000, 99900, "-0.10%", {255, 32, 32}},
        {100000, 103456, "+3.46%", {64, 64, 255}},
    };
    for (const auto& c : cases) {
        MarketRecord m;
        m.AverageBefore = Money::FromWhole(c.before);
        m.AverageAfter = Money::FromWhole(c.after);
        auto label = ComputeIndexChange(m);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(label->colour, c.colour);
    }
    // A record with no averages set gives no label at all.
    EXPECT_FALSE(ComputeIndexChange(MarketRecord{}));
}

TEST(Ticker, EntryText) {
    TestGame t;
    CompanyRecord& c = t.play.Company(CompanyId{7});
    c.Name = "Bluewater Shipping";
    c.SharePrice = Money::FromWhole(200);
    c.PriceChange = Money::FromWhole(-3);
    // The change of -3 is taken against the current price of 200, which gives -1.50%.
    EXPECT_EQ(TickerEntry(t.play.state, CompanyId{7}), "Bluewater Shipping (7)  -1.50%");
}

TEST(Panels, LayoutByPlayersLeft) {
    struct Case {
        std::vector<int> seats;
        std::vector<std::pair<int, bool>> expect;  // seat, compact
        std::vector<int> tops;
    };
    // Four seats are all compact, one per row. With three seats the first gets a full panel over
    // rows 0 and 1, and the others are compact at rows 2 and 3. Two seats get full panels at rows
    // 0 and 2.
    std::vector<Case> cases = {
        {{1, 2, 3, 4}, {{1, true}, {2, true}, {3, true}, {4, true}}, {0, 1, 2, 3}},
        {{2, 3, 4}, {{2, false}, {3, true}, {4, true}}, {0, 2, 3}},
        {{1, 4}, {{1, false}, {4, false}}, {0, 2}},
    };
    for (const auto& c : cases) {
        TestGame t(c.seats);
        auto places = LayoutPanels(t.play.state);
        ASSERT_EQ(places.size(), c.expect.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(Number(places[i].seat), c.expect[i].first);
            EXPECT_EQ(places[i].compact, c.expect[i].second);
            EXPECT_EQ(places[i].top, c.tops[i]);
            // LayoutPanels also writes the choice back into each player's PanelCompact as 1 or 0.
            EXPECT_EQ(t.play.Player(places[i].seat).PanelCompact, c.expect[i].second ? 1 : 0);
        }
    }
}

TEST(Panels, FullAndCompactFigures) {
    PlayerRecord p;
    p.Cash = Money::FromWhole(1'234'567);
    p.BondSeries = Quantity::Whole(3);
    p.Loans = Money::FromWhole(500);
    p.Fortune = Money::FromWhole(4'234'067);
    auto full = PanelFigures(p);
    ASSERT_EQ(full.size(), 8u);
    EXPECT_EQ(full[0].caption, "Cash");
    EXPECT_EQ(full[0].amount, "1,234,567");
    EXPECT_EQ(full[4].caption, "Bonds");
    // Bonds are counted at 1,000,000 a series, so three series show 3,000,000.
    EXPECT_EQ(full[4].amount, "3,000,000");
    p.PanelCompact = 1;
    auto compact = PanelFigures(p);
    ASSERT_EQ(compact.size(), 4u);
    // The compact panel has four figures, and its second one, Assets, carries the bond value shown
    // here.
    EXPECT_EQ(compact[1].caption, "Assets");
    EXPECT_EQ(compact[1].amount, "3,000,000");
}

TEST(Keys, ThrowKeysHiddenSequencesAndEscape) {
    TestGame t({1, 2}, {1});
    Play& play = t.play;
    BoardKeys keys;
    // Seat 1 is human and it is seat 1's turn, so space and capital T throw and P pauses.
    EXPECT_EQ(keys.Typed(play, ' '), BoardKeyAction::Throw);
    EXPECT_EQ(keys.Typed(play, 'T'), BoardKeyAction::Throw);
    EXPECT_EQ(keys.Typed(play, 'P'), BoardKeyAction::Pause);
    // Typing a sequence: its t and r do not throw, and the last letter fires it.
    BoardKeyAction last = BoardKeyAction::None;
    for (char ch : std::string("fortunefavor")) {
        last = keys.Typed(play, ch);
        if (ch == 't' || ch == 'r') {
            // A lowercase t or r inside a hidden sequence is held in the buffer instead of
            // throwing. The buffer is printed if it fails.
            EXPECT_NE(last, BoardKeyAction::Throw) << keys.Buffer();
        }
    }
    EXPECT_EQ(last, BoardKeyAction::HiddenCash);
    Money cash = play.Player(Seat{1}).Cash;
    ApplyHiddenSequence(play, last);
    // The cash sequence adds 10,000,000 to the current player's cash.
    EXPECT_EQ(play.Player(Seat{1}).Cash, cash + Money::FromWhole(10'000'000));
    EXPECT_EQ(keys.Escape(play), BoardKeyAction::None);  // a human is still in the game

    play.Game().Phase = TurnPhase::Throwing;
    // Enter does nothing during a throw, and space does nothing on a computer's turn.
    EXPECT_EQ(keys.Enter(play), BoardKeyAction::None);
    play.Game().Phase = TurnPhase::HumanToMove;
    play.Game().CurrentPlayer = Seat{2};  // a computer's turn
    EXPECT_EQ(keys.Typed(play, ' '), BoardKeyAction::None);

    TestGame computers({1, 2});
    // Escape is refused while any human is seated. In an all-computer game it asks to exit.
    EXPECT_EQ(keys.Escape(computers.play), BoardKeyAction::ExitRequest);
}

// The board's charts open at any time of a game but a throw (and its end), a computer player's turn included.
TEST(Charts, OpenOutsideAThrow) {
    // Charts are closed only before a game, during a throw and after the game is over.
    const std::pair<TurnPhase, bool> cases[] = {
        {TurnPhase::NoGame, false},           {TurnPhase::HumanToMove, true},     {TurnPhase::ComputerToMove, true},
        {TurnPhase::ComputerAfterHuman, true}, {TurnPhase::ComputerDealing, true}, {TurnPhase::Throwing, false},
        {TurnPhase::WaitingForClock, true},   {TurnPhase::GameOver, false}};
    for (auto [phase, opens] : cases) {
        GameRecord g;
        g.Phase = phase;
        EXPECT_EQ(ChartsMayOpen(g), opens) << static_cast<int>(phase);
    }
}

TEST(Keys, ClockSequencesKeepTheirBounds) {
    TestGame t({1, 2}, {1});
    GameRecord& g = t.play.Game();
    struct Case {
        BoardKeyAction action;
        int before, after;
    } cases[] = {{BoardKeyAction::HiddenLessTime, 20, 10}, {BoardKeyAction::HiddenLessTime, 19, 19},
                 {BoardKeyAction::HiddenMoreTime, 590, 600}, {BoardKeyAction::HiddenMoreTime, 591, 591}};
    // Each step moves the clock 10 minutes and is applied whole or not at all, within 10 to 600
    // minutes. 20 goes down to 10 but 19 stays, and 590 goes up to 600 but 591 stays.
    for (const auto& c : cases) {
        g.ClockMinutes = static_cast<std::int16_t>(c.before);
        ApplyHiddenSequence(t.play, c.action);
        EXPECT_EQ(g.ClockMinutes, c.after);
    }
}

TEST(Menus, ItemsChecksAndDisabledSound) {
    Options o;
    MenuContext ctx;
    ctx.soundDevice = false;
    ctx.gameHasFile = false;
    auto menus = BoardMenus(o, ctx);
    EXPECT_EQ(menus[0].size(), 8u);
    // Without a sound device the Sound item and the token-sound submenu item are disabled. Save is
    // disabled when the game has no file.
    EXPECT_FALSE(menus[0][2].enabled);  // Save without a file
    const MenuItem& sound = menus[1][0];
    EXPECT_EQ(sound.text, "Sound  (on/off)");
    EXPECT_FALSE(sound.enabled);
    EXPECT_FALSE(menus[1][2].submenu[1].enabled);  // token sound
    const auto& computer = menus[1][6].submenu;
    ASSERT_EQ(computer.size(), 9u);
    EXPECT_EQ(computer[0].text, "has constructed");
    // The computer-message switches start with "invested in shares" on and "has constructed" off.
    EXPECT_FALSE(computer[0].checked);
    EXPECT_EQ(computer[1].text, "invested in shares");
    EXPECT_TRUE(computer[1].checked);
    EXPECT_EQ(menus[1].back().text, "Message when");  // no full-screen item unless offered

    // ToggleMenuOption returns true only for actions that change an option, so "file.new" gives
    // false.
    EXPECT_TRUE(ToggleMenuOption(o, computer[0].action));
    EXPECT_TRUE(o.Message(MessageSwitch::Build));
    EXPECT_TRUE(ToggleMenuOption(o, "prefs.animation.3"));
    EXPECT_EQ(o.TokenAnimation, 3);
    EXPECT_TRUE(ToggleMenuOption(o, "prefs.sound"));
    EXPECT_FALSE(o.Sound);
    // Turning sound off also turns the token sound off.
    EXPECT_FALSE(o.TokenSound);
    EXPECT_FALSE(ToggleMenuOption(o, "file.new"));
}

TEST(BusinessButtons, Refusals) {
    TestGame t({1, 2}, {1});
    Play& play = t.play;
    play.Game().CurrentPlayer = Seat{1};
    // Every company gets seat 0 as its owner here, so that neither the player nor anyone else owns
    // one.
    for (CompanyId c : AllCompanies()) play.Company(c).Owner = Seat{0};
    play.Player(Seat{1}).SitesOwned = 0;
    // Button 1 is never refused here. Button 2 needs a site and button 5 needs an owned company or
    // one for sale.
    EXPECT_FALSE(BusinessRefusal(play, 1));
    EXPECT_EQ(BusinessRefusal(play, 2).value_or(""), "You can't build because you don't own any sites.");
    EXPECT_EQ(BusinessRefusal(play, 5).value_or(""),
              "You don't own any companies that can be sold and there are no companies for sale.");
    // Another player's company is for sale: the companies screen opens.
    play.Company(CompanyId{7}).Owner = Seat{2};
    EXPECT_FALSE(BusinessRefusal(play, 5));
    // A human in prison does no business at all.
    play.Player(Seat{1}).PrisonTurns = 2;
    // While in prison all five buttons give the same prison refusal, whatever else holds.
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(BusinessRefusal(play, b).value_or(""), "You can't do any business while in prison!");
}

TEST(Menus, FullscreenOfferedOnLargeScreens) {
    struct Case {
        int w, h;
        bool fullscreen;
        bool offered;
    };
    // Full screen is offered at 1280x1024 and 1024x800, but not at 1024x768 unless already full
    // screen. At 800x600 it is not offered even then.
    const Case cases[] = {{1280, 1024, false, true}, {1024, 768, false, false}, {1024, 768, true, true},
                          {800, 600, true, false},   {1024, 800, false, true}};
    for (const Case& c : cases) {
        UiRecord ui;
        ui.ScreenWidth = c.w;
        ui.ScreenHeight = c.h;
        Options o;
        o.Fullscreen = c.fullscreen;
        EXPECT_EQ(FullscreenOffered(ui, o), c.offered) << c.w << "x" << c.h << " " << c.fullscreen;
    }
}

TEST(SquareNames, ShortenedByWholeWordsThenCut) {
    struct Case {
        const char* name;
        int maxChars;
        const char* shown;
    };
    const Case cases[] = {
        {"Nova Telecom", 12, "Nova Telecom"},           // fits whole
        {"Golden Fork Dining", 12, "Golden Fork"},      // leading words
        {"Golden Fork Dining", 8, "Golden"},
        {"Ledger & Sons Bank", 9, "Ledger"},            // never ends on "&"
        {"Ledger & Sons Bank", 13, "Ledger & Sons"},
        {"The Grand Hotel", 9, "Grand"},                // a leading "The" goes first
        {"Copperfield Grocers", 8, "Copperf."},         // first word cut short
        {"Copperfield Grocers", 1, "C"},
        {"  Apex   Holdings ", 20, "Apex Holdings"},    // spaces tidied
        {"Æbeltoft Øresund Ås", 6, "Æbelt."},           // characters, not bytes
        {"", 5, ""},
        {"Apex", 0, ""},
    };
    // A first word that is too long is cut and marked with a dot within the limit, so "Copperf."
    // is eight characters. At a limit of 1 no dot fits. A leading "The" is dropped before later
    // words, a limit of 0 gives an empty name, and lengths count characters rather than bytes.
    for (const Case& c : cases) EXPECT_EQ(ShortCompanyName(c.name, c.maxChars), c.shown) << c.name << " in " << c.maxChars;
}

}  // namespace
}  // namespace tycorra
