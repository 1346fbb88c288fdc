/*
 * Decides and carries out the purchase of a free site with its company, and charges the visitor's
 * fee when a player lands on another player's site. OfferSite and ChargeVisitor each build a
 * session whose constructor fills the EventScreen view, then run it through the table, which
 * routes button presses and timer firings back into Press. A purchase goes from
 * SitePurchaseSession to BuySite. A computer player's choice comes from ComputerBuysSite, while a
 * human answers Yes and then sees the name screen. BuySite charges the price, books the asset,
 * hands over the site and lifts the share. The fee is worked out by VisitorFeePerNight, FeeClass
 * and DrawNights in the constructor, and PayVisitorFee pays it to the owner on OK.
 */
#include "game/finance/sites_and_fees.h"

#include <algorithm>
#include <cmath>

#include "game/core/format.h"
#include "game/core/setup.h"
#include "game/events/event_basics.h"
#include "game/finance/buildings.h"
#include "game/finance/business_checks.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

// Used both as the input field's limit and as the CleanName cut, so typed and stored names share
// one length.
constexpr std::size_t kCompanyNameChars = 20;  // the name box of the purchase and renaming screens

double Whole(double x) { return std::floor(x); }

// Counts sites held by any seat in AllSeats, so the purchase rules can weigh how much of the board
// is already bought.
int SitesOwnedByAll(const State& state) {
    int total = 0;
    for (Seat s : AllSeats()) total += state.Player(s).SitesOwned;
    return total;
}

// Rules a to d of the computer's purchase: the first whose condition holds decides with one draw.
bool FirstRuleDecides(Play& play, Money cash, Money fortune, Money loans, CompanyId company, int total, int own) {
    // The ratio tests bound loans against fortune: 0.5 x (fortune + loans) > loans means loans <
    // fortune, and the 0.4 form means loans < 2/3 of fortune. With fortune 30 M and loans 25 M the
    // first holds and the 0.4 form does not.
    const Money gross = fortune + loans;
    // The rules are tried in order and only the matching one draws, so one draw or none is used.
    // Cash of 2.5 M with a fortune of 25 M fails the first two rules and reaches the third.
    if (cash > 6'000'000_usd && fortune > 20'000'000_usd && gross.Times(0.5) > loans) {
        const float r = play.Draw();
        return total > 16 || Above(r, 0.3) || own < 13;
    }
    if (cash > 3'000'000_usd && fortune > 10'000'000_usd && gross.Times(0.4) > loans) {
        const float r = play.Draw();
        return total > 18 || Above(r, 0.5) || own < 9;
    }
    if (cash > 2'000'000_usd && fortune > 20'000'000_usd && gross.Times(0.4) > loans) {
        const float r = play.Draw();
        // Unlike the two rules above, the draw must pass here, and the counts are a further
        // condition rather than an alternative.
        return Above(r, 0.6) && (total > 14 || own < 7);
    }
    if (gross.Times(0.4) > loans) {
        // The cheaper the group, the likelier; a site of the two dearest groups never by this rule.
        const float r = play.Draw();
        const int group = Number(GroupOf(company));
        const bool likes = (group <= 2 && Above(r, 0.2)) || (group == 3 && Above(r, 0.3)) ||
                           (group == 4 && Above(r, 0.4)) || (group == 5 && Above(r, 0.7)) ||
                           (group == 6 && Above(r, 0.8));
        // Even a liked group needs more than 16 sites owned in all or fewer than 7 of the buyer's
        // own.
        return likes && (total > 16 || own < 7);
    }
    return false;
}

// The three dearest groups are left alone while few sites are owned in all, or by poorer buyers.
bool TooExpensiveYet(CompanyId company, int total, Money fortune) {
    // Example: a group 7 site with 16 sites owned in all and a fortune of 70 M passes both tests
    // and is not held back. At 14 sites it is held back.
    const int group = Number(GroupOf(company));
    if (group == 8) return total < 17 || fortune < 100'000'000_usd;
    if (group == 7) return total < 15 || fortune < 60'000'000_usd;
    if (group == 6) return total < 10 || fortune < 30'000'000_usd;
    return false;
}

