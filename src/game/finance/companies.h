#pragma once
// Companies changing hands after the first purchase: take-over by another player, sale back to the
// market, renaming, and the figures of the company information screen.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/outcome.h"
#include "game/core/play.h"

namespace tycorra {

// The seven bid steps of a take-over application, lowest first; the screen opens on 75.
constexpr std::array<int, 7> kBidSteps = {60, 65, 70, 75, 80, 85, 90};
constexpr int kDefaultBid = 75;

// Infrastructure built on the site at current costs, and the site with it.
Money InfraValue(const State& state, CompanyId company);
Money CompanyValue(const State& state, CompanyId company);

bool CanTakeOver(const State& state, CompanyId company, Seat seat);
// CanTakeOver for every company at once, by company number (element 0 unused).
std::array<bool, kCompanies + 1> TakeOverChoices(const State& state, Seat seat);
bool CanSellCompany(const State& state, CompanyId company, Seat seat);

// The figures of an application with bid step p, in whole dollars.
struct TakeOverFigures {
    Money value;       // "Total company value"
    Money premium;     // "Bid premium": 2p% of the value
    Money toOwner;     // "Total amount to owner"
    Money fee;         // "Mediating fee (20% to bank)"
    Money total;       // "Total purchasing amount"
    Money denialCost;  // what the applicant pays when the board says no
};
TakeOverFigures ComputeTakeOverFigures(const State& state, CompanyId company, int bid);

// The board's answer to an application that was made.
struct TakeOverAnswer {
    bool accepted = false;
    TakeOverFigures figures;  // accepted: the total was paid; rejected: the denial cost was
    std::string text;         // the message box after the board's answer
};
// The application: refused, changing nothing, when the seat may not do business, the rules forbid the deal,
// the bid is not one of the steps or the cash does not cover the total; otherwise the board draws its answer
// and the money moves.
Outcome<TakeOverAnswer> ApplyForTakeOver(Play& play, Seat seat, CompanyId company, int bid);

struct SaleFigures {
    Money fee;      // "Selling fee (10% to the bank)"
    Money revenue;  // "Sales revenue"
};
SaleFigures ComputeSaleFigures(const State& state, CompanyId company);
// A company sold back to the market, as booked, with the confirmation the player is shown.
struct CompanySale {
    SaleFigures figures;
    std::string text;
};
Outcome<CompanySale> SellCompany(Play& play, Seat seat, CompanyId company);

// The seat renames its company, at any time of the game: only a human owner may. The name loses control
// characters and is cut to 20 characters.
Outcome<Booked> RenameCompany(Play& play, Seat seat, CompanyId company, const std::string& typed);

// The companies screen: the refusals of its two tabs, where it opens, and its arrows, which step with
// wrap-around to the next company owned by another player (take-over) or by the player (sale).
constexpr char kNoCompanyToTakeOver[] = "Your competitors do not own any companies you can buy.";
constexpr char kNoCompanyToSell[] = "You don't own any companies you can sell.";
struct CompanyChoice {
    CompanyId company = kNoCompany;  // 0 when no company has an owner
    bool takeOverMode = true;
};
CompanyChoice CompaniesScreenOpening(const State& state, Seat seat);
CompanyId StepCompany(const State& state, Seat seat, CompanyId from, int direction, bool takeOverMode);
// Whether a company belongs in a mode of the screen: owned by another player (take-over) or by the seat (sale).
bool FitsCompaniesMode(const State& state, Seat seat, CompanyId company, bool takeOverMode);
// The refusal of a tab when no company fits its mode.
std::optional<std::string> CompaniesTabRefusal(const State& state, Seat seat, bool takeOverMode);
// The board's chance of accepting an application at a bid step, in percent: the answer is a draw of 1..101
// rounded from a uniform draw, so the lowest and the highest number come half as often as the others.
double TakeOverChance(int bid);

// The panels that replace the figures when the rules forbid the deal.
std::string TakeOverForbiddenText();
std::string SaleForbiddenText();

// Company information: the share of the group's construction value counted for one company (a third
// for a service company, a quarter for a trading company, in whole thousands), its real estate value,
// and the whole.
Money SlotValueForCompany(const State& state, CompanyId company, int slot);
Money RealEstateValue(const State& state, CompanyId company);
Money InformationTotalValue(const State& state, CompanyId company);
// Rows of the company information screen.
std::string CompanyTypeText(const CompanyRecord& c);     // "Service company" or "Trading companies"
std::string OwnerText(const State& state, CompanyId company);  // the owner's name, or the city for a free site
std::string CommonBuildingsFootnote(const CompanyRecord& c);
struct Shareholder {
    Seat seat = kNoSeat;
    Money marketValue;  // shares x share price
    Money profit;       // market value less what the shares cost
};
// The players in the game holding shares of the company, in seat order.
std::vector<Shareholder> Shareholders(const State& state, CompanyId company);
constexpr char kOnlyExternalInvestors[] = "This company has only external investors as shareholders.";
// The largest number of nights a visitor can stay on the site now: twice the fee class.
int MaxNights(const State& state, CompanyId company);

}  // namespace tycorra
