/*
 * Handles company take-overs, sales and renaming, the companies screen's choices, and the figures
 * of the information screen. A take-over passes CanTakeOver's group rule, prices itself with
 * ComputeTakeOverFigures, then draws the board's answer. Acceptance moves the company through
 * TransferCompany; rejection charges the applicant through PayDenial. A sale needs a group without
 * buildings and returns the site bare. Both acceptance and sale set PriceChange before
 * ApplyShareEvent, so the share price moves after ownership changes.
 */
#include "game/finance/companies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "game/core/format.h"
#include "game/core/setup.h"
#include "game/finance/buildings.h"
#include "game/finance/business_checks.h"
#include "game/finance/fortune.h"
#include "game/finance/sites_and_fees.h"

namespace tycorra {

namespace {

constexpr char kCannotAffordCompany[] = "You can't afford to buy this company!";

std::size_t Index(int i) { return static_cast<std::size_t>(i); }
double Whole(double x) { return std::floor(x); }

// How many of a group's companies each seat owns, element 0 counting those nobody owns, in one pass over the
// group: the computer players ask for every company before every throw.
using GroupOwners = std::array<int, kSeats + 1>;
// Owners that are neither nobody nor a valid seat are not counted.
GroupOwners OwnedInGroup(const State& state, GroupId group) {
    GroupOwners owned{};
    for (CompanyId c = FirstCompanyOf(group); c <= LastCompanyOf(group); ++c) {
        const Seat owner = state.Company(c).Owner;
        if (owner == kNoSeat || IsSeat(owner)) ++owned[static_cast<std::size_t>(Number(owner))];
    }
    return owned;
}

// Any other seat value owns nothing.
int OwnedBy(const GroupOwners& owned, Seat seat) {
    return seat == kNoSeat || IsSeat(seat) ? owned[static_cast<std::size_t>(Number(seat))] : 0;
}

// The divisor of the random part of the share's fall on a sale, by the company value's band.
double SaleBand(Money value) {
    // A company worth $5,000,000 falls in the 500,000 band.
    if (value < 1'000'000_usd) return 50'000;
    if (value < 10'000'000_usd) return 500'000;
    if (value < 100'000'000_usd) return 5'000'000;
    if (value < 1'000'000'000_usd) return 50'000'000;
    return 500'000'000;
}

std::string NameAndNumber(const State& state, CompanyId company) {
    return state.Company(company).Name + " (" + std::to_string(Number(company)) + ")";
}

}  // namespace

// Sums the group's cost of each element the company has; buildings are not included.
Money InfraValue(const State& state, CompanyId company) {
    Money value;
    const GroupRecord& g = state.Group(GroupOf(company));
    for (int e = 0; e < kInfrastructure; ++e)
        if (state.Company(company).Infrastructure[Index(e)]) value += g.InfraCost[Index(e)];
    return value;
}

// The value that take-overs and sales are priced on: site plus infrastructure, without buildings.
Money CompanyValue(const State& state, CompanyId company) {
    return state.Company(company).SitePrice + InfraValue(state, company);
}

namespace {

bool InOtherHands(const State& state, CompanyId company, Seat seat) {
    const Seat owner = state.Company(company).Owner;
    return owner != kNoSeat && owner != seat;
}

// Whether the seat may take over the group's companies in other hands: the same for every one of them.
bool GroupOpenToTakeOver(const State& state, GroupId group, Seat seat) {
    // Gives the same answer for every company of the group, so TakeOverChoices can weigh it once
    // per group.
    const GroupOwners owned = OwnedInGroup(state, group);
    // A complete group cannot be broken up, and a player with two or more of the group may complete it.
    for (Seat s : AllSeats())
        if (state.IsActive(s) && OwnedBy(owned, s) == GroupSize(group)) return false;
    if (OwnedBy(owned, seat) >= 2) return true;
    // Without two companies, the seat must own the group's highest-numbered one. Even then, any
    // other active player with two or more closes the group.
    if (state.Company(LastCompanyOf(group)).Owner != seat) return false;
    for (Seat s : AllSeats())
        if (s != seat && state.IsActive(s) && OwnedBy(owned, s) >= 2) return false;
    return true;
}

}  // namespace

bool CanTakeOver(const State& state, CompanyId company, Seat seat) {
    return IsCompany(company) && InOtherHands(state, company, seat) && GroupOpenToTakeOver(state, GroupOf(company), seat);
}

// Indexed by CompanyIndex. Companies nobody owns or the seat owns stay false.
std::array<bool, kCompanies + 1> TakeOverChoices(const State& state, Seat seat) {
    std::array<bool, kCompanies + 1> allowed{};
    for (GroupId g : AllGroups()) {
        bool any = false;
        for (CompanyId c = FirstCompanyOf(g); c <= LastCompanyOf(g); ++c)
            any |= allowed[CompanyIndex(c)] = InOtherHands(state, c, seat);
        // The group's rule is weighed only when it has a company in other hands.
        if (any && !GroupOpenToTakeOver(state, g, seat))
            for (CompanyId c = FirstCompanyOf(g); c <= LastCompanyOf(g); ++c) allowed[CompanyIndex(c)] = false;
    }
    return allowed;
}

// Any group building, or any main level on any company of the group, blocks the sale of every
// company in it.
bool CanSellCompany(const State& state, CompanyId company, Seat seat) {
    if (!IsCompany(company) || state.Company(company).Owner != seat || seat == kNoSeat) return false;
    const GroupId group = GroupOf(company);
    const auto& built = state.Group(group).Built;
    if (std::any_of(built.begin(), built.end(), [](auto b) { return b > 0; })) return false;
    for (CompanyId c = FirstCompanyOf(group); c <= LastCompanyOf(group); ++c)
        if (state.Company(c).MainBuilding > 0) return false;
    return true;
}

// Value $1,000,000 at bid 10: premium $200,000, owner gets $1,200,000, fee $240,000, total
// $1,440,000. The denial cost is 1.6 x $1,000,000 + $240,000 = $1,840,000.
TakeOverFigures ComputeTakeOverFigures(const State& state, CompanyId company, int bid) {
    TakeOverFigures f;
    f.value = CompanyValue(state, company);
    f.premium = f.value.Times(2.0 * bid / 100).Rounded();
    f.toOwner = (f.value + f.premium).Rounded();
    f.fee = (f.value + f.premium).Times(0.2).Rounded();
    f.total = (f.value + f.premium + f.fee).Rounded();
    f.denialCost = f.value.Times((180.0 - 2 * bid) / 100).Rounded() + f.fee;
    return f;
}

namespace {

// The site with its infrastructure passes to the buyer; the owner receives the site, the infrastructure and
// the premium, and the bank the fee. The market welcomes a take-over by the richer player and punishes one
// by the poorer.
void TransferCompany(Play& play, Seat buyer, CompanyId company, const TakeOverFigures& f) {
    CompanyRecord& c = play.Company(company);
    PlayerRecord& b = play.Player(buyer);
    // The old owner's record is taken before c.Owner changes below.
    PlayerRecord& o = play.Player(c.Owner);
    const Money infra = InfraValue(play.state, company);
    // The buyer pays the total; the owner gets site, infrastructure and premium, which leaves the
    // fee with the bank.
    Pay(b, f.total);
    b.SitesOwned += 1;
    BookAsset(b, Asset::Sites, c.SitePrice);
    BookAsset(b, Asset::Buildings, infra);
    Receive(o, c.SitePrice + infra + f.premium);
    o.SitesOwned -= 1;
    BookAsset(o, Asset::Sites, -c.SitePrice);
    BookAsset(o, Asset::Buildings, -infra);
    const double price = c.SharePrice.ToDouble();
    // The rise is floor(price x 5%) + floor(draw x price x 8% + 1). Price 200 and draw 0.5 give 10
    // + 9 = 19.
    Money change = Money::FromDouble(Whole(price / 100 * 5) + Whole(play.Draw() * (price / 100 * 8) + 1));
    if (b.Fortune < o.Fortune) change = -change;
    c.PriceChange = change;
    // The owner changes before the redraw and ApplyShareEvent, so both see the new owner.
    c.Owner = buyer;
    play.table.Redraw(play, Redraw::Sites);
    ApplyShareEvent(play, company);
    play.table.Redraw(play, Redraw::Panels);
}

// A rejected application: the applicant pays the denial cost, of which the bank keeps the fee and the owner
// receives the rest.
void PayDenial(Play& play, Seat applicant, CompanyId company, const TakeOverFigures& f) {
    PlayerRecord& payer = play.Player(applicant);
    // In the example above, the owner receives $1,600,000 and the $240,000 fee leaves the
    // applicant as well.
    Transfer(payer, play.Player(play.Company(company).Owner), f.denialCost - f.fee);
    Pay(payer, f.fee);
    play.table.Redraw(play, Redraw::Panels);
}

}  // namespace

Outcome<TakeOverAnswer> ApplyForTakeOver(Play& play, Seat seat, CompanyId company, int bid) {
    if (auto refusal = CheckBusinessSeat(play.state, seat)) return *refusal;
    if (!CanTakeOver(play.state, company, seat)) return Refusal{TakeOverForbiddenText()};
    // Only bids listed in kBidSteps are taken.
    if (std::find(kBidSteps.begin(), kBidSteps.end(), bid) == kBidSteps.end())
        return Refusal{"The bid premium must be one of the seven steps."};
    TakeOverAnswer answer;
    answer.figures = ComputeTakeOverFigures(play.state, company, bid);
    const TakeOverFigures& f = answer.figures;
    // Cash is checked against the take-over total, before the draw.
    if (play.Player(seat).Cash < f.total) return Refusal{kCannotAffordCompany};
    // The board's answer: a whole number 1..101, accepted when it is not above the bid step.
    const float r = static_cast<float>(100.0f * play.Draw() + 1.0f);
    answer.accepted = std::nearbyint(r) <= bid;
    if (answer.accepted) {
        TransferCompany(play, seat, company, f);
        answer.text = "Congratulations on a successful buy!\n\nYour application to take over " +
                      NameAndNumber(play.state, company) +
                      " has been accepted by the company board!\n\nTotal purchasing amount:  " + FormatDollars(f.total);
        return answer;
    }
    PayDenial(play, seat, company, f);
    answer.text = "Your application regarding " + NameAndNumber(play.state, company) +
                  " has been rejected by the board!\nThe mediating fee of " + FormatDollars(f.fee) +
                  " is charged by the bank, and a fee of " + FormatDollars(f.denialCost - f.fee) +
                  " will be paid by the company owner.";
    return answer;
}

// The rounded 10% and 90% of CompanyValue; a $1,000,000 company gives $100,000 and $900,000.
SaleFigures ComputeSaleFigures(const State& state, CompanyId company) {
    const Money value = CompanyValue(state, company);
    return {value.Times(0.1).Rounded(), value.Times(0.9).Rounded()};
}

Outcome<CompanySale> SellCompany(Play& play, Seat seat, CompanyId company) {
    if (auto refusal = CheckBusinessSeat(play.state, seat)) return *refusal;
    if (!CanSellCompany(play.state, company, seat)) return Refusal{SaleForbiddenText()};
    CompanyRecord& c = play.Company(company);
    PlayerRecord& p = play.Player(seat);
    // Value and infrastructure are read before the infrastructure is cleared below.
    const Money value = CompanyValue(play.state, company);
    const Money infra = InfraValue(play.state, company);
    const SaleFigures f = ComputeSaleFigures(play.state, company);
    Receive(p, f.revenue);
    p.SitesOwned -= 1;
    BookAsset(p, Asset::Sites, -c.SitePrice);
    BookAsset(p, Asset::Buildings, -infra);
    // The site returns to the market bare.
    c.Owner = kNoSeat;
    c.Infrastructure = {};
    const double band = SaleBand(value);
    const double price = c.SharePrice.ToDouble();
    // The fall is floor(price x 3%) + floor(draw x price x 2/1000 x value/band). With price 100,
    // value $5,000,000 (band 500,000) and draw 0.5, that is 3 + 1 = 4.
    c.PriceChange = -Money::FromDouble(Whole(price / 100 * 3) +
                                       Whole(play.Draw() * (price / 1000 * 2 * (value.ToDouble() / band))));
    play.table.Redraw(play, Redraw::Sites);
    RefreshBoardBuildings(play, company);
    ApplyShareEvent(play, company);
    play.table.Redraw(play, Redraw::Panels);
    return CompanySale{f, "You have sold the company " + NameAndNumber(play.state, company) + " for " +
                              FormatDollars(f.revenue) + " in total."};
}

Outcome<Booked> RenameCompany(Play& play, Seat seat, CompanyId company, const std::string& typed) {
    // CheckSeat, not CheckBusinessSeat: a human owner can rename outside his turn or in prison.
    if (auto refusal = CheckSeat(play.state, seat)) return *refusal;
    if (auto refusal = CheckCompany(company)) return *refusal;
    if (play.Company(company).Owner != seat || play.Player(seat).Status != PlayerStatus::Human)
        return Refusal{"Only a human owner can rename this company."};
    std::string name = CleanName(typed, 20);
    // Typing that cleans down to nothing is refused and leaves the old name.
    if (name.empty()) return Refusal{"Please enter a company name."};
    play.Company(company).Name = name;
    play.table.Redraw(play, Redraw::Sites);
    return Booked{};
}

// The take-over tab lists companies in other hands; the sell tab lists the seat's own.
bool FitsCompaniesMode(const State& state, Seat seat, CompanyId company, bool takeOverMode) {
    const Seat owner = state.Company(company).Owner;
    return takeOverMode ? owner != kNoSeat && owner != seat : owner == seat;
}

namespace {
// First company in AllCompanies order passing the test, or kNoCompany.
CompanyId FirstWhere(const std::function<bool(CompanyId)>& test) {
    for (CompanyId c : AllCompanies())
        if (test(c)) return c;
    return kNoCompany;
}
}  // namespace

// Opens, in this order, on a company the seat may take over, one it may sell, any in other hands,
// then its own. The last case can be kNoCompany.
CompanyChoice CompaniesScreenOpening(const State& state, Seat seat) {
    if (const CompanyId c = FirstWhere([&](CompanyId k) { return CanTakeOver(state, k, seat); }); c != kNoCompany)
        return {c, true};
    if (const CompanyId c = FirstWhere([&](CompanyId k) { return CanSellCompany(state, k, seat); }); c != kNoCompany)
        return {c, false};
    if (const CompanyId c = FirstWhere([&](CompanyId k) { return FitsCompaniesMode(state, seat, k, true); });
        c != kNoCompany)
        return {c, true};
    return {FirstWhere([&](CompanyId k) { return FitsCompaniesMode(state, seat, k, false); }), false};
}

// At most kCompanies steps; stays on from when no other company fits the tab.
CompanyId StepCompany(const State& state, Seat seat, CompanyId from, int direction, bool takeOverMode) {
    CompanyId c = from;
    for (int i = 0; i < kCompanies; ++i) {
        c = CompanyAfter(c, direction);
        if (FitsCompaniesMode(state, seat, c, takeOverMode)) return c;
    }
    return from;
}

std::optional<std::string> CompaniesTabRefusal(const State& state, Seat seat, bool takeOverMode) {
    if (FirstWhere([&](CompanyId k) { return FitsCompaniesMode(state, seat, k, takeOverMode); }) != kNoCompany)
        return std::nullopt;
    return takeOverMode ? kNoCompanyToTakeOver : kNoCompanyToSell;
}

// Bid 10 gives 9.5, kept within 0..100.
double TakeOverChance(int bid) { return std::clamp(bid - 0.5, 0.0, 100.0); }

std::string TakeOverForbiddenText() {
    return "You can only take over a company if:\n"
           "* You own at least two other companies within the business.\n"
           "or\n"
           "* You own the company with the highest company number within the group and no other player owns two "
           "or more companies within the group.\n"
           "\n"
           "This is why you can't take over this company.";
}

std::string SaleForbiddenText() {
    return "This company has buildings and can't be sold that way.\n\n"
           "To be able to sell this company, you first need to sell all buildings belonging to the group.";
}

Money SlotValueForCompany(const State& state, CompanyId company, int slot) {
    const GroupRecord& g = state.Group(GroupOf(company));
    // A group's slot buildings are split three ways for Kind 1 and four ways otherwise.
    const double share = state.Company(company).Kind == 1 ? 3 : 4;
    const double value = (g.SlotCost[Index(slot)] * g.Built[Index(slot)]).ToDouble() / 1000 / share;
    // Rounded to whole thousands: 2 buildings at $150,000 give $100,000 for Kind 1, $75,000
    // otherwise.
    return Money::FromDouble(value).Rounded() * 1000;
}

Money RealEstateValue(const State& state, CompanyId company) {
    Money value;
    for (int s = 0; s < kSlots; ++s) value += SlotValueForCompany(state, company, s);
    const CompanyRecord& c = state.Company(company);
    for (int j = 1; j <= c.MainBuilding; ++j) value += c.MainBuildingCost * (2 * j - 1);
    return value;
}

// Unlike CompanyValue, this total includes the company's share of buildings.
Money InformationTotalValue(const State& state, CompanyId company) {
    return state.Company(company).SitePrice + InfraValue(state, company) + RealEstateValue(state, company);
}

std::string CompanyTypeText(const CompanyRecord& c) { return c.Kind == 1 ? "Service company" : "Trading companies"; }

std::string OwnerText(const State& state, CompanyId company) {
    const Seat owner = state.Company(company).Owner;
    // An unowned company is shown as owned by the city.
    return owner == kNoSeat ? "Tycorra City" : state.Player(owner).Name;
}

std::string CommonBuildingsFootnote(const CompanyRecord& c) {
    return c.Kind == 1 ? "1/3 of construction value for all common buildings."
                       : "1/4 of construction value for all common buildings.";
}

std::vector<Shareholder> Shareholders(const State& state, CompanyId company) {
    std::vector<Shareholder> rows;
    for (Seat s : AllSeats()) {
        const Quantity shares = state.holdings.Shares(s, company);
        // Only active seats with a positive holding are listed; the gain is the current value
        // minus ShareCost.
        if (!state.IsActive(s) || shares <= Quantity()) continue;
        const Money value = shares * state.Company(company).SharePrice;
        rows.push_back({s, value, value - state.holdings.ShareCost(s, company)});
    }
    return rows;
}

// Twice the site's fee class.
int MaxNights(const State& state, CompanyId company) { return 2 * FeeClass(state, company); }

}  // namespace tycorra