// A site that completes, or nearly completes, the buyer's group is bought after all.
bool CompletesGroup(Play& play, Seat seat, CompanyId n) {
    const State& state = play.state;
    GroupId g = GroupOf(n);
    // Counts group members not held by seat. The offered site counts too while unowned, so missing
    // == 1 means it is the last one the buyer lacks.
    int missing = 0;
    for (CompanyId c = FirstCompanyOf(g); c <= LastCompanyOf(g); ++c)
        if (state.Company(c).Owner != seat) ++missing;
    if (missing == 1) return true;
    if (missing == 2) return Above(play.Draw(), 0.05);
    // A gap of three is filled only for companies whose Kind is not 1.
    if (missing == 3 && state.Company(n).Kind != 1) return Above(play.Draw(), 0.1);
    return false;
}

// Strips leading and trailing spaces only; a text of nothing but spaces gives an empty string.
std::string Trimmed(const std::string& text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Night icons light one per tick: the first after 1,500 ms, then faster on a site with a tall main building.
// A table that shows nothing gets the nights' lengths without the icons.
std::vector<AnimationFrame> NightsAnimation(int mainBuilding, int icons, int nights, bool shown) {
    std::vector<AnimationFrame> frames;
    // max keeps a negative nights count from reaching reserve, and such a count yields no frames.
    frames.reserve(static_cast<std::size_t>(std::max(nights, 0)));
    for (int lit = 1; lit <= nights; ++lit) {
        const int count = lit - 1;
        // Example: the third icon (count 2) waits 2 x 100 + 800 = 1,000 ms with a main building
        // below 3, or 2 x 70 + 500 = 640 ms otherwise.
        const int ms = count == 0 ? 1500 : mainBuilding < 3 ? count * 100 + 800 : count * 70 + 500;
        // Each frame holds the icon count and the icons lit so far. With shown false the timing is
        // kept but the list is empty.
        frames.push_back({ms, shown ? std::vector<int>{icons, lit} : std::vector<int>{}, Sound::None});
    }
    return frames;
}

}  // namespace

// Scales the raw amount by 8/10 in integers and floors afterwards, so a price of 250,000 needs a
// deposit of 200,000.
Money SiteDeposit(Money sitePrice) { return Money::FromRaw(sitePrice.Raw() * 8 / 10).Floored(); }

bool ComputerBuysSite(Play& play, Seat seat, CompanyId company) {
    const PlayerRecord& p = play.Player(seat);
    const Money cash = p.Cash, fortune = p.Fortune, loans = p.Loans;
    const int total = SitesOwnedByAll(play.state);
    const int own = p.SitesOwned;
    // Strictly more cash than the deposit and a fortune over 3 M are needed before any rule is
    // tried, so a refusal here uses no draw.
    if (!(SiteDeposit(play.Company(company).SitePrice) < cash && fortune > 3'000'000_usd)) return false;
    bool buy = FirstRuleDecides(play, cash, fortune, loans, company, total, own);
    // The veto for dear groups comes after the rule's draw, so that draw is spent even when the
    // group is too dear.
    if (buy && TooExpensiveYet(company, total, fortune)) buy = false;
    // A site not yet chosen, whether because no rule matched or because the veto struck, gets a
    // second chance when loans stay below 1.5 x fortune.
    if (!buy && (fortune + loans).Times(0.6) > loans) buy = CompletesGroup(play, seat, company);
    return buy;
}

