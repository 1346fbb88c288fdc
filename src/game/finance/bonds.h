#pragma once
// Tycorra City's bond loans: 100 loans of 1,000 series each, a series worth $1,000,000. Loans and series
// are given by index here (loan 0..99 is loan number 100..199, series 0..999 is number 1000..1999).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/play.h"

namespace tycorra {

const Money kBondSeriesPrice = Money::FromRaw(1'000'000LL * Money::kScale);
const Money kBondPrize = Money::FromRaw(10'000'000LL * Money::kScale);
constexpr int kDrawnNumbers = 10;

// Number of series the seat holds in the bond table (what Player.BondSeries must equal).
int SeriesHeld(const State& state, int seat);

// Buys the chosen series of one loan; every one must be free. Nothing chosen does nothing.
std::optional<std::string> BuyBondSeries(Play& play, int seat, int loan, const std::vector<int>& series);
// Sells the player's own series among the chosen ones back at face value.
std::optional<std::string> SellBondSeries(Play& play, int seat, int loan, const std::vector<int>& series);

// The buttons that choose (or unchoose) 10, 50 or 100 series: walks forward from the marked series,
// wrapping from the last to the first, until count series have changed or the walk is back at its start.
// On the buy tab (seller 0) free series can be chosen; on the sell tab the seller's own.
int ChooseSeries(const State& state, int loan, std::vector<bool>& chosen, int marked, int count, bool choose,
                 int seller);

// The bond drawing of square 45.
struct BondDrawingResult {
    std::array<int, kDrawnNumbers> numbers{};  // series numbers 1000..1999; one may come up twice
    std::array<int, kSeats + 1> wins{};        // winning series per seat; a number drawn twice counts twice
};
// Draws the ten numbers (one game draw each) and counts every seat's wins over all 100 loans.
BondDrawingResult DrawBonds(Play& play);
// Counts the wins of given numbers.
std::array<int, kSeats + 1> CountBondWins(const State& state, const std::array<int, kDrawnNumbers>& numbers);
// The drawing screen for the current player's landing; pays the winners when it closes.
void BondDrawing(Play& play);
// "Winners" row of a player: the prize, or "You didn't win!".
std::string BondWinText(int wins);

}  // namespace tycorra
