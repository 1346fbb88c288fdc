// Loan and company decisions of a computer player.

#include <functional>
#include <vector>

#include "game/computer/decisions.h"
#include "game/core/format.h"
#include "game/finance/companies.h"
#include "game/finance/fortune.h"
#include "game/finance/loans.h"

namespace tycorra {

namespace {

Money Dollars(long long d) { return Money::FromWhole(d); }
double D(Money m) { return m.ToDouble(); }
double Gross(const PlayerRecord& p) { return D(p.Fortune) + D(p.Loans); }

// The possessive of the take-over texts: "'" after a name ending in s, else "'s".
std::string ApostropheS(const std::string& name) {
    bool endsInS = !name.empty() && (name.back() == 's' || name.back() == 'S');
    return name + (endsInS ? "'" : "'s");
}

// Per business group: how many of its companies P does not own, and the first company of the group that
// passes a test (none when no company does).
struct GroupView {
    int notOwned = 0;
    CompanyId first = kNoCompany;
};

template <typename Test>
std::array<GroupView, kGroups> ViewGroups(const Play& play, Seat seat, Test test) {
    std::array<GroupView, kGroups> view{};
    for (GroupId g : AllGroups()) {
        GroupView& v = view[GroupIndex(g)];
        for (CompanyId c = FirstCompanyOf(g); c <= LastCompanyOf(g); ++c) {
            if (play.Company(c).Owner != seat) ++v.notOwned;
            if (v.first == kNoCompany && test(c)) v.first = c;
        }
    }
    return view;
}

// The loan a computer player takes by its fortune, headroom and cash, or 0.
Money ChooseLoan(Play& play, const PlayerRecord& p, Money headroom) {
    const float rate = static_cast<float>(LoanRate(play.state));
    Money amount;
    float limit = 1e9f;  // no limit on the rate
    if (Above(play.Draw(), 0.8) && headroom > Dollars(30'000'000) && p.Fortune > Dollars(80'000'000)) {
        amount = Dollars(10'000'000);
        limit = 6;
    } else if (Above(play.Draw(), 0.2) && headroom > Dollars(10'000'000) && p.Cash < Dollars(4'000'000) &&
               p.Fortune > Dollars(100'000'000)) {
        amount = Dollars(10'000'000);
        limit = 7;
    } else if (headroom > Dollars(8'000'000) && p.Cash < Dollars(2'000'000) && p.Fortune > Dollars(30'000'000)) {
        amount = Dollars(5'000'000);
        limit = 8;
    } else if (headroom > Dollars(4'000'000) && p.Cash < Dollars(1'000'000) && p.Fortune < Dollars(30'000'000)) {
        amount = Dollars(2'000'000);
    } else if (headroom > Dollars(2'000'000) && p.Fortune < Dollars(20'000'000)) {
        amount = Dollars(1'000'000);
    }
    return rate < limit ? amount : Money();
}

// First resort of ComputerRaisesMoney: sell securities when the credit is nearly used up, else perhaps borrow.
void RaiseOrBorrow(Play& play, Seat seat) {
    PlayerRecord& p = play.Player(seat);
    const double degree = play.state.tables.MaxDebtDegree[static_cast<std::size_t>(p.CreditRatio)];
    const Money headroom = Money::FromDouble(degree * D(p.Fortune) - D(p.Loans)).Rounded();
    if (headroom < Dollars(3'000'000) && p.BondSeries > Quantity()) {
        if (Above(play.Draw(), 0.1)) ComputerSellsBonds(play);
    } else if (headroom < Dollars(2'500'000) && HasShares(play.state, seat)) {
        if (Above(play.Draw(), 0.2)) ComputerSellsShares(play);
    } else if (headroom < Dollars(2'000'000) && p.BuildingCount > 0) {
        if (Above(play.Draw(), 0.9)) ComputerSellsBuildings(play);
    } else if (!play.computer.RaisingCash && D(p.Fortune) * 0.2 > D(p.Cash) && Gross(p) * 0.3 > D(p.Loans)) {
        Money amount = ChooseLoan(play, p, headroom);
        if (amount <= Money() || Borrow(play, seat, amount).Refused()) return;
        ReportComputerDeal(play, p.Name + " has borrowed " + FormatDollars(amount) + ".", MessageSwitch::Loans,
                           "\n" + p.Name + " has borrowed " + FormatDollars(amount) + " from the bank and now totals " +
                               FormatDollars(p.Loans) + " in loans.");
    }
}

// The company ComputerRaisesMoney would sell: preferably the single company the player holds in a group,
// the higher groups first; none when there is none to sell.
CompanyId CompanyToSell(Play& play, Seat seat) {
    const auto view = ViewGroups(play, seat, [&](CompanyId c) { return CanSellCompany(play.state, c, seat); });
    // The draw a lower group must pass before its lone company is given up.
    auto chance = [](GroupId g) {
        const int n = Number(g);
        return n == 4 ? 0.2 : n == 3 ? 0.4 : n == 2 ? 0.6 : n == 1 ? 0.8 : -1.0;
    };
    for (GroupId g = kLastGroup; g >= kFirstGroup; --g) {
        const GroupView& v = view[GroupIndex(g)];
        bool lone = v.first != kNoCompany && v.notOwned == GroupSize(g) - 1;
        if (chance(g) >= 0 && !Above(play.Draw(), chance(g))) continue;
        if (lone) return v.first;
    }
    CompanyId widest = kNoCompany;
    int widestNotOwned = 0;
    for (GroupId g = kLastGroup; g >= kFirstGroup; --g) {
        const GroupView& v = view[GroupIndex(g)];
        if (v.first == kNoCompany) continue;
        if (v.notOwned == GroupSize(g) - 1) return v.first;
        if (v.notOwned > widestNotOwned) {
            widest = v.first;
            widestNotOwned = v.notOwned;
        }
    }
    return play.computer.SellCompanyMode ? kNoCompany : widest;
}

// Second resort of ComputerRaisesMoney: sell a company. Returns false when a sale for a take-over was turned down (the routine
// then ends).
bool SellACompany(Play& play, Seat seat) {
    PlayerRecord& p = play.Player(seat);
    const CompanyId c = CompanyToSell(play, seat);
    if (c == kNoCompany) return true;
    const Money value = CompanyValue(play.state, c);
    const SaleFigures figures = ComputeSaleFigures(play.state, c);
    if (play.computer.SellCompanyMode && !(figures.revenue > Dollars(2'000'000) && D(p.Fortune) * 0.2 < D(figures.revenue)))
        return false;
    const bool withInfra = value > play.Company(c).SitePrice;
    const std::string text = p.Name + " has sold " + CompanyLabel(play, c) +
                             (withInfra ? " with accompanying infrastructure for " : " for ") +
                             FormatDollars(play.Company(c).SitePrice) + ".";
    if (SellCompany(play, seat, c).Refused()) return true;
    ReportComputerDeal(play, text, MessageSwitch::SellCompany, text);
    return true;
}

// ComputerRaisesMoney's last resorts, each with two draws of its own.
void LastResorts(Play& play, Seat seat) {
    PlayerRecord& p = play.Player(seat);
    float r = play.Draw(), r2 = play.Draw();
    if ((p.Cash < Dollars(2'500'000) && Gross(p) * 0.3 < D(p.Loans) && p.BondSeries > Quantity() && Above(r, 0.75)) ||
        Above(r2, 0.97))
        ComputerSellsBonds(play);
    r = play.Draw(), r2 = play.Draw();
    if ((p.Cash < Dollars(2'000'000) && Gross(p) * 0.4 < D(p.Loans) && HasShares(play.state, seat) && Above(r, 0.8)) ||
        Above(r2, 0.98))
        ComputerSellsShares(play);
    r = play.Draw(), r2 = play.Draw();
    if ((p.Cash < Dollars(1'500'000) && Gross(p) * 0.5 < D(p.Loans) && p.BuildingCount > 0 && Above(r, 0.85)) ||
        Above(r2, 0.98))
        ComputerSellsBuildings(play);
}

}  // namespace

void ComputerRaisesMoney(Play& play) {
    const Seat seat = play.Game().CurrentPlayer;
    PlayerRecord& p = play.Player(seat);
    if (!play.computer.SellCompanyMode) RaiseOrBorrow(play, seat);
    bool sell = play.computer.SellCompanyMode;
    if (!sell) {
        float d = play.Draw();
        sell = Above(d, 0.9) && p.Cash < Dollars(2'000'000) && p.SitesOwned > 0 && D(p.Fortune) * 0.2 > D(p.Cash) &&
               Gross(p) * 0.6 < D(p.Loans);
    }
    if (sell && !SellACompany(play, seat)) return;
    LastResorts(play, seat);
}

namespace {

// The company a take-over aims at: preferably the one that completes a group, else one of the group
// the player is closest to completing.
CompanyId TakeOverTarget(Play& play, Seat seat, int& notOwned) {
    const auto allowed = TakeOverChoices(play.state, seat);
    const auto view = ViewGroups(play, seat, [&](CompanyId c) { return allowed[CompanyIndex(c)]; });
    auto chance = [](GroupId g) {
        const int n = Number(g);
        return n == 4 ? 0.2 : n == 5 ? 0.4 : n == 6 ? 0.6 : n == 7 ? 0.8 : -1.0;
    };
    for (GroupId g : AllGroups()) {
        const GroupView& v = view[GroupIndex(g)];
        bool completes = v.first != kNoCompany && v.notOwned == 1;
        if (chance(g) >= 0 && !Above(play.Draw(), chance(g))) continue;
        if (completes) {
            notOwned = 1;
            return v.first;
        }
    }
    CompanyId target = kNoCompany;
    notOwned = 0;
    for (GroupId g : AllGroups()) {
        const GroupView& v = view[GroupIndex(g)];
        if (v.first == kNoCompany || v.notOwned <= 0) continue;
        if (v.notOwned == 1) {
            notOwned = 1;
            return v.first;
        }
        if (target == kNoCompany || v.notOwned < notOwned) {
            target = v.first;
            notOwned = v.notOwned;
        }
    }
    return target;
}

// Whether a group hunt goes on for a target with n companies of its group still in other hands.
bool HuntGoesOn(Play& play, const CompanyRecord& target, int n, int sites) {
    if (target.Kind == 1) {
        float d = play.Draw();
        return n == 1 || (n == 2 && (sites < 8 || Above(d, 0.9)));
    }
    float d1 = play.Draw(), d2 = play.Draw();
    return n == 1 || (n == 2 && (sites < 9 || Above(d1, 0.8))) || (n == 3 && (sites < 7 || Above(d2, 0.94)));
}

// The bid step drawn for an application.
int DrawBid(Play& play) {
    float d = play.Draw();
    if (d < 0.05f) return 60;
    if (d < 0.1f) return 65;
    if (d < 0.15f) return 70;
    if (d < 0.25f) return 75;
    if (d < 0.5f) return 80;
    if (d < 0.8f) return 85;
    return 90;
}

// Raises the cash for a hunted company; true when it now covers the price.
bool RaiseCashForHunt(Play& play, Seat seat, Money total) {
    PlayerRecord& p = play.Player(seat);
    auto bonds = [&] {
        if (p.BondSeries > Quantity()) ComputerSellsBonds(play);
    };
    auto shares = [&] {
        if (HasShares(play.state, seat)) ComputerSellsShares(play);
    };
    auto sellCompany = [&] {
        ModeScope selling(play.computer.SellCompanyMode);
        ComputerRaisesMoney(play);
    };
    const std::vector<std::function<void()>> steps = {
        [&] { ComputerRaisesMoney(play); }, bonds, bonds, shares, shares, sellCompany};
    for (const auto& step : steps) {
        if (p.Cash >= total) return true;
        step();
    }
    return p.Cash >= total;
}

}  // namespace

void ComputerTakesOver(Play& play) {
    const Seat seat = play.Game().CurrentPlayer;
    PlayerRecord& p = play.Player(seat);
    int n = 0;
    const CompanyId target = TakeOverTarget(play, seat, n);
    if (target == kNoCompany) return;
    const bool hunt = play.computer.GroupHunt;
    if (hunt && !HuntGoesOn(play, play.Company(target), n, p.SitesOwned)) return;

    int bid = DrawBid(play);
    TakeOverFigures f = ComputeTakeOverFigures(play.state, target, bid);
    auto tooDear = [&](double share) { return D(p.Fortune) * share < D(f.total); };
    if (!hunt) {
        if (tooDear(0.25)) return;
    } else {
        if ((n == 1 && tooDear(0.4)) || tooDear(0.25)) {
            bid = Above(play.Draw(), 0.8) ? 60 : 70;
            f = ComputeTakeOverFigures(play.state, target, bid);
        }
        if ((n == 1 && tooDear(0.4)) || (n > 1 && tooDear(0.25))) return;
    }

    if (hunt) {
        if (!RaiseCashForHunt(play, seat, f.total)) return;
    } else {
        if (p.Cash - Dollars(2'000'000) < f.total) {
            float d = play.Draw();
            if (Above(d, 0.2) && p.BondSeries > Quantity())
                ComputerSellsBonds(play);
            else if (Above(d, 0.3) && HasShares(play.state, seat))
                ComputerSellsShares(play);
            else if (Above(d, 0.5))
                ComputerRaisesMoney(play);
        }
        if (p.Cash - Dollars(1'000'000) < f.total) return;
    }

    // Raising the cash may have sold a company of the target's group; the application must still be allowed.
    if (!CanTakeOver(play.state, target, seat)) return;
    const std::string ownerName = play.Player(play.Company(target).Owner).Name;
    const std::string label = CompanyLabel(play, target);
    const auto application = ApplyForTakeOver(play, seat, target, bid);
    if (application.Refused()) return;
    const TakeOverFigures& booked = application->figures;
    if (application->accepted) {
        ReportComputerDeal(play, p.Name + " has bought " + label + " from " + ownerName + " for " + FormatDollars(booked.total) + ".",
                           MessageSwitch::TakeOver);
        return;
    }
    const std::string rejected = ApostropheS(p.Name) + " application to take over " + label +
                                 " has been rejected by the board! \r\nThe mediating fee of " + FormatDollars(booked.fee) +
                                 " is charged by the bank, and a fee of " + FormatDollars(booked.denialCost - booked.fee) +
                                 " will be paid by the company owner.";
    ReportComputerDeal(play, rejected, MessageSwitch::TakeOver, rejected);
}

}  // namespace tycorra
