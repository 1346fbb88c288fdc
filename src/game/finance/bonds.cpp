/*
 * Lets the current player buy and sell whole series of one bond loan at face value, and runs the
 * bond drawing of square 45. Each series of each loan has one owner slot in state.bonds, and every
 * trade changes those slots, the player's booked series count and cash together, then redraws the
 * panels. BondDrawingSession takes the ten game draws in its constructor and counts the wins right
 * away. It builds animation frames from the separate looks generator and pays the winners only on
 * the first OK or timer press. Hurry replaces the rest of the animation with one short tick per
 * remaining place.
 */
#include "game/finance/bonds.h"

#include <algorithm>
#include <cmath>

#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/finance/business_checks.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

// A series index counts only when it lies in 0..kBondSerials-1 of a real loan.
bool ValidSeries(BondLoan loan, int series) { return IsBondLoan(loan) && series >= 0 && series < kBondSerials; }

// The chosen series, without repeats; false when one lies outside the loan.
bool Distinct(BondLoan loan, const std::vector<int>& series, std::vector<int>& out) {
    // Sorting and dropping neighbours makes a series chosen twice trade once, so {5, 3, 5} becomes
    // {3, 5}. An empty choice passes, because all_of over nothing is true.
    out = series;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return std::all_of(out.begin(), out.end(), [&](int s) { return ValidSeries(loan, s); });
}

// A draw d gives floor(1000 d) + 1000, so 0.4567 gives 1456; draws below 1 stay within 1000..1999.
int SeriesNumber(float draw) { return static_cast<int>(std::floor(draw * 1000.0f)) + 1000; }

// Each place ticks 20 times, slowing down, before its number stands; the last tick shows the drawn number.
// A table that shows nothing gets the ticks' lengths without the numbers (the looks are drawn all the same).
std::vector<AnimationFrame> DrawingAnimation(Play& play, const std::array<int, kDrawnNumbers>& numbers) {
    const bool drawn = play.table.ShowsScreens();
    constexpr int kTicks = 20;
    std::vector<AnimationFrame> frames;
    frames.reserve(kDrawnNumbers * kTicks);
    for (int place = 0; place < kDrawnNumbers; ++place)
        for (int tick = 1; tick <= kTicks; ++tick) {
            const int before = tick - 1;
            // Tick 1 waits 500 ms on the first place and 150 ms on the others. Ticks 2..15 take 2
            // x (tick - 1) + 20 ms, from 22 to 48. Ticks 16..20 take 5 x (tick - 1) ms, from 75 to
            // 95, so each place slows before it stands.
            const int ms = tick > 1 ? (before > 14 ? before * 5 : before * 2 + 20) : place == 0 ? 500 : 150;
            // Rolling numbers come from play.looks, never from play.Draw, so the animation cannot
            // shift the game draws that made the numbers.
            const int shown =
                tick == kTicks ? numbers[static_cast<std::size_t>(place)] : SeriesNumber(play.looks.Draw());
            // Each frame's values are {place, number}; only a place's first tick carries the
            // drawing sound.
            frames.push_back({ms, drawn ? std::vector<int>{place, shown} : std::vector<int>{},
                              tick == 1 ? Sound::BondDrawing : Sound::None});
        }
    return frames;
}

}  // namespace

std::vector<AnimationFrame> HurriedDrawing(const std::vector<AnimationFrame>& frames, std::size_t next) {
    constexpr int kHurriedTickMs = 150;
    std::vector<AnimationFrame> hurried;
    // Nothing remains when next is at or past the last frame.
    if (next >= frames.size()) return hurried;
    // The number each remaining place stands on is its last frame's.
    for (std::size_t i = next; i < frames.size(); ++i) {
        const int place = frames[i].values.at(0);
        // A frame is a place's first only by its position in the full list. When the hurry starts
        // partway through a place, that place's hurried tick stays silent.
        const bool firstOfPlace = i == 0 || frames[i - 1].values.at(0) != place;
        // Later frames of a place already in the list only overwrite its values, so the kept tick
        // ends on the place's final number. Starting mid-way through place 3 of 10 yields 7
        // frames.
        if (!hurried.empty() && hurried.back().values.at(0) == place) {
            hurried.back().values = frames[i].values;
            continue;
        }
        hurried.push_back({kHurriedTickMs, frames[i].values, firstOfPlace ? Sound::BondDrawing : Sound::None});
    }
    return hurried;
}

