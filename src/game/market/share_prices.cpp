#include "market/share_prices.h"

namespace tycorra {

// The price model comes with the market; until then prices stand still.
void WarmUpMarket(Play&) {}
void UpdateSharePrices(Play&) {}

}  // namespace tycorra
