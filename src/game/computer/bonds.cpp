// Bond decisions of a computer player.

#include <cmath>
#include <cstring>
#include <vector>

#include "game/computer/decisions.h"
#include "game/core/format.h"
#include "game/finance/bonds.h"

namespace tycorra {

namespace {

// The first series from..to of a loan that the owner (kNoSeat for the bank) holds, -1 when none.
int NextSeriesOf(const State& state, BondLoan loan, Seat owner, int from, int to = kBondSerials - 1) {
    if (from > to || state.bonds.SeriesHeld(loan, owner) == 0) return -1;
    const std::uint8_t* row = state.bonds.SeriesOf(loan);
    const void* at = std::memchr(row + from, Number(owner), static_cast<std::size_t>(to - from + 1));
    return at == nullptr ? -1 : static_cast<int>(static_cast<const std::uint8_t*>(at) - row);
}

int FirstSeriesOf(const State& state, BondLoan loan, Seat owner) { return NextSeriesOf(state, loan, owner, 0); }

std::string BondCount(int count) {
    return FormatAmount(static_cast<long long>(count)) + (count < 2 ? " bond for " : " bonds for ") +
           FormatDollars(kBondSeriesPrice * count) + ".";
}

// A bond purchase of the computer player: buys one series when the cash allows another.
struct BondBuyer {
    Play& play;
    Seat seat;
    int count = 0;
    bool stopped = false;
    bool freeSeen = false;

    Money Cash() const { return play.Player(seat).Cash; }

    // The first series, at random among the free ones; it is not counted in the report.
    void BuyRandomFirst() {
        if (Cash() <= Money::FromWhole(2'000'000)) return;
        for (int attempt = 0; attempt <= 10'000; ++attempt) {
            const BondLoan loan = ToBondLoan(DrawIndex(play, 99));
            const int series = DrawIndex(play, 999);
            if (play.state.bonds.Owner(loan, series) != kNoSeat) continue;
            if (BuyBondSeries(play, seat, loan, {series}).Refused()) stopped = true;
            return;
        }
    }

    // Buys free series one by one while the cash and a draw allow it; false once buying has stopped.
    bool BuyFrom(BondLoan loan, int from, int to) {
        for (int series = NextSeriesOf(play.state, loan, kNoSeat, from, to); series >= 0;
             series = NextSeriesOf(play.state, loan, kNoSeat, series + 1, to)) {
            freeSeen = true;
            float d = play.Draw();
            Money cash = Cash();
            bool go = (cash > Money::FromWhole(10'000'000) && Above(d, 0.1)) ||
                      (cash > Money::FromWhole(5'000'000) && Above(d, 0.2)) ||
                      (cash > Money::FromWhole(2'000'000) && Above(d, 0.4));
            if (!go || BuyBondSeries(play, seat, loan, {series}).Refused()) {
                stopped = true;
                return false;
            }
            ++count;
        }
        return true;
    }

    // Adds series next to those the player holds, loan by loan.
    void BuyAdjacent() {
        for (BondLoan loan : AllBondLoans()) {
            int first = FirstSeriesOf(play.state, loan, seat);
            if (!freeSeen) {
                int firstFree = FirstSeriesOf(play.state, loan, kNoSeat);
                freeSeen = firstFree >= 0 && (first < 0 || firstFree < first);
            }
            if (first < 0) continue;
            if (BuyFrom(loan, first + 1, kBondSerials - 1)) BuyFrom(loan, 0, first - 1);
            if (stopped) return;
        }
    }
};

}  // namespace

void ComputerBuysBonds(Play& play) {
    const Seat seat = play.Game().CurrentPlayer;
    BondBuyer buyer{play, seat};
    if (play.Player(seat).BondSeries <= Quantity()) buyer.BuyRandomFirst();
    buyer.BuyAdjacent();
    if (buyer.count == 0 && !buyer.stopped && buyer.freeSeen) {
        buyer.BuyRandomFirst();
        buyer.BuyAdjacent();
    }
    if (buyer.count == 0) return;
    ReportComputerDeal(play, play.Player(seat).Name + " bought " + BondCount(buyer.count), MessageSwitch::BuyBonds);
}

void ComputerSellsBonds(Play& play) {
    const Seat seat = play.Game().CurrentPlayer;
    int sold = 0;
    // One pass: from a loan drawn at random up or down the loans, offering the player's series one by
    // one; the pass ends with the loan in which the first offer was refused.
    auto pass = [&]() -> bool {
        int index = DrawIndex(play, 99);
        int step = Above(play.Draw(), 0.5) ? 1 : -1;
        bool offered = false;
        for (; index >= 0 && index < kBondIssues; index += step) {
            const BondLoan loan = ToBondLoan(index);
            int first = FirstSeriesOf(play.state, loan, seat);
            if (first < 0) continue;
            bool refused = false;
            auto offer = [&](int from, int to) {
                for (int series = NextSeriesOf(play.state, loan, seat, from, to); series >= 0;
                     series = NextSeriesOf(play.state, loan, seat, series + 1, to)) {
                    offered = true;
                    float d = play.Draw();
                    Money cash = play.Player(seat).Cash;
                    bool sell = (cash > Money::FromWhole(10'000'000) && Above(d, 0.6)) ||
                                (cash > Money::FromWhole(5'000'000) && Above(d, 0.4)) ||
                                (cash > Money::FromWhole(2'000'000) && Above(d, 0.2));
                    if (sell && SellBondSeries(play, seat, loan, {series}).Accepted())
                        ++sold;
                    else
                        refused = true;
                }
            };
            offer(first, kBondSerials - 1);
            if (!refused) offer(0, first - 1);
            if (refused) break;
        }
        return offered;
    };
    if (!pass()) pass();
    if (sold == 0) return;
    ReportComputerDeal(play, play.Player(seat).Name + " has sold " + BondCount(sold), MessageSwitch::SellBonds);
}

}  // namespace tycorra
