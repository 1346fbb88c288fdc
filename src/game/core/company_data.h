#pragma once
// The company data file: names, prices and buildings of the 28 companies and eight groups, the building
// type names and the screen points of the 45 squares.

#include <string>

#include "game/core/state.h"

namespace tycorra {

// The largest company data file read (the game's own is a few kilobytes), and the largest amount any of
// its values may come to once scaled: the fortune that wins the game, far above any real price.
constexpr std::size_t kLargestCompanyData = 1u << 20;
extern const Money kLargestBoardAmount;

struct CompanyDataResult {
    bool ok = false;
    std::string error;  // names the file and the place that is wrong
};

// Reads the file (a regular file of at most kLargestCompanyData bytes) into the state. Every value is
// checked for range, an error names its line. The file is parsed completely first; on any error nothing in the state
// changes, so a game never starts on half-read data. The large layout scales the square points by 1.205.
CompanyDataResult LoadCompanyData(State& state, const std::string& path, bool largeLayout);

// The same from text already in memory (the name is only used in messages).
CompanyDataResult ParseCompanyData(State& state, const std::string& text, const std::string& name, bool largeLayout);

}  // namespace tycorra
