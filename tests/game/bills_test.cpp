// The electricity and water bills, the vacation, the robbery and the mayor.
#include <gtest/gtest.h>

#include "event_draws.h"
#include "game/events/bills.h"
#include "game/events/event_basics.h"
#include "game/events/mayor.h"
#include "game/events/robbery.h"
#include "game/events/vacation.h"
#include "test_game.h"

namespace tycorra::testing {
namespace {

// average is the cash given to every player, which sets the wealth factor. draw is made with
// DrawFor to yield the first value within the range that follows. costLine is the approximate
// figure shown on the screen.
struct BillCase {
    Utility utility;
    long long average;
    int buildings;
    float draw;
    long long amount;
    const char* costLine;
};

// amount is the drawn value x 5,000 (electricity) or x 10,000 (water), x the wealth factor, x the
// number of buildings. Example: 15 x 5,000 x 1 x 3 = 225,000. The cost line is 50,000 or 200,000
// times the same factor, whatever the draw. An average of 500,000,000 still gives factor 1, and
// one dollar more gives 2.
const BillCase kBills[] = {
    // Ten buildings at an average of $2,000,000,000: five times the unscaled bill.
    {Utility::Electricity, 2'000'000'000, 10, DrawFor(5, 5, 15), 1'250'000, "Cost:  ~ $250,000/building"},
    {Utility::Electricity, 20'000'000, 3, DrawFor(15, 5, 15), 225'000, "Cost:  ~ $50,000/building"},
    {Utility::Electricity, 500'000'000, 1, DrawFor(6, 5, 15), 30'000, "Cost:  ~ $50,000/building"},
    {Utility::Electricity, 500'000'001, 1, DrawFor(6, 5, 15), 60'000, "Cost:  ~ $100,000/building"},
    {Utility::Electricity, 200'000'000'000, 2, DrawFor(5, 5, 15), 10'000'000, "Cost:  ~ $10,000,000/building"},
    {Utility::Water, 600'000'000, 3, DrawFor(30, 10, 30), 1'800'000, "Cost:  ~ $400,000/building"},
    {Utility::Water, 6'000'000'000, 1, DrawFor(10, 10, 30), 1'000'000, "Cost:  ~ $2,000,000/building"},
    {Utility::Water, 20'000'000'000, 2, DrawFor(20, 10, 30), 20'000'000, "Cost:  ~ $10,000,000/building"},
    {Utility::Water, 20'000'000, 0, DrawFor(20, 10, 30), 0, "Cost:  ~ $200,000/building"},
};

TEST(Bills, AmountPerBuildingScaledByTheTablesWealth) {
    for (const BillCase& c : kBills) {
        SCOPED_TRACE(c.costLine);
        TestGame game;
        SetEveryonesCash(game.play, c.average);
        game.play.Player(Seat{1}).BuildingCount = static_cast<std::int16_t>(c.buildings);
        game.Script({c.draw});
        // DrawBill only computes the bill. The square's payment and re-rating are tested
        // separately below.
        Bill bill = DrawBill(game.play, c.utility);
        EXPECT_EQ(bill.amount, Money::FromWhole(c.amount));
        EXPECT_EQ(CostLine(bill), c.costLine);
    }
}

TEST(Bills, ABillWithoutBuildingsCostsNothingButStillMayReRate) {
    TestGame game;
    // The second draw, 0.96, feeds the credit re-rating, which runs even though the bill is zero.
    game.Script({DrawFor(7, 5, 15), 0.96f});
    BillSquare(game.play, Utility::Electricity);
    EXPECT_EQ(game.table.lastEventName, screen_names::kElectricityBill);
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(20'000'000));
    // The re-rating leaves the credit ratio at 6. Compare the vacation test, where 0.61 leaves it
    // at 4.
    EXPECT_EQ(game.play.Player(Seat{1}).CreditRatio, 6);
}

TEST(Bills, ABillLargerThanTheCashIsPaidWithALoan) {
    TestGame game;
    SetCash(game.play, 1, 1'000'000);
    game.play.Player(Seat{1}).BuildingCount = 20;
    // Twenty buildings at 30 x 10,000 make a 6,000,000 water bill. The cash of 1,000,000 pays part
    // of it, and the other 5,000,000 is borrowed.
    game.Script({DrawFor(30, 10, 30), 0.5f});
    BillSquare(game.play, Utility::Water);
    EXPECT_EQ(game.table.lastEventName, screen_names::kWaterBill);
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money());
    EXPECT_EQ(game.play.Player(Seat{1}).Loans, Money::FromWhole(5'000'000));
    EXPECT_TRUE(FortunesAdd(game.play));
}

// kind selects the trip and base is the drawn cost figure. amount is that figure x 10,000 at an
// average of 20,000,000, and larger with a richer table.
struct TripCase {
    float kind;
    float base;
    long long average;
    long long amount;
    const char* sentence;
};

// The kind draw becomes k = Round(100 x kind + 1). A k up to 49 gives the weekend trip, 50 to 84
// the cruise, and 85 or more the world trip. For example, 0.49 gives 50 and 0.83 gives 84. The
// last case is scaled 50 times: 99 x 10,000 x 50 = 49,500,000.
const TripCase kTrips[] = {
    {0.2f, DrawFor(25, 20, 29), 20'000'000, 250'000,
     " is taking a weekend trip with colleagues after some successful business."},
    {0.48f, DrawFor(20, 20, 29), 20'000'000, 200'000,
     " is taking a weekend trip with colleagues after some successful business."},  // k = 49
    {0.49f, DrawFor(40, 40, 59), 20'000'000, 400'000, " is going on a luxurious West Indian cruise with friends!"},
    {0.83f, DrawFor(59, 40, 59), 20'000'000, 590'000, " is going on a luxurious West Indian cruise with friends!"},
    {0.84f, DrawFor(80, 80, 99), 20'000'000, 800'000,
     " decides to travel a couple of laps around the world with relatives..."},  // k = 85
    {0.99f, DrawFor(99, 80, 99), 2'000'000'000, 49'500'000,
     " decides to travel a couple of laps around the world with relatives..."},
};

TEST(Vacation, TripKindAndCostScaledByTheTablesWealth) {
    for (const TripCase& c : kTrips) {
        SCOPED_TRACE(c.kind);
        TestGame game;
        SetEveryonesCash(game.play, c.average);
        game.Script({c.kind, c.base});
        Vacation trip = DrawVacation(game.play);
        EXPECT_EQ(trip.sentence, c.sentence);
        EXPECT_EQ(trip.amount, Money::FromWhole(c.amount));
    }
}

TEST(Vacation, TheTripIsPaidLikeAnExpense) {
    TestGame game;
    SetCash(game.play, 1, 100'000);
    // The trip costs 25 x 10,000 = 250,000 against a cash of 100,000.
    game.Script({0.2f, DrawFor(25, 20, 29), 0.61f});  // borrows 150,000 and loses a credit step (above 0.6)
    VacationSquare(game.play);
    EXPECT_EQ(game.table.lastEventName, screen_names::kVacation);
    EXPECT_EQ(game.play.Player(Seat{1}).Loans, Money::FromWhole(150'000));
    EXPECT_EQ(game.play.Player(Seat{1}).CreditRatio, 4);
    EXPECT_TRUE(FortunesAdd(game.play));
}

TEST(Robbery, TheRobberTakesAWholeDollarShareOfTheCash) {
    struct {
        long long cash;
        int percent;
        long long loot;
        const char* sentence;
    } cases[] = {
        {1'000'005, 15, 150'000, "The robber took your\nwallet containing\n$150,000!!"},
        {1'000'000, 19, 190'000, "The robber took your\nwallet containing\n$190,000!!"},
        {9, 10, 0, "The robber took your\nempty wallet?!?..."},
        {0, 12, 0, "The robber took your\nempty wallet?!?..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        TestGame game;
        SetCash(game.play, 1, c.cash);
        ScriptedRandom& script = game.Script({DrawFor(c.percent, 10, 19)});
        RobberySquare(game.play);
        EXPECT_EQ(script.Remaining(), 0u);  // no loan, no re-rating draw
        EXPECT_EQ(game.table.lastEventName, screen_names::kRobbery);
        EXPECT_EQ(LootSentence(Money::FromWhole(c.loot)), c.sentence);
        // The loot never exceeds the cash, so no loan is taken and the cash simply falls by the
        // loot.
        EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(c.cash - c.loot));
        EXPECT_TRUE(FortunesAdd(game.play));
    }
}

TEST(Robbery, ShareOfAHugeCashDoesNotOverflow) {
    // At this raw value, multiplying by 19 in 64 bits would pass the int64 limit of about 9.22e18.
    // The exact whole-dollar result shows the share is still computed correctly.
    Money cash = Money::FromRaw(9'000'000'000'000'000'000);  // $900,000,000,000,000
    EXPECT_EQ(WholePercentOf(cash, 19), Money::FromWhole(171'000'000'000'000));
}

TEST(Mayor, ElectionAndReElection) {
    TestGame game({1, 2, 3});
    game.play.Game().Mayor = Seat{2};
    EXPECT_EQ(ElectionSentence(game.play), "Player 1 has chosen to become the Mayor of Tycorra City!");
    // An empty script makes any draw by the mayor square stand out: the election uses no
    // randomness.
    game.Script({});
    MayorSquare(game.play);
    EXPECT_EQ(game.table.lastEventName, screen_names::kMayor);
    EXPECT_EQ(game.play.Game().Mayor, Seat{1});
    // Once seat 1 holds the office, the sentence switches to re-election. Landing again keeps the
    // office and leaves the cash at 20,000,000.
    EXPECT_EQ(ElectionSentence(game.play), "Player 1 has been re-elected to become the Mayor of Tycorra City!");
    MayorSquare(game.play);
    EXPECT_EQ(game.play.Game().Mayor, Seat{1});
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(20'000'000));
}

}  // namespace
}  // namespace tycorra::testing
