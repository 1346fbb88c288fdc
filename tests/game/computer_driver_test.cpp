// The business phase of a computer player: which decisions it calls, in which order, on which draws.
// The decision routines are replaced by recorders, so each case scripts the driver's own draws only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/turn_phase.h"
#include "game/computer/decisions.h"
#include "game/computer/driver.h"
#include "game/finance/fortune.h"
#include "property_fixture.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// What the recorders saw: the routine's name, with "+hunt", "+raising", "+infra" for the modes set.
std::vector<std::string> calls;

void Record(Play& play, const char* name) {
    std::string call = name;
    if (play.computer.GroupHunt) call += "+hunt";
    if (play.computer.RaisingCash) call += "+raising";
    if (play.computer.InfraTarget) call += "+infra";
    if (play.computer.SellCompanyMode) call += "+selling";
    calls.push_back(call);
}

const ComputerRoutines kRecorders{
    [](Play& p) { Record(p, "sell bonds"); },    [](Play& p) { Record(p, "sell shares"); },
    [](Play& p) { Record(p, "sell buildings"); }, [](Play& p) { Record(p, "finance"); },
    [](Play& p) { Record(p, "take over"); },     [](Play& p) { Record(p, "buy shares"); },
    [](Play& p) { Record(p, "buy bonds"); },     [](Play& p) { Record(p, "build"); },
};

Money M(long long dollars) { return Money::FromWhole(dollars); }

// Gives the seat these figures; the site value makes up the rest of the fortune, so that the
// recomputation of the fortune at the end of the phase keeps it.
void SetFigures(Play& play, int seat, Money cash, Money loans, Money fortune) {
    PlayerRecord& p = play.Player(ToSeat(seat));
    p.Cash = cash;
    p.Loans = loans;
    p.SitesValue = Money();
    p.SitesValue = fortune - FortuneOf(p);
    p.Fortune = fortune;
}

struct DriverTest : ::testing::Test {
    DriverTest() { calls.clear(); }
};

TEST_F(DriverTest, PrisonerDoesNoBusinessButHisFortuneIsRecomputedAndHeThrows) {
    TestGame t({1, 2});
    PlayerRecord& p = t.play.Player(Seat{1});
    p.PrisonTurns = 2;
    p.Position = Square{10};
    SetFigures(t.play, 1, M(30'000'000), M(0), M(90'000'000));
    p.Fortune = M(1);  // stale: the phase rebuilds it
    t.Script({});      // no draw at all: business would draw
    ASSERT_TRUE(ComputerBusinessPhase(t.play, kRecorders));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(p.Fortune, M(90'000'000));

    t.ScriptAfterMarket({});  // a prison turn throws no dice
    ComputerThrow(t.play);
    EXPECT_EQ(p.PrisonTurns, 1);
    EXPECT_EQ(p.HistoryLength, 1);
    EXPECT_EQ(t.play.Game().CurrentPlayer, Seat{2});
    EXPECT_EQ(t.play.Game().Phase, TurnPhase::ComputerToMove);
}

