/*
 * Turns the results of a series of simulated games into text. GameLine renders one game and uses
 * ClockLength to show its virtual milliseconds as a clock reading. GameSeries keeps each
 * GameResult passed to Add and reduces the whole vector later: Totals counts winners and endings
 * and takes nearest-rank quartiles of the sorted throw counts and on-screen minutes; Speed adds up
 * the throws over a wall-clock time; Sound is false once any game crashed or broke an invariant.
 * Totals depends only on the stored results.
 */
#include "sim/game_series.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace tycorra {

namespace {

// Nearest-rank percentile of sorted values.
long Percentile(const std::vector<long>& sorted, int percent) {
    // An empty series reports 0 instead of indexing an empty vector.
    if (sorted.empty()) return 0;
    // Adding 99 before the integer division rounds up, so rank is ceil(n·percent/100). With 7
    // values at 50: (350 + 99) / 100 = 4, the 4th smallest; at 25: (175 + 99) / 100 = 2.
    std::size_t rank = (sorted.size() * static_cast<std::size_t>(percent) + 99) / 100;
    // Ranks are 1-based. The max with 1 keeps a percent of 0 from stepping below index 0.
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

// Only exactly 1 takes the singular, so 0 gives "0 throws".
std::string Plural(long n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

// Milliseconds are truncated to whole seconds. For example, 3,723,500 ms gives 3723 s and
// "1:02:03", and 123,000 ms gives "2:03" with unpadded minutes.
std::string ClockLength(std::int64_t ms) {
    std::int64_t s = ms / 1000;
    char buf[32];
    if (s >= 3600)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                      static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return buf;
}

std::string GameLine(std::uint64_t seed, const GameResult& r, const std::string& winnerName) {
    std::ostringstream out;
    out << "seed " << seed << ": ";
    // A game without a winner shows only its ending's name, with no seat.
    if (r.winner != kNoSeat)
        out << EndingName(r.ending) << " by seat " << Number(r.winner) << " (" << winnerName << ")";
    else
        out << EndingName(r.ending);
    out << " after " << Plural(r.throws, "throw", "throws") << ", " << ClockLength(r.virtualMs) << " on screen, "
        << Plural(r.bankruptcies, "bankruptcy", "bankruptcies") << ", " << Plural(r.takeOvers, "take-over", "take-overs")
        << ", " << Plural(r.splits, "split", "splits") << ", " << Plural(r.marketCrashes, "market crash", "market crashes");
    // A crash or violation text is appended after a semicolon.
    if (!r.problem.empty()) out << "; " << r.problem;
    return out.str();
}

std::string GameSeries::Totals() const {
    // Indexed by the winner's seat value cast straight to an index, so it has one slot more than
    // there are seats.
    std::array<long, kSeats + 1> wins{};
    long noWinner = 0, computersLeft = 0, capped = 0, bankruptcies = 0, takeOvers = 0, splits = 0, marketCrashes = 0,
         crashes = 0, violations = 0;
    std::vector<long> lengths;
    std::vector<long> minutes;
    for (const GameResult& r : results_) {
        if (r.winner != kNoSeat) ++wins[static_cast<std::size_t>(r.winner)];
        else ++noWinner;
        // Each comparison adds 0 or 1, so a game adds to at most one of these four counters.
        computersLeft += r.ending == Ending::OnlyComputersLeft;
        capped += r.ending == Ending::TurnCap;
        crashes += r.ending == Ending::Crash;
        violations += r.ending == Ending::Violation;
        bankruptcies += r.bankruptcies;
        takeOvers += r.takeOvers;
        splits += r.splits;
        marketCrashes += r.marketCrashes;
        lengths.push_back(r.throws);
        // Whole minutes, truncated: 119,999 ms counts as 1.
        minutes.push_back(static_cast<long>(r.virtualMs / 60000));
    }
    // Percentile needs sorted input. The two vectors are sorted separately, so the median throws
    // and the median minutes may come from different games.
    std::sort(lengths.begin(), lengths.end());
    std::sort(minutes.begin(), minutes.end());
    std::ostringstream out;
    out << "total: " << Plural(static_cast<long>(results_.size()), "game", "games") << "\n";
    out << "winners:";
    for (Seat s : AllSeats()) out << " seat " << Number(s) << " " << wins[SeatIndex(s)] << ",";
    out << " no winner " << noWinner << " (only computer players left " << computersLeft << ", undecided at the cap "
        << capped << ", crashed or broken " << crashes + violations << ")\n";
    out << "game length in throws: median " << Percentile(lengths, 50) << ", quartiles " << Percentile(lengths, 25)
        << " and " << Percentile(lengths, 75) << "; on screen: median " << Percentile(minutes, 50) << " min, quartiles "
        << Percentile(minutes, 25) << " and " << Percentile(minutes, 75) << " min\n";
    out << "bankruptcies " << bankruptcies << ", take-overs " << takeOvers << ", splits " << splits
        << ", market crashes " << marketCrashes << ", program crashes " << crashes << ", violations " << violations << "\n";
    return out.str();
}

std::string GameSeries::Speed(double seconds) const {
    long throws = 0;
    for (const GameResult& r : results_) throws += r.throws;
    char line[128];
    std::snprintf(line, sizeof line, "%ld throws in %.2f s: %.0f throws per second\n", throws, seconds,
                  seconds > 0 ? static_cast<double>(throws) / seconds : 0.0);
    return line;
}

// An empty series counts as sound.
bool GameSeries::Sound() const {
    return std::none_of(results_.begin(), results_.end(),
                        [](const GameResult& r) { return r.ending == Ending::Crash || r.ending == Ending::Violation; });
}

}  // namespace tycorra
