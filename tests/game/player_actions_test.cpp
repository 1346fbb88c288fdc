// Every player action refuses a request it cannot take with the game's own text and leaves the game exactly
// as it was; an accepted order books the very figures the screen showed for it.

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/core/saved_game.h"
#include "game/finance/bonds.h"
#include "game/finance/buildings.h"
#include "game/finance/business_checks.h"
#include "game/finance/companies.h"
#include "game/finance/loans.h"
#include "game/finance/sites_and_fees.h"
#include "game/market/stock_trading.h"
#include "property_fixture.h"

namespace tycorra::testing {
namespace {

// The whole game as its file would hold it, and the log: what "nothing changed" means.
std::string Snapshot(const Play& play) {
    std::string all = WriteGame(play.state);
    for (const auto& line : play.log.Lines()) all += line.text + "\n";
    return all;
}

// Two human players; seat 1 is to move, holds shares of company 4, owns group 1 ready to build, and has
// cash and loans to spare. Seat 2 owns company 5.
struct ActionGame : TestGame {
    ActionGame() : TestGame({1, 2}, {1, 2}) {
        play.Game().CurrentPlayer = Seat{1};
        GiveBuildableGroup(play, 1, 1);
        GiveCompany(play, 2, 5);
        play.state.holdings.Shares(Seat{1}, CompanyId{4}) = 100_shares;
        play.state.holdings.ShareCost(Seat{1}, CompanyId{4}) = 10'000_usd;
        play.Player(Seat{1}).Loans = 1'000'000_usd;
        SetCash(play, 1, 50'000'000_usd);
        SetCash(play, 2, 50'000'000_usd);
        RevalueShares(play.state);
        Script({});  // a refused action draws nothing
    }
};

struct RefusalCase {
    const char* name;
    std::function<void(Play&)> prepare;  // puts the game in the state the case needs
    std::function<std::string(Play&)> act;
    std::string refusal;
};

template <class Booked>
std::string RefusalOf(const Outcome<Booked>& outcome) {
    return outcome.Refused() ? outcome.RefusalText() : "(accepted)";
}

void Nothing(Play&) {}
void InPrison(Play& play) { play.Player(Seat{1}).PrisonTurns = 2; }
void SeatTwosTurn(Play& play) { play.Game().CurrentPlayer = Seat{2}; }
// Two companies of group 2 open its third, seat 2's company 5, to a take-over by seat 1.
void TwoOfGroupTwo(Play& play) {
    GiveCompany(play, 1, 4);
    GiveCompany(play, 1, 6);
}

// The first line where two snapshots part, or nothing when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) return "line " + std::to_string(line);
        if (a[i] == '\n') ++line;
    }
    return a.size() == b.size() ? "" : "the end (line " + std::to_string(line) + ")";
}

