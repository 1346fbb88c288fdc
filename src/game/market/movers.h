#pragma once
// What the board shows of the market's latest moves: the three biggest gainers and losers over the last
// 30 periods and the index change label.

#include <array>
#include <optional>
#include <string>

#include "core/game_log.h"
#include "core/state.h"

namespace tycorra {

// One row of a movers list; all three texts are empty for an empty row.
struct MoverRow {
    std::string company;  // "Name (7)"
    std::string change;   // percent with one decimal, "#0.0"
    std::string price;    // the current share price as a plain number
};

struct Movers {
    std::array<MoverRow, 3> gainers;
    std::array<MoverRow, 3> losers;
};

// Nothing until more than 30 periods have run.
std::optional<Movers> ShareMovers(const State& state);

struct IndexChangeLabel {
    std::string text;
    Rgb colour;
};
// The change of the latest period: blue from +0.1 %, red from -0.1 %, otherwise a black "±0.00%".
// Nothing when the period had no average to compare with.
std::optional<IndexChangeLabel> IndexChange(const MarketRecord& market);

}  // namespace tycorra
