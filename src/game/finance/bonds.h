#pragma once
// Tycorra City's bond loans: 100 loans of 1,000 series each, a series worth $1,000,000. A loan is a BondLoan
// (its number 100..199 from Number()); series are given by index here (series 0..999 is number 1000..1999).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/outcome.h"
#include "game/core/play.h"

namespace tycorra {

const Money kBondSeriesPrice = Money::FromRaw(1'000'000LL * Money::kScale);
const Money kBondPrize = Money::FromRaw(10'000'000LL * Money::kScale);
constexpr int kDrawnNumbers = 10;

// The texts of the bonds' conditions screen, section by section.
namespace bond_conditions {
constexpr char kTitle[] = "Tycorra City's bond loans";
constexpr char kSubtitle[] = "Full conditions";
constexpr const char* kList[] = {"* The value of 1 bond is $1,000.",
                                 "* 1,000 bonds per serial.",
                                 "* 1,000 series in each bond loan (series no. 1,000-1,999).",
                                 "* 100 bond loans (loan no. 100-199).",
                                 "* Total number of bonds:",
                                 " 1,000 x 1,000 x 100 = 100 million bonds.",
                                 "* Total value of all bonds:",
                                 " 100 million bonds x $1,000 = $100 billion."};
constexpr const char* kPriceList[] = {"10% of the total bond value is drawn in prizes at every draw.",
                                      "Prizes per bond loan and drawing:",
                                      "10 prizes of $10 million each ($100 million).",
                                      "Total prize pot per drawing:",
                                      "100 bond loans x $100 million = $10 billion.",
                                      "(10% of the total bond value)"};
constexpr char kInterest[] =
    "The interest on bonds is calculated after every turn, but first paid after passing the Tycorra Bank.";
constexpr char kTrading[] =
    "Bonds are traded in complete series and cost $1 million each (thus 1 bond costs $1,000 and each serial "
    "consists of 1,000 bonds). You can sell your bonds to the Tycorra Bank at any time and get all your money in "
    "return.";
}  // namespace bond_conditions

// Number of series the seat holds in the bond table (what Player.BondSeries must equal).
int SeriesHeld(const State& state, Seat seat);

// The sell tab: the loans in which the seat holds series, and how many he holds in one loan.
std::vector<BondLoan> LoansHeld(const State& state, Seat seat);
int SeriesHeldInLoan(const State& state, Seat seat, BondLoan loan);

// Series bought or sold at face value, as booked.
struct BondTrade {
    std::int64_t series = 0;
    Money amount;
};
// Buys the chosen series of one loan; every one must be free and the cash must cover them. Nothing chosen
// books nothing.
Outcome<BondTrade> BuyBondSeries(Play& play, Seat seat, BondLoan loan, const std::vector<int>& series);
// Sells the player's own series among the chosen ones back at face value.
Outcome<BondTrade> SellBondSeries(Play& play, Seat seat, BondLoan loan, const std::vector<int>& series);

// The buttons that choose (or unchoose) 10, 50 or 100 series: walks forward from the marked series,
// wrapping from the last to the first, until count series have changed or the walk is back at its start.
// On the buy tab (seller kNoSeat, the bank) free series can be chosen; on the sell tab the seller's own.
int ChooseSeries(const State& state, BondLoan loan, std::vector<bool>& chosen, int marked, int count, bool choose,
                 Seat seller);

// The bond drawing of square 45.
struct BondDrawingResult {
    std::array<int, kDrawnNumbers> numbers{};  // series numbers 1000..1999; one may come up twice
    std::array<int, kSeats + 1> wins{};        // winning series per seat; a number drawn twice counts twice
};
// Draws the ten numbers (one game draw each) and counts every seat's wins over all 100 loans.
BondDrawingResult DrawBonds(Play& play);
// Counts the wins of given numbers.
std::array<int, kSeats + 1> CountBondWins(const State& state, const std::array<int, kDrawnNumbers>& numbers);
// The drawing screen: the ten numbers are drawn as it opens and roll into place on
// screen (the rolling numbers are only looks); OK, or a computer player's timer, pays the winners. Lines:
// the prize text, "Winners" and a row per player (shown once all ten stand). Figures: the ten numbers.
// Animation frames: the place and the number it shows.
class BondDrawingSession final : public EventSession {
public:
    explicit BondDrawingSession(Play& play);
    const EventScreen& View() const override { return view_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    void TimerFired() override { Press(0); }
    // OK or its keys during the drawing: every remaining place stands on its next tick.
    std::optional<std::vector<AnimationFrame>> Hurry(std::size_t nextFrame) const override;
    const BondDrawingResult& Result() const { return result_; }

private:
    // The caption, the winners' rows, the keys and the drawn numbers: what only a screen shows.
    void DrawTexts();

    Play& play_;
    BondDrawingResult result_;
    EventScreen view_;
    bool closed_ = false;
};

// Square 45.
void BondDrawing(Play& play);
// The rest of a drawing's animation from frame next on, hurried: one 150 ms tick per remaining place,
// showing the number the place stands on.
std::vector<AnimationFrame> HurriedDrawing(const std::vector<AnimationFrame>& frames, std::size_t next);
// "Winners" row of a player: the prize, or "You didn't win!".
std::string BondWinText(int wins);

}  // namespace tycorra