TEST(PlayerActions, RefusalsChangeNothing) {
    const RefusalCase cases[] = {
        {"shares: seat 0", Nothing, [](Play& p) { return RefusalOf(BuyShares(p, Seat{0}, CompanyId{4}, 1_shares)); },
         kNoSuchPlayer},
        {"shares: seat 5", Nothing, [](Play& p) { return RefusalOf(BuyShares(p, Seat{5}, CompanyId{4}, 1_shares)); },
         kNoSuchPlayer},
        {"shares: a seat not in the game", Nothing,
         [](Play& p) { return RefusalOf(SellShares(p, Seat{3}, CompanyId{4}, 1_shares)); }, kNoSuchPlayer},
        {"shares: not one's turn", SeatTwosTurn,
         [](Play& p) { return RefusalOf(BuyShares(p, Seat{1}, CompanyId{4}, 1_shares)); }, kNotYourTurn},
        {"shares: company 0", Nothing, [](Play& p) { return RefusalOf(BuyShares(p, Seat{1}, CompanyId{0}, 1_shares)); },
         kNoSuchCompany},
        {"shares: company 29", Nothing,
         [](Play& p) { return RefusalOf(SellShares(p, Seat{1}, CompanyId{29}, 1_shares)); }, kNoSuchCompany},
        {"shares: half a share", Nothing,
         [](Play& p) {
             return RefusalOf(BuyShares(p, Seat{1}, CompanyId{4}, Quantity::FromFixed(Money::FromRaw(5'000))));
         },
         kWholeSharesOnly},
        {"shares: a negative sale", Nothing,
         [](Play& p) { return RefusalOf(SellShares(p, Seat{1}, CompanyId{4}, -(1_shares))); }, kNegativeAmount},
        {"shares: a sale in prison", InPrison,
         [](Play& p) { return RefusalOf(SellShares(p, Seat{1}, CompanyId{4}, 1_shares)); }, kNoBusinessInPrison},
        {"shares: more than held", Nothing,
         [](Play& p) { return RefusalOf(SellShares(p, Seat{1}, CompanyId{4}, 101_shares)); },
         "\nYou are trying to sell more shares than you own!"},
        {"bonds: a purchase in prison", InPrison, [](Play& p) { return RefusalOf(BuyBondSeries(p, Seat{1}, BondLoan{0}, {1})); },
         kNoBusinessInPrison},
        {"bonds: another seat's turn", SeatTwosTurn,
         [](Play& p) { return RefusalOf(SellBondSeries(p, Seat{1}, BondLoan{0}, {1})); }, kNotYourTurn},
        {"buildings: in prison", InPrison,
         [](Play& p) { return RefusalOf(Build(p, Seat{1}, CompanyId{1}, BuildingItem::Level(1))); }, kNoBusinessInPrison},
        {"buildings: on another's site", Nothing,
         [](Play& p) { return RefusalOf(Build(p, Seat{1}, CompanyId{5}, BuildingItem::Element(0))); },
         "This can't be built on the site now."},
        {"buildings: a sale of nothing", Nothing,
         [](Play& p) { return RefusalOf(SellBuilding(p, Seat{1}, CompanyId{1}, BuildingItem::Slot(0))); }, "This building can't be sold."},
        {"loans: a negative loan", Nothing, [](Play& p) { return RefusalOf(Borrow(p, Seat{1}, -(1_usd))); },
         kNegativeAmount},
        {"loans: borrowing in prison", InPrison, [](Play& p) { return RefusalOf(Borrow(p, Seat{1}, 1_usd)); },
         kNoBusinessInPrison},
        {"loans: amortizing for another seat", Nothing, [](Play& p) { return RefusalOf(Amortize(p, Seat{2}, 1_usd)); },
         kNotYourTurn},
        {"site: already owned", Nothing, [](Play& p) { return RefusalOf(BuySite(p, Seat{1}, CompanyId{5}, "")); },
         "This site with its company is not for sale."},
        {"site: in prison", InPrison, [](Play& p) { return RefusalOf(BuySite(p, Seat{1}, CompanyId{9}, "")); },
         kNoBusinessInPrison},
        {"take-over: in prison", InPrison,
         [](Play& p) { return RefusalOf(ApplyForTakeOver(p, Seat{1}, CompanyId{5}, 75)); }, kNoBusinessInPrison},
        {"take-over: a bid between the steps", TwoOfGroupTwo,
         [](Play& p) { return RefusalOf(ApplyForTakeOver(p, Seat{1}, CompanyId{5}, 74)); },
         "The bid premium must be one of the seven steps."},
        {"company sale: another's company", Nothing,
         [](Play& p) { return RefusalOf(SellCompany(p, Seat{1}, CompanyId{5})); }, SaleForbiddenText()},
        {"company sale: company 0", Nothing, [](Play& p) { return RefusalOf(SellCompany(p, Seat{1}, CompanyId{0})); },
         SaleForbiddenText()},
        {"rename: company 30", Nothing,
         [](Play& p) { return RefusalOf(RenameCompany(p, Seat{1}, CompanyId{30}, "New")); }, kNoSuchCompany},
        {"rename: seat 5", Nothing, [](Play& p) { return RefusalOf(RenameCompany(p, Seat{5}, CompanyId{1}, "New")); },
         kNoSuchPlayer},
        {"rename: another's company", Nothing,
         [](Play& p) { return RefusalOf(RenameCompany(p, Seat{1}, CompanyId{5}, "New")); },
         "Only a human owner can rename this company."},
    };
    for (const RefusalCase& c : cases) {
        ActionGame game;
        c.prepare(game.play);
        const std::string before = Snapshot(game.play);
        EXPECT_EQ(c.act(game.play), c.refusal) << c.name;
        EXPECT_EQ(FirstDifference(Snapshot(game.play), before), "") << c.name;
    }
}

// A share whose ask price has a fraction: the order amount is rounded, and the cash check and the charge
// both use the rounded figures, so an order for exactly the cash the screen asks for leaves nothing over.
TEST(PlayerActions, ChargedAmountIsTheCheckedAmount) {
    ActionGame game;
    Play& play = game.play;
    CompanyRecord& c = play.Company(CompanyId{7});
    c.SharePrice = Money::FromRaw(102'500);  // 10.25
    c.AskPrice = Money::FromRaw(105'000);    // 10.50
    const Quantity quantity = 333_shares;    // 3,496.5 at the ask: rounds to 3,496
    const OrderFigures order = OrderPanel(play.state, CompanyId{7}, true, quantity);
    ASSERT_EQ(order.amount, 3'496_usd);
    ASSERT_EQ(order.fee, 35_usd);
    PlayerRecord& p = play.Player(Seat{1});
    SetCash(play, 1, order.total - Money::FromRaw(1));
    EXPECT_EQ(RefusalOf(BuyShares(play, Seat{1}, CompanyId{7}, quantity)),
              "Total order amount is larger than your cash capital!");

    SetCash(play, 1, order.total);
    const auto purchase = BuyShares(play, Seat{1}, CompanyId{7}, quantity);
    ASSERT_TRUE(purchase.Accepted());
    EXPECT_EQ(purchase->order.total, order.total);
    EXPECT_EQ(p.Cash, Money());
    EXPECT_EQ(play.state.holdings.ShareCost(Seat{1}, CompanyId{7}), order.amount);
    EXPECT_EQ(p.Fortune, FortuneOf(p));

    // The sale pays the rounded amount less its fee, and the whole cost basis leaves with the last share.
    const OrderFigures sale = OrderPanel(play.state, CompanyId{7}, false, quantity);  // 3,413.25: rounds to 3,413
    const auto sold = SellShares(play, Seat{1}, CompanyId{7}, quantity);
    ASSERT_TRUE(sold.Accepted());
    EXPECT_EQ(p.Cash, sale.total);
    EXPECT_EQ(sold->profit, sale.total - order.amount);
    EXPECT_EQ(play.state.holdings.ShareCost(Seat{1}, CompanyId{7}), Money());
    EXPECT_EQ(p.Fortune, FortuneOf(p));
}

// Whatever an action books, the fortune stays equal to its parts.
TEST(PlayerActions, EveryAcceptedActionKeepsTheFortuneInStep) {
    ActionGame game;
    Play& play = game.play;
    const PlayerRecord& p = play.Player(Seat{1});
    const std::function<bool(Play&)> actions[] = {
        [](Play& g) { return BuyShares(g, Seat{1}, CompanyId{4}, 50_shares).Accepted(); },
        [](Play& g) { return SellShares(g, Seat{1}, CompanyId{4}, 30_shares).Accepted(); },
        [](Play& g) { return BuyBondSeries(g, Seat{1}, BondLoan{3}, {5, 6}).Accepted(); },
        [](Play& g) { return SellBondSeries(g, Seat{1}, BondLoan{3}, {5}).Accepted(); },
        [](Play& g) { return Build(g, Seat{1}, CompanyId{2}, BuildingItem::Level(1)).Accepted(); },
        [](Play& g) { return SellBuilding(g, Seat{1}, CompanyId{2}, BuildingItem::Level(1)).Accepted(); },
        [](Play& g) { return Borrow(g, Seat{1}, 250'000_usd).Accepted(); },
        [](Play& g) { return Amortize(g, Seat{1}, 750'000_usd).Accepted(); },
    };
    game.Script({0.5f, 0.5f, 0.5f, 0.5f});
    for (const auto& act : actions) {
        ASSERT_TRUE(act(play));
        EXPECT_EQ(p.Fortune, FortuneOf(p));
    }
}

}  // namespace
}  // namespace tycorra::testing
