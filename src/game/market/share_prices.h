#pragma once
// Share prices and the stock exchange index.

#include "core/play.h"

namespace tycorra {

// Start values of a game: share prices, the constant tables, the start rates and indices.
void InitMarket(Play& play);
// The 300 silent market periods run at every game set-up, so the charts have a history from turn one.
void WarmUpMarket(Play& play);
// One market period, run once per throw.
void UpdateSharePrices(Play& play);

}  // namespace tycorra