Outcome<SitePurchase> BuySite(Play& play, Seat seat, CompanyId company, const std::string& newName) {
    // Every refusal returns before the name, the money or the owner is touched.
    if (auto refusal = CheckBusinessSeat(play.state, seat)) return *refusal;
    if (!IsCompany(company) || play.Company(company).Owner != kNoSeat)
        return Refusal{"This site with its company is not for sale."};
    CompanyRecord& c = play.Company(company);
    PlayerRecord& p = play.Player(seat);
    if (SiteDeposit(c.SitePrice) > p.Cash)
        return Refusal{p.Name + " doesn't have enough cash for the deposit and can't buy the site and its company!"};
    // An empty cleaned name keeps the company's current name.
    std::string name = CleanName(newName, kCompanyNameChars);
    if (!name.empty()) c.Name = name;
    // The full site price is charged; the deposit only decides whether the buyer may buy.
    const SitePurchase purchase{c.SitePrice};
    ChargeExpense(play, seat, purchase.price, kPurchaseRerating);
    p.SitesOwned += 1;
    BookAsset(p, Asset::Sites, purchase.price);
    c.Owner = seat;
    play.table.Redraw(play, Redraw::Sites);
    const double price = c.SharePrice.ToDouble();
    // Share rise is Int(3% of price) + Int(draw x 2% of price + 1). At a price of 250 and a draw
    // of 0.5 this is 7 + Int(3.5) = 10.
    c.PriceChange = Money::FromDouble(Whole(price / 100 * 3) + Whole(play.Draw() * (price / 100 * 2) + 1));
    ApplyShareEvent(play, company);
    return purchase;
}

// Fills the view for one of three cases: a buyer without the deposit (OK only), a human (Yes and
// No), or a computer whose choice is drawn here.
SitePurchaseSession::SitePurchaseSession(Play& play)
    : play_(play), seat_(play.Game().CurrentPlayer), company_(play.Game().LandedCompany) {
    const CompanyRecord& c = play.Company(company_);
    const PlayerRecord& p = play.Player(seat_);
    view_.name = screen_names::kSitePurchase;
    view_.picture = "illustr/forsale";
    view_.lines.push_back("The site with its company\n" + c.Name + "  (" + std::to_string(Number(company_)) + ")\ncosts " +
                          FormatDollars(c.SitePrice) + ".");
    view_.lines.push_back("Buying condition: 80% of purchase\n(" + FormatDollars(c.SitePrice.Times(0.8).Rounded()) +
                          ") in deposit.");
    view_.buttons = {ScreenButton{"OK"}, ScreenButton{"Yes"}, ScreenButton{"No"}};
    // Enter and Escape press an enabled OK, Space too until the name box shows; Y and N answer the question.
    view_.keys = {{ScreenKey::Enter, {kOk}}, {ScreenKey::Escape, {kOk}}, {ScreenKey::Space, {kOk}},
                  {ScreenKey::Yes, {kYes}}, {ScreenKey::No, {kNo}}};
    // Hides every button, then shows those given by index; the indexes match kOk, kYes and kNo
    // through the button order above.
    auto show = [&](std::initializer_list<int> visible) {
        for (auto& b : view_.buttons) b.visible = false;
        for (int i : visible) view_.buttons[static_cast<std::size_t>(i)].visible = true;
    };
    if (SiteDeposit(c.SitePrice) > p.Cash) {
        view_.lines.push_back(p.Name +
                              " doesn't have enough cash for the deposit and can't buy the site and its company!");
        show({kOk});
        // The timer's OK closes the screen without a purchase, since buyChosen_ stays false.
        view_.computerAnswer = kOk;
        view_.computerDelayMs = ComputerDelay(play, 3000);
        return;
    }
    if (!play.IsComputer(seat_)) {
        view_.lines.push_back("Would " + p.Name + " like to\nbuy the site and its company?");
        show({kYes, kNo});
        view_.computerAnswer = kYes;  // a table answering for a human buys what he can afford
        return;
    }
    // The decision is drawn now so the text can announce it. The purchase itself waits for the
    // timer's OK in Press.
    buyChosen_ = ComputerBuysSite(play, seat_, company_);
    view_.lines.push_back(p.Name + (buyChosen_ ? " has bought the site with its company!"
                                               : " chose not to buy the company with its company."));
    show({kOk});
    view_.computerAnswer = kOk;
    view_.computerDelayMs = 4000;
}

