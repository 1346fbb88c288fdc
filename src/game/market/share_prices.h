#pragma once
// Share prices and the stock exchange index.

#include "game/core/play.h"

namespace tycorra {

// Start values of a game: share prices, the constant tables, the start rates and indices.
void InitMarket(Play& play);
// The 300 silent market periods run at every game set-up, so the charts have a history from turn one.
void WarmUpMarket(Play& play);

// What happened in one market period, for the simulator's market report.
struct PeriodEvents {
    bool crash = false;
    int splits = 0;
    int reverseSplits = 0;
    int dividends = 0;
};

// One market period, run once per throw.
PeriodEvents UpdateSharePrices(Play& play);

// The market's mood of a period: it nudges every company towards a steady growth of the index.
enum class MarketMode { StrongDown = -2, Down = -1, Neutral = 0, Up = 1, StrongUp = 2 };
MarketMode ChooseMarketMode(Play& play);

}  // namespace tycorra
