#pragma once
// A series of whole games with consecutive seeds: one line per game and the totals.

#include <cstdint>
#include <string>
#include <vector>

#include "sim/simulation.h"

namespace tycorra {

// "game 3, seed 7: won by seat 2 (Computer 2) after 512 throws, 1:02:03 on screen, ..."
std::string GameLine(std::uint64_t seed, const GameResult& result, const std::string& winnerName);

class GameSeries {
public:
    void Add(const GameResult& result) { results_.push_back(result); }
    // Winners by seat, game lengths (median and quartiles), bankruptcies, take-overs, splits, crashes and
    // violations: the same for the same seeds.
    std::string Totals() const;
    // Throws per second over the given wall-clock time.
    std::string Speed(double seconds) const;
    // No game crashed or broke an invariant.
    bool Sound() const;

private:
    std::vector<GameResult> results_;
};

// "1:02:03" (or "2:03" below an hour) for a length of virtual time.
std::string ClockLength(std::int64_t ms);

}  // namespace tycorra