// Runs after Yes: it replaces the text, prefills the name box with the trimmed current name and
// leaves only OK visible.
void SitePurchaseSession::ShowNaming() {
    const CompanyRecord& c = play_.Company(company_);
    view_.caption = "Business";
    view_.lines = {std::string("The stock market listed ") + (c.Kind == 1 ? "service" : "trading") + " company " +
                   c.Name +
                   " is conducting its business on your recently purchased site. As the new owner you may change "
                   "the company name if you like."};
    view_.fields = {InputField{"New company name", Trimmed(c.Name), true, kCompanyNameChars}};
    view_.buttons[kOk].visible = true;
    view_.buttons[kYes].visible = false;
    view_.buttons[kNo].visible = false;
    // Space types into the name box now.
    std::erase_if(view_.keys, [](const KeyBinding& k) { return k.key == ScreenKey::Space; });
    view_.computerAnswer = kOk;
}

std::optional<std::string> SitePurchaseSession::Enter(int field, const std::string& text) {
    // Entering in the name box is handled exactly as an edit, and no text is given back.
    Edit(field, text);
    return std::nullopt;
}

void SitePurchaseSession::Edit(int field, const std::string& text) {
    // Only field 0 exists, and only after ShowNaming; other calls are ignored.
    if (field != 0 || view_.fields.empty()) return;
    view_.fields.front().text = text;
    view_.buttons[kOk].enabled = !CleanName(text, kCompanyNameChars).empty();
}

void SitePurchaseSession::Press(int button) {
    // Once closed, later presses and timer firings do nothing.
    if (closed_ || !CanPress(view_, button)) return;
    PlaySound(play_, Sound::Click);
    // Yes does not buy yet: it opens the name screen and keeps the session open for OK.
    if (button == kYes) {
        buyChosen_ = true;
        ShowNaming();
        return;
    }
    if (button == kOk && buyChosen_) {
        // A computer buyer never sees the name box, so the current name is passed and kept.
        const std::string name =
            view_.fields.empty() ? Trimmed(play_.Company(company_).Name) : view_.fields.front().text;
        const auto purchase = BuySite(play_, seat_, company_, name);
        if (purchase.Refused()) ShowMessage(play_, purchase.RefusalText());
    }
    // OK without a choice to buy, No, and a bought or refused purchase all end the session.
    closed_ = true;
}

void OfferSite(Play& play) {
    SitePurchaseSession session(play);
    play.table.RunEventSession(play, session);
}

// Example: a main building at level 3 with a fee of 1,000 adds 1,000 x (1 + 3 + 5) = 9,000, the
// level squared times the fee. Levels beyond MainLevelsAllowed earn nothing.
Money VisitorFeePerNight(const State& state, CompanyId company) {
    const CompanyRecord& c = state.Company(company);
    const GroupRecord& g = state.Group(GroupOf(company));
    Money fee;
    for (int s = 0; s < kSlots; ++s)
        fee += g.SlotFee[static_cast<std::size_t>(s)] * g.Built[static_cast<std::size_t>(s)];
    const int levels = std::min<int>(c.MainBuilding, MainLevelsAllowed(c));
    for (int j = 1; j <= levels; ++j) fee += c.MainBuildingFee * (2 * j - 1);
    return fee;
}

int FeeClass(const State& state, CompanyId company) {
    const GroupRecord& g = state.Group(GroupOf(company));
    bool groupBuilding = std::any_of(g.Built.begin(), g.Built.end(), [](auto b) { return b > 0; });
    // Example: main building 0 with no group building is clamped up to class 1; main building 4
    // with a group building gives 5.
    return std::clamp(state.Company(company).MainBuilding + (groupBuilding ? 1 : 0), 1, 5);
}

