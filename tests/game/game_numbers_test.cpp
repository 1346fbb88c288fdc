// Seats, companies and squares are checked where the state is reached: a number outside the game is a
// fault of the program and must stop with its number, not read a neighbouring record.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "game/core/state.h"

using namespace tycorra;

// Each case reaches one accessor or conversion with a number just outside its range. It must end
// in a std::logic_error whose text names that number; seats 0 and 5, companies 0, -1 and 29, and
// squares 0 and 46 are the edges tried.
TEST(GameNumbers, OutsideTheGameThrowNamingTheNumber) {
    State state;
    // A const reference, so the const overloads of Player, Company and the holdings are checked as
    // well as the mutable ones.
    const State& view = state;
    struct Case {
        const char* what;
        std::function<void()> reach;
        const char* message;
    } cases[] = {
        {"seat 0", [&] { state.Player(Seat{0}); }, "there is no seat 0 in the game"},
        {"seat 5", [&] { view.Player(Seat{5}); }, "there is no seat 5 in the game"},
        {"company 0", [&] { state.Company(CompanyId{0}); }, "there is no company 0 in the game"},
        {"company 29", [&] { view.Company(CompanyId{29}); }, "there is no company 29 in the game"},
        {"shares of seat 5", [&] { state.holdings.Shares(Seat{5}, CompanyId{1}); }, "there is no seat 5 in the game"},
        {"cost of company -1", [&] { view.holdings.ShareCost(Seat{1}, CompanyId{-1}); },
         "there is no company -1 in the game"},
        {"square 46", [] { CompanyOnSquare(Square{46}); }, "there is no square 46 in the game"},
        {"square 0", [] { CompanyOnSquare(Square{0}); }, "there is no square 0 in the game"},
        {"site of company 29", [] { SquareOfCompany(CompanyId{29}); }, "there is no company 29 in the game"},
        {"ToSeat(5)", [] { ToSeat(5); }, "there is no seat 5 in the game"},
        {"ToCompany(-3)", [] { ToCompany(-3); }, "there is no company -3 in the game"},
        {"ToSquare(46)", [] { ToSquare(46); }, "there is no square 46 in the game"},
    };
    // A call that returns is a failure in itself; only std::logic_error is caught, so any other
    // exception leaves the loop and fails the test.
    for (const Case& c : cases) {
        try {
            c.reach();
            ADD_FAILURE() << c.what << " was reached";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

TEST(GameNumbers, EveryNumberOfTheGameIsReached) {
    State state;
    int seats = 0, companies = 0;
    // Each seat and company writes a value equal to its own number, so two numbers sharing one
    // record, or a skipped number, would show in the counts or read-backs below: seat 1 reads
    // token 1, company 28 holds 28 shares.
    for (Seat s : AllSeats()) {
        state.Player(s).Token = static_cast<std::int16_t>(s);
        ++seats;
    }
    for (CompanyId c : AllCompanies()) {
        state.holdings.Shares(kLastSeat, c) = Quantity::Whole(Number(c));
        ++companies;
    }
    EXPECT_EQ(seats, kSeats);
    EXPECT_EQ(companies, kCompanies);
    EXPECT_EQ(state.Player(kFirstSeat).Token, 1);
    EXPECT_EQ(state.holdings.Shares(Seat{4}, kLastCompany), Quantity::Whole(28));
    // Shares and their cost are both asked by seat, then company, and are kept apart.
    EXPECT_EQ(state.holdings.ShareCost(Seat{4}, CompanyId{28}), Money());
    // ToSeat takes 0 as no seat rather than throwing, though Player(Seat{0}) throws; the first
    // square carries no company.
    EXPECT_EQ(ToSeat(0), kNoSeat);
    EXPECT_EQ(CompanyOnSquare(SquareOfCompany(kLastCompany)), kLastCompany);
    EXPECT_EQ(CompanyOnSquare(kFirstSquare), kNoCompany);
}