// A heavily indebted player who holds bonds, shares and buildings, and the draws of the three sales that make
// it sell one of them. Whatever it sold, it buys no shares or bonds later in the turn, and after selling
// buildings it does not build either.
TEST_F(DriverTest, PlayerThatSoldBuysNoSharesOrBondsThatTurn) {
    struct Case {
        float bonds, shares, buildings;  // the draws of the bond, share and building sales
        std::vector<std::string> expected;
        bool drawsForBuilding;
    } cases[] = {
        {0.75f, 0, 0, {"sell bonds", "finance+raising"}, true},
        {0, 0.95f, 0, {"sell shares", "finance+raising"}, true},
        {0, 0, 0.8f, {"sell buildings", "finance+raising"}, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        TestGame t({1, 2});
        PlayerRecord& p = t.play.Player(Seat{1});
        p.BondSeries = Quantity::Whole(1);
        t.play.state.bonds.SetOwner(BondLoan{0}, 0, Seat{1});
        t.play.state.holdings.Shares(Seat{1}, CompanyId{1}) = Quantity::Whole(100);
        p.BuildingCount = 5;
        // Gross 30,000,000 with loans of 20,000,000: strained by every test of the three sales.
        SetFigures(t.play, 1, M(1'000'000), M(20'000'000), M(10'000'000));
        std::vector<float> draws = {c.bonds, c.shares, c.buildings, 0};  // the repayment draws anyway: strained
        // The share and bond purchases would buy on 0.99 if they were reached; building draws unless buildings were sold.
        if (c.drawsForBuilding) draws.push_back(0);
        for (float d : {0.0f, 0.0f, 0.0f}) draws.push_back(d);  // the late deals
        t.script = ScriptedRandom(draws);
        t.rnd.target = &t.script;
        ComputerDeals(t.play, kRecorders);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(t.script.Remaining(), 0u);
    }
}

TEST_F(DriverTest, PlayerThatSoldNothingBuysSharesAndBonds) {
    TestGame t({1, 2});
    SetFigures(t.play, 1, M(20'000'000), M(0), M(60'000'000));
    t.Script({0, 0, 0, 0,  // the sales and the repayment: nothing held, nothing owed
              0.9f,        // the share purchase, rule 7: cash above 10,000,000
              0.9f,        // the bond purchase, rule 7: cash above 5,000,000 and fortune above 30,000,000
              0,           // building
              0, 0, 0});   // the late deals
    ComputerDeals(t.play, kRecorders);
    EXPECT_EQ(calls, (std::vector<std::string>{"buy shares", "buy bonds"}));
    EXPECT_EQ(t.script.Remaining(), 0u);
}

// Paying back loans with the real bank: what is repaid, and the texts.
TEST_F(DriverTest, RepaymentsAreWholeThousandsAndKeepACashReserve) {
    struct Case {
        Money cash, loans, fortune;
        float draw;  // of the repayment
        Money repaid;
        std::string log;  // the line written, empty for none
        std::vector<std::string> expected;
    } cases[] = {
        // Strained (gross x 0.3 < loans, draw > 0.8): all but 1,500,000 of the cash, cut to whole thousands.
        {Money::FromDouble(7'654'321.5), M(10'000'000), M(20'000'000), 0.85f, M(6'154'000),
         "Player 1 has amortized $6,154,000 of his loans and now totals $3,846,000 in debts.",
         {"finance+raising", "finance+raising"}},
        // Cash covers the whole loan and the reserve: the whole loan goes (draw > 0.98, cash > 3,000,000).
        {M(5'000'000), M(2'000'000), M(40'000'000), 0.99f, M(2'000'000),
         "Player 1 has amortized the whole loan of\r\n$2,000,000.", {}},
        // Between 1,500,000 and 2,500,000 in cash: after the cash-raising call nothing is repaid.
        {M(2'400'000), M(10'000'000), M(20'000'000), 0.85f, M(0), "", {"finance+raising"}},
        // Not strained and the draw too low: nothing.
        {M(5'000'000), M(2'000'000), M(40'000'000), 0.97f, M(0), "", {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        TestGame t({1, 2});
        SetFigures(t.play, 1, c.cash, c.loans, c.fortune);
        const std::size_t logBefore = t.play.log.Lines().size();
        t.Script({0, 0, 0, c.draw, 0, 0, 0, 0, 0, 0});
        ComputerDeals(t.play, kRecorders);
        const PlayerRecord& p = t.play.Player(Seat{1});
        EXPECT_EQ(c.loans - p.Loans, c.repaid) << c.log;
        EXPECT_EQ(c.cash - p.Cash, c.repaid) << c.log;
        EXPECT_TRUE(c.repaid.IsWhole() && c.repaid.FloorWhole() % 1000 == 0);
        if (c.repaid > Money()) {
            EXPECT_GE(p.Cash, M(1'500'000));
        }
        EXPECT_EQ(calls, c.expected) << c.log;
        const auto& lines = t.play.log.Lines();
        EXPECT_EQ(lines.size() - logBefore, c.log.empty() ? 0u : 1u) << c.log;
        if (!c.log.empty()) {
            EXPECT_EQ(lines.back().text, c.log);
        }
        EXPECT_EQ(t.script.Remaining(), 0u) << c.log;
    }
}

TEST_F(DriverTest, WholeLoanRepaidShowsItsOwnBoxWhenTheLoanMessagesAreOn) {
    TestGame t({1, 2});
    t.play.options.SetMessage(MessageSwitch::Loans, true);
    SetFigures(t.play, 1, M(5'000'000), M(2'000'000), M(40'000'000));
    t.Script({0, 0, 0, 0.99f, 0, 0, 0, 0, 0, 0});
    ComputerDeals(t.play, kRecorders);
    EXPECT_EQ(t.table.lastMessage, "\nPlayer 1 has amortized the\nwhole loan of $2,000,000.");
}

// One draw and at most one take-over per opponent still in the game (a bankrupt seat is skipped and keeps
// its stored fortune), then up to three hunts for a group.
TEST_F(DriverTest, TakeOverRulesTriedOncePerOpponentAndBankruptPlayersSkipped) {
    TestGame t({1, 2, 3, 4});
    testing::GiveCompany(t.play, 1, 1);
    testing::GiveCompany(t.play, 2, 4);
    testing::GiveCompany(t.play, 4, 7);
    SetFigures(t.play, 1, M(20'000'000), M(0), M(100'000'000));
    SetFigures(t.play, 2, M(1'000'000), M(0), M(10'000'000));
    SetFigures(t.play, 4, M(1'000'000), M(0), M(10'000'000));
    PlayerRecord& out = t.play.Player(Seat{3});
    out.Status = PlayerStatus::Out;
    out.Fortune = M(-5);
    t.Script({0, 0, 0, 0,  // the sales and the repayment
              0.9f,        // take-over of seat 2: rule 1 (a fortune two and a half times seat 2's)
              0.9f,        // take-over of seat 4: rule 1
              0,           // the group hunt: no complete group, so the hunt runs whatever the draw
              0, 0, 0,     // share and bond purchases, building
              0, 0, 0});   // the late deals
    ASSERT_TRUE(ComputerBusinessPhase(t.play, kRecorders));
    EXPECT_EQ(calls, (std::vector<std::string>{"take over", "take over", "take over+hunt", "take over+hunt",
                                               "take over+hunt"}));
    EXPECT_EQ(t.script.Remaining(), 0u);
    EXPECT_EQ(out.Fortune, M(-5));
    EXPECT_FALSE(t.play.computer.GroupHunt);
}

TEST_F(DriverTest, TakeOverRulesNeedTheirDraw) {
    struct Case {
        float draw;
        int calls;  // take-overs tried
    } cases[] = {{0.85f, 0}, {0.86f, 1}};  // rule 1 wants more than the single nearest to 0.85
    for (const Case& c : cases) {
        calls.clear();
        TestGame t({1, 2});
        testing::GiveCompany(t.play, 1, 1);
        testing::GiveCompany(t.play, 1, 2);
        testing::GiveCompany(t.play, 1, 3);  // one complete group: the hunt wants a draw above 0.7
        testing::GiveCompany(t.play, 2, 4);
        SetFigures(t.play, 1, M(20'000'000), M(0), M(100'000'000));
        SetFigures(t.play, 2, M(1'000'000), M(0), M(10'000'000));
        t.Script({0, 0, 0, 0, c.draw, 0.7f, 0, 0, 0, 0, 0, 0});
        ComputerDeals(t.play, kRecorders);
        EXPECT_EQ(static_cast<int>(calls.size()), c.calls) << c.draw;
        EXPECT_EQ(t.script.Remaining(), 0u);
    }
}

// After the building rules, a site of an incomplete group that lacks infrastructure gets it, and only it.
TEST_F(DriverTest, InfrastructureWalkBuildsOnlyInfrastructure) {
    TestGame t({1, 2});
    testing::GiveCompany(t.play, 1, 5);
    SetFigures(t.play, 1, M(5'000'000), M(0), M(20'000'000));
    t.Script({0, 0, 0, 0,  // the sales and the repayment
              0,           // take-overs: seat 2 owns nothing, so no rule holds and the group hunt finds nobody
              0, 0,        // share and bond purchases
              0.5f,        // building: no building rule (one site), but above 0.4 for the walk
              0, 0, 0});   // the late deals
    ComputerDeals(t.play, kRecorders);
    EXPECT_EQ(calls, (std::vector<std::string>{"build+infra"}));
    EXPECT_FALSE(t.play.computer.InfraTarget);
}

TEST_F(DriverTest, PendingExitStopsThePhaseAtOnce) {
    TestGame t({1, 2});
    t.play.Game().ExitRequested = true;
    t.Script({});
    EXPECT_FALSE(ComputerBusinessPhase(t.play, kRecorders));
    EXPECT_TRUE(TurnSettled(t.play.Game()));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace tycorra