int DrawNights(Play& play, int feeClass) {
    // Class 1 or less: a draw of 0.3 gives Int(1.6) = 1 night, and a draw of 0.7 gives 2.
    if (feeClass <= 1) return static_cast<int>(std::floor(play.Draw() * 2.0 + 1));
    // Thresholds of the classes 2 to 5, tried in order with a fresh draw each; past the last, the longest stay.
    static const std::vector<std::vector<double>> kThresholds = {
        {0.95, 0.4, 0.15},
        {0.98, 0.94, 0.7, 0.3, 0.1},
        {0.99, 0.96, 0.9, 0.7, 0.4, 0.13, 0.04},
        {0.99, 0.97, 0.93, 0.85, 0.7, 0.5, 0.28, 0.1, 0.03},
    };
    // Class 2 uses the first row and class 5 the last. Class 3 has five thresholds, so a stay of 1
    // to 6 nights.
    const auto& thresholds = kThresholds[static_cast<std::size_t>(std::min(feeClass, 5) - 2)];
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (Above(play.Draw(), thresholds[i])) return static_cast<int>(i) + 1;
    return static_cast<int>(thresholds.size()) + 1;
}

void PayVisitorFee(Play& play, Seat payer, CompanyId company, int nights, Money feePerNight) {
    const Money amount = feePerNight * nights;
    // A zero fee or zero nights returns before any charge, draw or share change.
    if (amount <= Money()) return;
    ChargeExpense(play, payer, amount, kFeeRerating);
    Receive(play.Player(play.Company(company).Owner), amount);

    // The share rises by 5% plus a random part that grows with the fee within its band of ten.
    CompanyRecord& c = play.Company(company);
    const double price = c.SharePrice.ToDouble();
    double band = 0;  // D of the amount's band; 0 past the last band
    Money limit = 1'000'000_usd;
    // Amounts under 1 M use the 50,000 band, amounts under 10 M use 500,000, and so on up to
    // 5,000,000,000 for amounts under 100,000 M. An amount of 3 M falls in the 500,000 band with
    // scale 6, so the random part reaches up to 6 x 0.5% = 3% of the price.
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

// The nights are drawn here rather than on OK, so the amount on the screen is the amount Press
// pays.
VisitorFeeSession::VisitorFeeSession(Play& play)
    : play_(play), seat_(play.Game().CurrentPlayer), company_(play.Game().LandedCompany) {
    view_.name = screen_names::kVisitorsFee;
    view_.picture = "illustr/payvisit";
    view_.buttons = {ScreenButton{"OK"}};
    view_.answersDuringAnimation = true;  // the nights are drawn already: OK pays them at once
    view_.computerDelayMs = ComputerDelay(play, 4000);
    feePerNight_ = VisitorFeePerNight(play.state, company_);
    // With no fee, no class or nights are drawn. nights_ stays 0, and PayVisitorFee's zero check
    // skips the payment.
    if (feePerNight_ <= Money()) {
        view_.openingSound = Sound::NoFee;
    } else {
        feeClass_ = FeeClass(play.state, company_);
        nights_ = DrawNights(play, feeClass_);
        view_.openingSound = Sound::Fee;
        // The icons shown are twice the fee class.
        view_.animation = NightsAnimation(play.Company(company_).MainBuilding, 2 * feeClass_, nights_,
                                          play.table.ShowsScreens());
    }
    if (play.table.ShowsScreens()) DrawTexts();
}

void VisitorFeeSession::DrawTexts() {
    const CompanyRecord& c = play_.Company(company_);
    view_.caption = "Welcome to " + c.Name + "!";
    view_.lines.push_back("The business owner is " + play_.Player(c.Owner).Name);
    view_.keys = ClosingKeys(0);
    if (feePerNight_ <= Money()) {
        view_.lines.push_back("No buildings -\nno visitor's fee!");
        return;
    }
    view_.lines.push_back("The number of nights " + play_.Player(seat_).Name + " stays");
    view_.lines.push_back("This visit costs you");
    view_.lines.push_back(FormatDollars(feePerNight_ * nights_));
    view_.figures = {2 * feeClass_, nights_};
}

void VisitorFeeSession::Press(int button) {
    if (closed_ || !CanPress(view_, button)) return;
    PlaySound(play_, Sound::Click);
    // Any press that passes CanPress pays, including the timer's press of button 0.
    PayVisitorFee(play_, seat_, company_, nights_, feePerNight_);
    closed_ = true;
}

void ChargeVisitor(Play& play) {
    VisitorFeeSession session(play);
    play.table.RunEventSession(play, session);
}

}  // namespace tycorra