// Every loan's owner bytes are counted, so the result is the seat's series over all loans.
int SeriesHeld(const State& state, Seat seat) {
    const auto& owners = state.bonds.Owners();
    return static_cast<int>(std::count(owners.begin(), owners.end(), Number(seat)));
}

// SeriesOf gives kBondSerials owner bytes for the loan; each equal to the seat's number is one
// series held.
int SeriesHeldInLoan(const State& state, Seat seat, BondLoan loan) {
    const std::uint8_t* series = state.bonds.SeriesOf(loan);
    return static_cast<int>(std::count(series, series + kBondSerials, Number(seat)));
}

std::vector<BondLoan> LoansHeld(const State& state, Seat seat) {
    std::vector<BondLoan> loans;
    for (BondLoan loan : AllBondLoans())
        if (SeriesHeldInLoan(state, seat, loan) > 0) loans.push_back(loan);
    return loans;
}

// Every check and refusal comes before any owner, cash or book changes, so a refused purchase
// leaves the state as it was.
Outcome<BondTrade> BuyBondSeries(Play& play, Seat seat, BondLoan loan, const std::vector<int>& series) {
    if (auto refusal = CheckBusinessSeat(play.state, seat)) return *refusal;
    std::vector<int> chosen;
    if (!Distinct(loan, series, chosen)) return Refusal{"There is no such bond series."};
    BondsRecord& bonds = play.state.bonds;
    for (int s : chosen)
        if (bonds.Owner(loan, s) != kNoSeat) return Refusal{"That bond series has already been sold."};
    // An empty choice returns a zero trade without paying, booking or redrawing.
    if (chosen.empty()) return BondTrade{};
    PlayerRecord& p = play.Player(seat);
    // For example, 3 series cost 3 x $1,000,000 = $3,000,000.
    const BondTrade trade{static_cast<std::int64_t>(chosen.size()), kBondSeriesPrice * static_cast<std::int64_t>(chosen.size())};
    // The whole choice must be affordable; there is no partial purchase.
    if (trade.amount > p.Cash) return Refusal{"You can't afford that many bonds!"};
    for (int s : chosen) bonds.SetOwner(loan, s, seat);
    Pay(p, trade.amount);
    BookBondSeries(p, trade.series);
    play.table.Redraw(play, Redraw::Panels);
    return trade;
}

// Chosen series the seat does not own are skipped rather than refused. Choosing {1, 2, 3} while
// owning only 2 sells one series for $1,000,000.
Outcome<BondTrade> SellBondSeries(Play& play, Seat seat, BondLoan loan, const std::vector<int>& series) {
    if (auto refusal = CheckBusinessSeat(play.state, seat)) return *refusal;
    std::vector<int> chosen;
    if (!Distinct(loan, series, chosen)) return Refusal{"There is no such bond series."};
    BondsRecord& bonds = play.state.bonds;
    BondTrade trade;
    for (int s : chosen) {
        if (bonds.Owner(loan, s) != seat) continue;
        bonds.SetOwner(loan, s, kNoSeat);
        ++trade.series;
    }
    // When none of the chosen series was the seat's, the zero trade returns with no booking and no
    // redraw.
    if (trade.series == 0) return trade;
    trade.amount = kBondSeriesPrice * trade.series;
    PlayerRecord& p = play.Player(seat);
    BookBondSeries(p, -trade.series);
    Receive(p, trade.amount);
    play.table.Redraw(play, Redraw::Panels);
    return trade;
}

