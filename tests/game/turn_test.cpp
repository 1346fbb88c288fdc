#include <gtest/gtest.h>

#include "game/board/turn_phase.h"
#include "game/board/landing.h"
#include "game/board/turn.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Dice draws for a throw of a and b: Int(u x 6 + 1).
float Die(int pips) { return (static_cast<float>(pips) - 0.5f) / 6.0f; }

// Every site belongs to the seat, so a landing on a company square draws nothing: the owner's own site
// does nothing, and a visitor pays no fee on a site without buildings.
void GiveAllSitesTo(TestGame& t, int seat) {
    for (CompanyId c : AllCompanies()) t.play.Company(c).Owner = ToSeat(seat);
}

TEST(Walk, AroundTheBankAndOntoItsSquares) {
    struct Case {
        int from, die1, die2, to;
    } cases[] = {
        {44, 3, 4, 6},   // passes square 45 and wraps
        {40, 2, 3, 45},  // ends exactly on 45: no pass
        {43, 1, 2, 1},   // ends on 1: a pass
    };
    for (const auto& c : cases) {
        TestGame t({1, 2});
        t.play.options.TokenAnimation = 2;
        t.play.Player(Seat{1}).Position = ToSquare(static_cast<std::int16_t>(c.from));
        t.play.Player(Seat{2}).Position = Square{20};  // nobody else on the way
        GiveAllSitesTo(t, 1);
        t.ScriptAfterMarket({Die(c.die1), Die(c.die2)});
        if (c.to == 45) t.script.Add({0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f});  // the bond drawing
        PressThrow(t.play);
        EXPECT_EQ(Number(t.play.Player(Seat{1}).Position), c.to) << c.from << "+" << c.die1 << "+" << c.die2;
        EXPECT_EQ(t.play.Game().Die1, c.die1);
        EXPECT_EQ(t.play.Game().Die2, c.die2);
        EXPECT_EQ(t.script.Remaining(), 0u);
        EXPECT_EQ(t.play.Game().CurrentPlayer, Seat{2});
    }
}

TEST(Walk, StepsOneSquareAtATimeOrOneStepWithoutAnimation) {
    struct Case {
        int animation;
        std::int64_t walkMs;  // steps x interval on the virtual clock
    } cases[] = {{0, 100}, {1, 7 * 500}, {2, 7 * 260}, {3, 7 * 190}};
    for (const auto& c : cases) {
        TestGame t({1, 2});
        t.play.options.Sound = false;  // no short waits
        t.play.options.DiceAnimation = false;
        t.play.options.TokenAnimation = static_cast<std::int16_t>(c.animation);
        t.play.Player(Seat{1}).Position = Square{44};
        GiveAllSitesTo(t, 1);
        t.ScriptAfterMarket({Die(3), Die(4)});
        PressThrow(t.play);
        EXPECT_EQ(t.play.Player(Seat{1}).Position, Square{6});
        EXPECT_EQ(t.table.virtualMs, c.walkMs) << "animation " << c.animation;
    }
}

TEST(Walk, UnanimatedStepToSquareOneStartsFromSquareZero) {
    TestGame t({1, 2});
    t.play.options.TokenAnimation = 0;
    t.play.Player(Seat{1}).Position = Square{43};
    t.ScriptAfterMarket({Die(1), Die(2)});
    PressThrow(t.play);
    EXPECT_EQ(t.play.Player(Seat{1}).Position, Square{1});
}

TEST(TurnOrder, SkipsSeatsThatAreOut) {
    TestGame t({1, 2, 4});
    EXPECT_EQ(t.play.Game().PlayerCount, 4);
    struct Case {
        int current, next;
    } cases[] = {{1, 2}, {2, 4}, {4, 1}};
    for (const auto& c : cases) {
        t.play.Game().CurrentPlayer = ToSeat(c.current);
        EXPECT_EQ(Number(NextPlayer(t.play.state)), c.next);
    }
    // A whole round of throws visits 1, 2, 4 and back to 1.
    std::vector<int> order;
    t.play.Game().CurrentPlayer = Seat{1};
    for (int i = 0; i < 4; ++i) {
        order.push_back(Number(t.play.Game().CurrentPlayer));
        PressThrow(t.play);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 1}));
}

TEST(Throw, DoesNothingUnlessTheButtonIsArmed) {
    TestGame t({1, 2});
    t.Script({});
    ThrowAction(t.play);
    EXPECT_EQ(t.play.Player(Seat{1}).HistoryLength, 0);
    EXPECT_EQ(t.play.Game().CurrentPlayer, Seat{1});
}

TEST(Throw, KeepsOneFortuneEntryPerTurn) {
    TestGame t({1, 2});
    GiveAllSitesTo(t, 1);
    // Seat 2 lands on the dice game "21" and throws five fours, standing at 20.
    t.ScriptAfterMarket({Die(1), Die(1), Die(2), Die(2), Die(4), Die(4), Die(4), Die(4), Die(4), Die(1), Die(2)});
    PressThrow(t.play);
    PressThrow(t.play);
    PressThrow(t.play);
    EXPECT_EQ(t.play.Player(Seat{1}).HistoryLength, 2);
    EXPECT_EQ(t.play.Player(Seat{2}).HistoryLength, 1);
    EXPECT_EQ(t.play.state.history.Fortune(Seat{1}).size(), 3u);
    EXPECT_EQ(t.play.state.history.Fortune(Seat{1})[2], t.play.Player(Seat{1}).Fortune);
    EXPECT_EQ(t.play.state.economy.RateIndex, 3);
}

