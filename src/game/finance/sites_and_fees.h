#pragma once
// Buying a site with its company, and the visitor's fee on another player's site.

#include <optional>
#include <string>

#include "core/play.h"

namespace tycorra {

// The deposit a buyer must hold in cash: Int(8 x price / 10).
Money SiteDeposit(Money sitePrice);
// The computer player's choice on the purchase screen (draws as it decides). Assumes the deposit test passed.
bool ComputerBuysSite(Play& play, int seat, int company);

// The purchase: the new name (cleaned, at most 20 characters; an empty one keeps the old name), the price
// charged with any shortfall borrowed, the site to the buyer and the share's rise. Refuses a site that has
// an owner or a buyer without the deposit.
std::optional<std::string> BuySite(Play& play, int seat, int company, const std::string& newName);

// The purchase screen for the current player on Game.LandedCompany: question, naming and purchase.
void OfferSite(Play& play);

// Visitor's fee per night of a site: the group's buildings plus n x n times the main building's fee.
Money VisitorFeePerNight(const State& state, int company);
// Fee class 1..5: main-building levels plus one when the group has any building.
int FeeClass(const State& state, int company);
// The number of nights a visitor stays for a fee class.
int DrawNights(Play& play, int feeClass);
// Pays nights x fee per night to the owner and lifts the share. Nothing is paid when the amount is 0.
void PayVisitorFee(Play& play, int payer, int company, int nights, Money feePerNight);

// The visitor's fee screen for the current player on Game.LandedCompany.
void ChargeVisitor(Play& play);

}  // namespace tycorra
