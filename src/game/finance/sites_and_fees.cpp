#include "finance/sites_and_fees.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/setup.h"
#include "finance/buildings.h"
#include "finance/fortune.h"

namespace tycorra {

namespace {

constexpr std::size_t kCompanyNameChars = 20;  // the name box of the purchase and renaming screens

double Whole(double x) { return std::floor(x); }

int SitesOwnedByAll(const State& state) {
    int total = 0;
    for (int s = 1; s <= kSeats; ++s) total += state.Player(s).SitesOwned;
    return total;
}

// Rules a to d of the computer's purchase: the first whose condition holds decides with one draw.
bool FirstRuleDecides(Play& play, Money cash, Money fortune, Money loans, int n, int total, int own) {
    const Money gross = fortune + loans;
    auto r = [&] { return play.Draw(); };
    if (cash > 6'000'000_usd && fortune > 20'000'000_usd && gross.Times(0.5) > loans) {
        float d = r();
        return total > 16 || Above(d, 0.3) || own < 13;
    }
    if (cash > 3'000'000_usd && fortune > 10'000'000_usd && gross.Times(0.4) > loans) {
        float d = r();
        return total > 18 || Above(d, 0.5) || own < 9;
    }
    if (cash > 2'000'000_usd && fortune > 20'000'000_usd && gross.Times(0.4) > loans) {
        float d = r();
        return Above(d, 0.6) && (total > 14 || own < 7);
    }
    if (gross.Times(0.4) > loans) {
        float d = r();
        bool likes = (n < 7 && Above(d, 0.2)) || (n < 11 && Above(d, 0.3)) || (n < 15 && Above(d, 0.4)) ||
                     (n < 18 && Above(d, 0.7)) || (n < 21 && Above(d, 0.8));
        return likes && (total > 16 || own < 7);
    }
    return false;
}

// The expensive groups are left alone while few sites are owned in all, or by poorer buyers.
bool TooExpensiveYet(int n, int total, Money fortune) {
    if (n >= 25) return total < 17 || fortune < 100'000'000_usd;
    if (n >= 21) return total < 15 || fortune < 60'000'000_usd;
    if (n >= 18) return total < 10 || fortune < 30'000'000_usd;
    return false;
}

// A site that completes, or nearly completes, the buyer's group is bought after all.
bool CompletesGroup(Play& play, int seat, int n) {
    const State& state = play.state;
    int g = GroupOf(n);
    int missing = 0;
    for (int c = FirstCompanyOf(g); c <= LastCompanyOf(g); ++c)
        if (state.Company(c).Owner != seat) ++missing;
    if (missing == 1) return true;
    if (missing == 2) return Above(play.Draw(), 0.05);
    if (missing == 3 && state.Company(n).Kind != 1) return Above(play.Draw(), 0.1);
    return false;
}

std::string Trimmed(const std::string& text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

EventScreen PurchaseScreen(const Play& play, int company) {
    const CompanyRecord& c = play.Company(company);
    EventScreen screen;
    screen.form = "frmK\xC3\xB6patomt";
    screen.picture = "illustr/forsale";
    screen.lines.push_back("The site with its company\n" + c.Name + "  (" + std::to_string(company) + ")\ncosts " +
                           FormatDollars(c.SitePrice) + ".");
    screen.lines.push_back("Buying condition: 80% of purchase\n(" + FormatDollars(c.SitePrice.Times(0.8).Rounded()) +
                           ") in deposit.");
    return screen;
}

// The human's second stage after "Yes": the company may be renamed before the purchase.
std::string AskNewName(Play& play, int company) {
    const CompanyRecord& c = play.Company(company);
    EventScreen screen;
    screen.form = "frmK\xC3\xB6patomt";
    screen.picture = "illustr/forsale";
    screen.caption = "Business";
    screen.lines.push_back(std::string("The stock market listed ") + (c.Kind == 1 ? "service" : "trading") +
                           " company " + c.Name +
                           " is conducting its business on your recently purchased site. As the new owner you may "
                           "change the company name if you like.");
    screen.inputs.push_back({"New company name", Trimmed(c.Name), static_cast<int>(kCompanyNameChars)});
    screen.buttons = {{"OK", true}};
    screen.computerDelayMs = 0;
    play.table.ShowInputScreen(play, screen);
    return screen.inputs.front().text;
}

// How long the nights take to light up on screen, from the first icon to the amount.
int NightsAnimationMs(int mainBuilding, int nights) {
    int ms = 1500;
    for (int count = 1; count < nights; ++count) ms += mainBuilding < 3 ? count * 100 + 800 : count * 70 + 500;
    return ms;
}

}  // namespace

Money SiteDeposit(Money sitePrice) { return Money::FromRaw(sitePrice.Raw() * 8 / 10).Floored(); }

bool ComputerBuysSite(Play& play, int seat, int company) {
    const PlayerRecord& p = play.Player(seat);
    const Money cash = p.Cash, fortune = p.Fortune, loans = p.Loans;
    const int total = SitesOwnedByAll(play.state);
    const int own = p.SitesOwned;
    if (!(SiteDeposit(play.Company(company).SitePrice) < cash && fortune > 3'000'000_usd)) return false;
    bool buy = FirstRuleDecides(play, cash, fortune, loans, company, total, own);
    if (buy && TooExpensiveYet(company, total, fortune)) buy = false;
    if (!buy && (fortune + loans).Times(0.6) > loans) buy = CompletesGroup(play, seat, company);
    return buy;
}

std::optional<std::string> BuySite(Play& play, int seat, int company, const std::string& newName) {
    CompanyRecord& c = play.Company(company);
    PlayerRecord& p = play.Player(seat);
    if (company < 1 || company > kCompanies || c.Owner != 0) return "This site with its company is not for sale.";
    if (SiteDeposit(c.SitePrice) > p.Cash)
        return p.Name + " doesn't have enough cash for the deposit and can't buy the site and its company!";
    std::string name = CleanName(newName, kCompanyNameChars);
    if (!name.empty()) c.Name = name;
    ChargeExpense(play, seat, c.SitePrice, kPurchaseRerating);
    p.SitesOwned += 1;
    p.SitesValue += c.SitePrice;
    c.Owner = static_cast<std::int16_t>(seat);
    play.table.Redraw(play, Redraw::Sites);
    const double price = c.SharePrice.ToDouble();
    c.PriceChange = Money::FromDouble(Whole(price / 100 * 3) + Whole(play.Draw() * (price / 100 * 2) + 1));
    ApplyShareEvent(play, company);
    return std::nullopt;
}

void OfferSite(Play& play) {
    const int seat = play.Game().CurrentPlayer;
    const int company = play.Game().LandedCompany;
    const PlayerRecord& p = play.Player(seat);
    EventScreen screen = PurchaseScreen(play, company);
    if (SiteDeposit(play.Company(company).SitePrice) > p.Cash) {
        screen.lines.push_back(p.Name +
                               " doesn't have enough cash for the deposit and can't buy the site and its company!");
        screen.buttons = {{"OK", true}};
        screen.computerDelayMs = 3000;
        play.table.ShowEventScreen(play, screen);
        return;
    }
    if (!play.IsComputer(seat)) {
        screen.lines.push_back("Would " + p.Name + " like to\nbuy the site and its company?");
        screen.buttons = {{"Yes", true}, {"No", true}};
        if (play.table.ShowEventScreen(play, screen) != 0) return;
        BuySite(play, seat, company, AskNewName(play, company));
        return;
    }
    const bool buy = ComputerBuysSite(play, seat, company);
    screen.lines.push_back(p.Name + (buy ? " has bought the site with its company!"
                                         : " chose not to buy the company with its company."));
    screen.buttons = {{"OK", true}};
    screen.computerDelayMs = 4000;
    play.table.ShowEventScreen(play, screen);
    if (buy) BuySite(play, seat, company, Trimmed(play.Company(company).Name));
}

Money VisitorFeePerNight(const State& state, int company) {
    const CompanyRecord& c = state.Company(company);
    const GroupRecord& g = state.Group(GroupOf(company));
    Money fee;
    for (int s = 0; s < kSlots; ++s) fee += g.SlotFee[static_cast<std::size_t>(s)] * g.Built[static_cast<std::size_t>(s)];
    const int levels = std::min<int>(c.MainBuilding, MainLevelsAllowed(c));
    for (int j = 1; j <= levels; ++j) fee += c.MainBuildingFee * (2 * j - 1);
    return fee;
}

int FeeClass(const State& state, int company) {
    const GroupRecord& g = state.Group(GroupOf(company));
    bool groupBuilding = std::any_of(g.Built.begin(), g.Built.end(), [](auto b) { return b > 0; });
    return std::clamp(state.Company(company).MainBuilding + (groupBuilding ? 1 : 0), 1, 5);
}

int DrawNights(Play& play, int feeClass) {
    if (feeClass <= 1) return static_cast<int>(std::floor(play.Draw() * 2.0 + 1));
    // Thresholds of the classes 2 to 5, tried in order with a fresh draw each; past the last, the longest stay.
    static const std::vector<std::vector<double>> kThresholds = {
        {0.95, 0.4, 0.15},
        {0.98, 0.94, 0.7, 0.3, 0.1},
        {0.99, 0.96, 0.9, 0.7, 0.4, 0.13, 0.04},
        {0.99, 0.97, 0.93, 0.85, 0.7, 0.5, 0.28, 0.1, 0.03},
    };
    const auto& thresholds = kThresholds[static_cast<std::size_t>(std::min(feeClass, 5) - 2)];
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (Above(play.Draw(), thresholds[i])) return static_cast<int>(i) + 1;
    return static_cast<int>(thresholds.size()) + 1;
}

void PayVisitorFee(Play& play, int payer, int company, int nights, Money feePerNight) {
    const Money amount = feePerNight * nights;
    if (amount <= Money()) return;
    ChargeExpense(play, payer, amount, kFeeRerating);
    play.Player(payer).Fortune -= amount;
    PlayerRecord& owner = play.Player(play.Company(company).Owner);
    owner.Cash += amount;
    owner.Fortune += amount;

    // The share rises by 5% plus a random part that grows with the fee within its band of ten.
    CompanyRecord& c = play.Company(company);
    const double price = c.SharePrice.ToDouble();
    double band = 0;  // D of the amount's band; 0 past the last band
    Money limit = 1'000'000_usd;
    for (double d = 50'000; d <= 5'000'000'000.0; d *= 10, limit = limit * 10)
        if (amount < limit) {
            band = d;
            break;
        }
    const double scale = band > 0 ? amount.ToDouble() / band : 1.0;
    const double extra = play.Draw() * (price / 1000 * 5 * scale);
    c.PriceChange = Money::FromDouble(Whole(price / 100 * 5) + Whole(extra));
    ApplyShareEvent(play, company);
    play.table.Redraw(play, Redraw::Panels);
}

void ChargeVisitor(Play& play) {
    const int seat = play.Game().CurrentPlayer;
    const int company = play.Game().LandedCompany;
    const CompanyRecord& c = play.Company(company);
    EventScreen screen;
    screen.form = "frmBetalahyra";
    screen.picture = "illustr/payvisit";
    screen.caption = "Welcome to " + c.Name + "!";
    screen.lines.push_back("The business owner is " + play.Player(c.Owner).Name);
    screen.buttons = {{"OK", true}};
    screen.computerDelayMs = 4000;
    const Money feePerNight = VisitorFeePerNight(play.state, company);
    if (feePerNight <= Money()) {
        screen.lines.push_back("No buildings -\nno visitor's fee!");
        play.table.ShowEventScreen(play, screen);
        return;
    }
    const int feeClass = FeeClass(play.state, company);
    const int nights = DrawNights(play, feeClass);
    screen.lines.push_back("The number of nights " + play.Player(seat).Name + " stays");
    screen.lines.push_back("This visit costs you");
    screen.lines.push_back(FormatDollars(feePerNight * nights));
    screen.figures = {2 * feeClass, nights};
    screen.computerDelayMs += NightsAnimationMs(c.MainBuilding, nights);
    play.table.ShowEventScreen(play, screen);
    PayVisitorFee(play, seat, company, nights, feePerNight);
}

}  // namespace tycorra
