#pragma once
// Companies changing hands after the first purchase: take-over by another player, sale back to the
// market, renaming, and the figures of the company information screen.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/play.h"

namespace tycorra {

// The seven bid steps of a take-over application, lowest first; the screen opens on 75.
constexpr std::array<int, 7> kBidSteps = {60, 65, 70, 75, 80, 85, 90};
constexpr int kDefaultBid = 75;

// Infrastructure built on the site at current costs, and the site with it.
Money InfraValue(const State& state, int company);
Money CompanyValue(const State& state, int company);

bool CanTakeOver(const State& state, int company, int seat);
bool CanSellCompany(const State& state, int company, int seat);

// The figures of an application with bid step p, in whole dollars.
struct TakeOverFigures {
    Money value;       // "Total company value"
    Money premium;     // "Bid premium": 2p% of the value
    Money toOwner;     // "Total amount to owner"
    Money fee;         // "Mediating fee (20% to bank)"
    Money total;       // "Total purchasing amount"
    Money denialCost;  // what the applicant pays when the board says no
};
TakeOverFigures ComputeTakeOverFigures(const State& state, int company, int bid);

enum class TakeOverResult { Refused, Rejected, Accepted };
struct TakeOverOutcome {
    TakeOverResult result = TakeOverResult::Refused;
    std::string text;  // the refusal, or the message box after the board's answer
};
// The application: a refusal changes nothing; otherwise the board draws its answer and the money moves.
TakeOverOutcome ApplyForTakeOver(Play& play, int seat, int company, int bid);
// The transaction after the board's consent; refused, changing nothing, when the rules forbid the deal or
// the buyer's cash does not cover the total.
std::optional<std::string> TakeOver(Play& play, int buyer, int company, const TakeOverFigures& figures);

struct SaleFigures {
    Money fee;      // "Selling fee (10% to the bank)"
    Money revenue;  // "Sales revenue"
};
SaleFigures ComputeSaleFigures(const State& state, int company);
// Sells the company back to the market; returns the refusal, or nothing with the confirmation in `message`.
std::optional<std::string> SellCompany(Play& play, int seat, int company, std::string* message = nullptr);

// Only a human owner may rename; the name loses control characters and is cut to 20 characters.
std::optional<std::string> RenameCompany(Play& play, int company, const std::string& typed);

// The companies screen: the refusals of its two tabs, where it opens, and its arrows, which step with
// wrap-around to the next company owned by another player (take-over) or by the player (sale).
constexpr char kNoCompanyToTakeOver[] = "Your competitors do not own any companies you can buy.";
constexpr char kNoCompanyToSell[] = "You don't own any companies you can sell.";
struct CompanyChoice {
    int company = 0;  // 0 when no company has an owner
    bool takeOverMode = true;
};
CompanyChoice CompaniesScreenOpening(const State& state, int seat);
int StepCompany(const State& state, int seat, int from, int direction, bool takeOverMode);

// The panels that replace the figures when the rules forbid the deal.
std::string TakeOverForbiddenText();
std::string SaleForbiddenText();

// Company information: the share of the group's construction value counted for one company (a third
// for a service company, a quarter for a trading company, in whole thousands), its real estate value,
// and the whole.
Money SlotValueForCompany(const State& state, int company, int slot);
Money RealEstateValue(const State& state, int company);
Money InformationTotalValue(const State& state, int company);
// Rows of the company information screen.
std::string CompanyTypeText(const CompanyRecord& c);     // "Service company" or "Trading companies"
std::string OwnerText(const State& state, int company);  // the owner's name, or the city for a free site
std::string CommonBuildingsFootnote(const CompanyRecord& c);
struct Shareholder {
    int seat = 0;
    Money marketValue;  // shares x share price
    Money profit;       // market value less what the shares cost
};
// The players in the game holding shares of the company, in seat order.
std::vector<Shareholder> Shareholders(const State& state, int company);
constexpr char kOnlyExternalInvestors[] = "This company has only external investors as shareholders.";
// The largest number of nights a visitor can stay on the site now: twice the fee class.
int MaxNights(const State& state, int company);

}  // namespace tycorra
