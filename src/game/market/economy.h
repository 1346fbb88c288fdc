#pragma once
// Interest rates and price indices.

#include <cstdint>

#include "game/core/play.h"

namespace tycorra {

// The rate draws (loan, cash, bond) and the price-index draws (consumer, construction, site) of one throw:
// writes slot Economy.RateIndex of the six histories.
void UpdateEconomy(Play& play);

// Each returns the step in percentage points (0 when the rate stays) and logs it.
float ChangeLoanInterest(Play& play);
float ChangeCashInterest(Play& play);
float ChangeBondInterest(Play& play);

// Each returns the step in whole percent (0 when the index stays), has rescaled the prices the index
// stands for and logged the step.
int ChangeConsumerPrices(Play& play);
int ChangeConstructionPrices(Play& play);
int ChangeSitePrices(Play& play);

// An amount raised or lowered by a percentage, keeping three leading digits of amounts of four or more
// digits: ScaleAmount(12,345, +12) = 13,700.
Money ScaleAmount(Money amount, int percent);

}  // namespace tycorra