// Resizing keeps existing marks and only adds unchosen ones. The walk stops after count changes or
// after kBondSerials steps, so the result can fall short of count.
int ChooseSeries(const State& state, BondLoan loan, std::vector<bool>& chosen, int marked, int count, bool choose,
                 Seat seller) {
    chosen.resize(kBondSerials, false);
    int changed = 0;
    for (int step = 0; step < kBondSerials && changed < count; ++step) {
        // With marked 995 and count 10 on free series, the walk chooses 995..999 and then wraps to
        // 0..4.
        const int s = (marked + step) % kBondSerials;
        const bool eligible = state.bonds.Owner(loan, s) == seller;
        const auto i = static_cast<std::size_t>(s);
        if (choose && eligible && !chosen[i]) {
            chosen[i] = true;
            ++changed;
        } else if (!choose && chosen[i]) {
            chosen[i] = false;
            ++changed;
        }
    }
    return changed;
}

// Each drawn number is looked up in every loan at index number - 1000, so one number can win once
// per loan for different seats.
std::array<int, kSeats + 1> CountBondWins(const State& state, const std::array<int, kDrawnNumbers>& numbers) {
    std::array<int, kSeats + 1> wins{};
    for (int d : numbers)
        for (BondLoan loan : AllBondLoans()) {
            const Seat owner = state.bonds.Owner(loan, d - 1000);
            if (owner != kNoSeat) ++wins[SeatIndex(owner)];
        }
    return wins;
}

BondDrawingResult DrawBonds(Play& play) {
    BondDrawingResult result;
    // Exactly ten play.Draw calls, one per place in order; these are the only game draws of the
    // drawing.
    for (int& number : result.numbers) number = SeriesNumber(play.Draw());
    result.wins = CountBondWins(play.state, result.numbers);
    return result;
}

// Two winning series give 2 x $10,000,000 = $20,000,000.
std::string BondWinText(int wins) { return wins == 0 ? "You didn't win!" : FormatDollars(kBondPrize * wins); }

// result_ is drawn in the initializer list, before the animation's looks draws in the body.
BondDrawingSession::BondDrawingSession(Play& play) : play_(play), result_(DrawBonds(play)) {
    view_.name = screen_names::kBondDrawing;
    view_.picture = "illustr/bonds";
    view_.buttons = {ScreenButton{"OK"}};
    view_.computerDelayMs = ComputerDelay(play, 4000);
    view_.animation = DrawingAnimation(play, result_.numbers);
    // Tables that show no screens skip the texts; the figures, caption and keys stay empty for
    // them.
    if (play.table.ShowsScreens()) DrawTexts();
}

void BondDrawingSession::DrawTexts() {
    view_.caption = "Bond drawing!";
    view_.lines.push_back("Drawings apply to all bond loans. There are " + FormatAmount(1000LL) + " prizes of " +
                          FormatDollars(kBondPrize) + " each!");
    // "Winners": one row per player in the game, the name and the prize separated by a tab.
    view_.lines.push_back("Winners");
    for (Seat s : AllSeats())
        if (play_.IsActive(s))
            view_.lines.push_back(play_.Player(s).Name + "\t" + BondWinText(result_.wins[SeatIndex(s)]));
    view_.keys = ClosingKeys(0);
    view_.figures.assign(result_.numbers.begin(), result_.numbers.end());
}

std::optional<std::vector<AnimationFrame>> BondDrawingSession::Hurry(std::size_t nextFrame) const {
    return HurriedDrawing(view_.animation, nextFrame);
}

// closed_ makes the payout happen once, whether OK or the computer's timer arrives first.
void BondDrawingSession::Press(int button) {
    if (closed_ || !CanPress(view_, button)) return;
    PlaySound(play_, Sound::Click);
    for (Seat s : AllSeats()) {
        const int wins = result_.wins[SeatIndex(s)];
        // Inactive seats' wins are not paid.
        if (!play_.IsActive(s) || wins == 0) continue;
        Receive(play_.Player(s), kBondPrize * wins);
    }
    play_.table.Redraw(play_, Redraw::Panels);
    closed_ = true;
}

void BondDrawing(Play& play) {
    BondDrawingSession session(play);
    play.table.RunEventSession(play, session);
}

}  // namespace tycorra