TEST(Throw, RateIndexWrapsFrom99To0) {
    TestGame t({1, 2});
    t.play.state.economy.RateIndex = 99;
    GiveAllSitesTo(t, 1);
    t.ScriptAfterMarket({Die(1), Die(1)});
    PressThrow(t.play);
    EXPECT_EQ(t.play.state.economy.RateIndex, 0);
}

TEST(Prison, NoticeTexts) {
    EXPECT_EQ(PrisonNoticeText(1), "You are in prison and must skip\nthis turn.\n\nYou will be free the next turn!");
    EXPECT_EQ(PrisonNoticeText(2), "You are in prison and must skip\nthis turn.\n\nYou have 1 more turn in prison.");
    EXPECT_EQ(PrisonNoticeText(4), "You are in prison and must skip\nthis turn.\n\nYou have 3 more turns in prison.");
}

TEST(Prison, HumanSentencedToTwoTurnsIsToldAndServesThem) {
    TestGame t({1, 2}, {1});
    PlayerRecord& human = t.play.Player(Seat{1});
    human.PrisonTurns = 2;
    human.Position = Square{10};
    t.play.Game().CurrentPlayer = Seat{2};
    t.play.Player(Seat{2}).Position = Square{20};

    // Seat 2 throws onto the share dividend square, where nobody holds shares (six tries); the turn passes
    // to the human in prison, who is told and serves one turn at once.
    t.ScriptAfterMarket({Die(1), Die(1), 0, 0, 0, 0, 0, 0});
    PressThrow(t.play);
    EXPECT_EQ(t.table.messagesShown, 1);
    EXPECT_EQ(t.table.lastMessage, PrisonNoticeText(2));
    EXPECT_EQ(human.PrisonTurns, 1);
    EXPECT_EQ(t.play.Game().CurrentPlayer, Seat{2});

    // Seat 2 lands on the vacation square: the kind of trip, its price and the payment draw.
    t.ScriptAfterMarket({Die(1), Die(1), 0.2f, 0.5f, 0.5f});
    PressThrow(t.play);
    EXPECT_EQ(t.table.messagesShown, 2);
    EXPECT_EQ(t.table.lastMessage, PrisonNoticeText(1));
    EXPECT_EQ(human.PrisonTurns, 0);
    EXPECT_EQ(human.Position, Square{10});
    EXPECT_EQ(t.play.Game().CurrentPlayer, Seat{2});
    EXPECT_EQ(t.script.Remaining(), 0u);
}

TEST(Prison, ComputerPrisonerIsServedSilently) {
    TestGame t({1, 2});
    t.play.Player(Seat{1}).PrisonTurns = 1;
    t.ScriptAfterMarket({});
    PressThrow(t.play);
    EXPECT_EQ(t.table.messagesShown, 0);
    EXPECT_EQ(t.play.Player(Seat{1}).PrisonTurns, 0);
    EXPECT_EQ(t.play.Player(Seat{1}).Position, Square{10});
    EXPECT_EQ(t.play.Game().CurrentPlayer, Seat{2});
    EXPECT_TRUE(t.table.schedule.ComputerArmed());
}

TEST(HandOver, HumanGetsTheBoardComputerGetsItsDriver) {
    TestGame t({1, 2}, {2});
    GiveAllSitesTo(t, 1);
    t.table.schedule = TurnSchedule{};
    t.ScriptAfterMarket({Die(1), Die(1)});
    PressThrow(t.play);
    EXPECT_EQ(t.play.Game().Phase, TurnPhase::HumanToMove);
    EXPECT_FALSE(Busy(t.play.Game()));
    EXPECT_FALSE(t.table.schedule.ComputerArmed());
    t.ScriptAfterMarket({Die(1), Die(1)});
    PressThrow(t.play);
    EXPECT_EQ(t.play.Game().Phase, TurnPhase::ComputerAfterHuman);
    EXPECT_TRUE(Busy(t.play.Game()));  // a computer's turn keeps the board busy
    EXPECT_TRUE(t.table.schedule.ComputerArmed());
}

TEST(Landing, TableCoversEverySquare) {
    int companies = 0;
    for (int q = 1; q <= kSquares; ++q) companies += SquareEventOf(ToSquare(q)) == SquareEvent::Company;
    EXPECT_EQ(companies, kCompanies);
    EXPECT_EQ(SquareEventOf(Square{1}), SquareEvent::Mayor);
    EXPECT_EQ(SquareEventOf(Square{10}), SquareEvent::Court);
    EXPECT_EQ(SquareEventOf(Square{45}), SquareEvent::BondDrawing);
    EXPECT_EQ(CompanyOnSquare(Square{12}), CompanyId{7});
    EXPECT_EQ(CompanyOnSquare(Square{44}), CompanyId{28});
    for (CompanyId c : AllCompanies()) EXPECT_EQ(CompanyOnSquare(SquareOfCompany(c)), c);
}

TEST(Groups, GroupOfEveryCompany) {
    struct Case {
        int company, group;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {10, 3}, {11, 4}, {14, 4}, {17, 5}, {20, 6}, {24, 7}, {28, 8}, {29, 0}};
    for (const auto& c : cases) EXPECT_EQ(Number(GroupOf(static_cast<CompanyId>(c.company))), c.group) << c.company;
}

}  // namespace
}  // namespace tycorra
