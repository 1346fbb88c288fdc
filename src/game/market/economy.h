#pragma once
// Interest rates and price indices.

#include "core/play.h"

namespace tycorra {

// The rate draws (loan, cash, bond) and the price-index draws (consumer, construction, site) of one throw.
void UpdateEconomy(Play& play);

}  // namespace tycorra
