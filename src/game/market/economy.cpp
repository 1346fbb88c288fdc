#include "market/economy.h"

namespace tycorra {

// Until the rate model is built, the rates and indices carry their previous value into the new slot.
void UpdateEconomy(Play& play) {
    EconomyRecord& e = play.state.economy;
    auto i = static_cast<std::size_t>(e.RateIndex);
    auto prev = (i + kRateSlots - 1) % kRateSlots;
    e.CashInterest[i] = e.CashInterest[prev];
    e.LoanInterest[i] = e.LoanInterest[prev];
    e.BondInterest[i] = e.BondInterest[prev];
    e.SitePriceIndex[i] = e.SitePriceIndex[prev];
    e.ConstructionPriceIndex[i] = e.ConstructionPriceIndex[prev];
    e.ConsumerPriceIndex[i] = e.ConsumerPriceIndex[prev];
}

}  // namespace tycorra
