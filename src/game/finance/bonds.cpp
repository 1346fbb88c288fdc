#include "finance/bonds.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"

namespace tycorra {

namespace {

bool ValidSeries(int loan, int series) {
    return loan >= 0 && loan < kBondIssues && series >= 0 && series < kBondSerials;
}

// The chosen series, without repeats; false when one lies outside the loan.
bool Distinct(int loan, const std::vector<int>& series, std::vector<int>& out) {
    out = series;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return std::all_of(out.begin(), out.end(), [&](int s) { return ValidSeries(loan, s); });
}

// How long the ten numbers take to stand on screen: each place ticks 20 times, faster at first.
int DrawingMs() {
    int place = 0;
    for (int tick = 1; tick < 20; ++tick) place += tick > 14 ? tick * 5 : tick * 2 + 20;
    return 500 + kDrawnNumbers * (place + 150);
}

}  // namespace

int SeriesHeld(const State& state, int seat) {
    return static_cast<int>(std::count(state.bonds.Owner.begin(), state.bonds.Owner.end(), seat));
}

std::optional<std::string> BuyBondSeries(Play& play, int seat, int loan, const std::vector<int>& series) {
    std::vector<int> chosen;
    if (!Distinct(loan, series, chosen)) return "There is no such bond series.";
    BondsRecord& bonds = play.state.bonds;
    for (int s : chosen)
        if (bonds.At(s, loan) != 0) return "That bond series has already been sold.";
    if (chosen.empty()) return std::nullopt;
    PlayerRecord& p = play.Player(seat);
    const Money cost = kBondSeriesPrice * static_cast<std::int64_t>(chosen.size());
    if (cost > p.Cash) return "You can't afford that many bonds!";
    for (int s : chosen) bonds.At(s, loan) = static_cast<std::uint8_t>(seat);
    p.BondSeries += Money::FromWhole(static_cast<std::int64_t>(chosen.size()));
    p.Cash -= cost;
    play.table.Redraw(play, Redraw::Panels);
    return std::nullopt;
}

std::optional<std::string> SellBondSeries(Play& play, int seat, int loan, const std::vector<int>& series) {
    std::vector<int> chosen;
    if (!Distinct(loan, series, chosen)) return "There is no such bond series.";
    BondsRecord& bonds = play.state.bonds;
    std::int64_t sold = 0;
    for (int s : chosen) {
        if (bonds.At(s, loan) != seat) continue;
        bonds.At(s, loan) = 0;
        ++sold;
    }
    if (sold == 0) return std::nullopt;
    PlayerRecord& p = play.Player(seat);
    p.BondSeries -= Money::FromWhole(sold);
    p.Cash += kBondSeriesPrice * sold;
    play.table.Redraw(play, Redraw::Panels);
    return std::nullopt;
}

int ChooseSeries(const State& state, int loan, std::vector<bool>& chosen, int marked, int count, bool choose,
                 int seller) {
    chosen.resize(kBondSerials, false);
    int changed = 0;
    for (int step = 0; step < kBondSerials && changed < count; ++step) {
        const int s = (marked + step) % kBondSerials;
        const bool eligible = state.bonds.At(s, loan) == seller;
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

std::array<int, kSeats + 1> CountBondWins(const State& state, const std::array<int, kDrawnNumbers>& numbers) {
    std::array<int, kSeats + 1> wins{};
    for (int d : numbers)
        for (int loan = 0; loan < kBondIssues; ++loan) {
            const int owner = state.bonds.At(d - 1000, loan);
            if (owner != 0) ++wins[static_cast<std::size_t>(owner)];
        }
    return wins;
}

BondDrawingResult DrawBonds(Play& play) {
    BondDrawingResult result;
    for (int& number : result.numbers) number = static_cast<int>(std::floor(play.Draw() * 1000.0f)) + 1000;
    result.wins = CountBondWins(play.state, result.numbers);
    return result;
}

std::string BondWinText(int wins) {
    return wins == 0 ? "You didn't win!" : FormatDollars(kBondPrize * wins);
}

void BondDrawing(Play& play) {
    const BondDrawingResult result = DrawBonds(play);
    EventScreen screen;
    screen.form = "frmObligationsdragning";
    screen.picture = "illustr/bonds";
    screen.caption = "Bond drawing!";
    screen.lines.push_back("Drawings apply to all bond loans. There are " + FormatAmount(1000LL) + " prizes of " +
                           FormatDollars(kBondPrize) + " each!");
    // One "Winners" row per player in the game, name and prize separated by a tab.
    for (int s = 1; s <= kSeats; ++s)
        if (play.IsActive(s))
            screen.lines.push_back(play.Player(s).Name + "\t" + BondWinText(result.wins[static_cast<std::size_t>(s)]));
    screen.figures.assign(result.numbers.begin(), result.numbers.end());
    screen.buttons = {{"OK", true}};
    screen.computerDelayMs = DrawingMs() + 4000;
    play.table.ShowEventScreen(play, screen);
    for (int s = 1; s <= kSeats; ++s) {
        const int wins = result.wins[static_cast<std::size_t>(s)];
        if (!play.IsActive(s) || wins == 0) continue;
        play.Player(s).Cash += kBondPrize * wins;
        play.Player(s).Fortune += kBondPrize * wins;
    }
    play.table.Redraw(play, Redraw::Panels);
}

}  // namespace tycorra
