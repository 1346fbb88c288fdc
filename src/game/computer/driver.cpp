/*
 * Runs a computer player's business phase and then his throw. ComputerDeals walks a fixed sequence
 * of selling, repaying, take-over, buying and building steps, each deciding with its own draws
 * from the game's stream. The deals are carried out through a ComputerRoutines table that
 * StandardComputerRoutines fills with the decision routines. The Marks left by the selling steps
 * hold back the later buying and building. CloseComputerBusiness recomputes the fortune and
 * redraws the panels, then either stands aside for a pending exit question or reports whether play
 * goes on. Only when both succeed does RunComputerDriver throw.
 */
#include "game/computer/driver.h"

#include "game/board/turn.h"
#include "game/computer/decisions.h"
#include "game/core/format.h"
#include "game/endgame/game_end.h"
#include "game/finance/fortune.h"
#include "game/finance/loans.h"

namespace tycorra {

namespace {

const Money kMillion = Money::FromWhole(1'000'000);

Money Dollars(long long d) { return Money::FromWhole(d); }
double D(Money m) { return m.ToDouble(); }
// Fortune + Loans: what the player would be worth without his debts.
double Gross(const PlayerRecord& p) { return D(p.Fortune) + D(p.Loans); }
// Cash less loans; negative when the player owes more than he holds.
Money Free(const PlayerRecord& p) { return p.Cash - p.Loans; }
// The current loan rate, picked by RateIndex; the steps compare it with 4, 6 and 7.
float LoanRate(const Play& play) {
    const EconomyRecord& e = play.state.economy;
    return e.LoanInterest[static_cast<std::size_t>(e.RateIndex)];
}

// What the selling steps leave behind for the rest of the phase.
struct Marks {
    // Set by any selling step; BuyShares and BuyBonds then do nothing.
    bool soldSomething = false;
    bool strained = false;  // heavily indebted: the repayment step runs
    // Set only by SellBuildings; Build then does nothing.
    bool soldBuildings = false;
};

// One computer player's business. ComputerDeals calls its steps in a fixed order, and the steps
// share marks.
struct Phase {
    Play& play;
    const ComputerRoutines& r;
    Seat seat;
    Marks marks;

    PlayerRecord& P() { return play.Player(seat); }
    bool HasOwnShares() { return HasShares(play.state, seat); }

    void SellBonds();
    void SellShares();
    void SellBuildings();
    void RepayLoans();
    void TakeOvers();
    void CompleteGroups();
    void BuyShares();
    void BuyBonds();
    void Build();
    void LateDeals();
};

// Bonds are sold when the loans weigh heavily against the gross assets, and now and then for no reason.
void Phase::SellBonds() {
    // One draw d serves all three branches and the first that holds wins. Fortune 6M and loans 4M
    // give a gross of 10M. A d above 0.7 takes branch one (3M < 4M); a d between 0.6 and 0.7 takes
    // branch two (3.5M < 4M, loans > 3M). Only those two mark the player strained.
    float d = play.Draw();
    PlayerRecord& p = P();
    bool bonds = p.BondSeries > Quantity();
    if (Above(d, 0.7) && bonds && Gross(p) * 0.3 < D(p.Loans)) {
        marks.strained = true;
        r.SellBonds(play);
        marks.soldSomething = true;
    } else if (Above(d, 0.6) && bonds && Gross(p) * 0.35 < D(p.Loans) && p.Loans > Dollars(3'000'000)) {
        marks.strained = true;
        r.SellBonds(play);
        marks.soldSomething = true;
    } else if (Above(d, 0.95) && bonds) {
        r.SellBonds(play);
        marks.soldSomething = true;
    }
}

// Shares are sold when the loans weigh heavily, and now and then for no reason.
void Phase::SellShares() {
    float d = play.Draw();
    PlayerRecord& p = P();
    bool shares = HasOwnShares();
    // The two strained cases need loans above 35% of gross with d over 0.9, or above 40% with
    // loans over 3M and d over 0.8.
    if ((Above(d, 0.9) && shares && Gross(p) * 0.35 < D(p.Loans)) ||
        (Above(d, 0.8) && shares && Gross(p) * 0.4 < D(p.Loans) && p.Loans > Dollars(3'000'000))) {
        marks.strained = true;
        r.SellShares(play);
        marks.soldSomething = true;
    } else if (Above(d, 0.96) && shares) {
        r.SellShares(play);
        marks.soldSomething = true;
    }
}

// Buildings are sold only under strain: little cash and loans near 40% of the gross assets.
void Phase::SellBuildings() {
    float d = play.Draw();
    PlayerRecord& p = P();
    // All four conditions must hold, including at least one building to sell.
    if (Above(d, 0.7) && p.Cash < Dollars(1'500'000) && Gross(p) * 0.4 < D(p.Loans) && p.BuildingCount > 0) {
        r.SellBuildings(play);
        marks.strained = true;
        marks.soldSomething = true;
        marks.soldBuildings = true;
    }
}

// Loans: pay back what the cash allows, always keeping 1,500,000 in hand.
void Phase::RepayLoans() {
    float d = play.Draw();
    PlayerRecord& p = P();
    // With nothing owed there is nothing to repay (a strained player with a negative fortune may owe 0).
    if (p.Loans <= Money()) return;
    // Repayment runs when strained, or on a rare draw above 0.98 with cash over 3M, or when loans
    // exceed 30% of gross and d passes 0.8.
    bool repay = marks.strained || (Above(d, 0.98) && p.Cash > Dollars(3'000'000)) ||
                 (Gross(p) * 0.3 < D(p.Loans) && Above(d, 0.8));
    if (!repay) return;
    const Money reserve = Dollars(1'500'000);
    // If paying everything would dip below the reserve, cash is raised first under RaisingCash,
    // and the test is repeated afterwards.
    if (p.Cash - reserve < p.Loans) {
        ModeScope raising(play.computer.RaisingCash);
        r.Finance(play);
    }
    if (p.Cash - reserve < p.Loans) {
        // A partial repayment needs cash over 2.5M, so at least 1M stands above the reserve. The
        // amount is rounded down to thousands: cash 4,237,500 gives 2,737,500 and then 2,737,000.
        if (p.Cash <= Dollars(2'500'000)) return;
        Money amount = Money::FromWhole(((p.Cash - reserve).FloorWhole() / 1000) * 1000);
        if (Amortize(play, seat, amount).Refused()) return;
        std::string text = p.Name + " has amortized " + FormatDollars(amount) + " of his loans and now totals " +
                           FormatDollars(p.Loans) + " in debts.";
        ReportComputerDeal(play, text, MessageSwitch::Loans);
        ModeScope raising(play.computer.RaisingCash);
        // After the part payment Finance runs again under RaisingCash.
        r.Finance(play);
    } else {
        // The sum is taken before Amortize, so the report names the sum repaid.
        Money whole = p.Loans;
        if (Amortize(play, seat, whole).Refused()) return;
        ReportComputerDeal(play, p.Name + " has amortized the whole loan of\r\n" + FormatDollars(whole) + ".",
                           MessageSwitch::Loans,
                           "\n" + p.Name + " has amortized the\nwhole loan of " + FormatDollars(whole) + ".");
    }
}

// The take-over rules against opponent j with the draw d: the number of the first rule that
// holds, 0 when none does.
int TakeOverRule(const PlayerRecord& p, const PlayerRecord& j, float d) {
    // The forms x / k * 10 > y compare against a fraction of the player's figure. /25 means y must
    // be below 40% of x, /20 below half, /18 below about 56%, /15 below two thirds and free /12
    // below about 83%. For example, a 60M fortune under rule 1 needs the opponent below 24M.
    const double fortune = D(p.Fortune), fortuneJ = D(j.Fortune);
    const Money free = Free(p), freeJ = Free(j);
    const int sites = p.SitesOwned, sitesJ = j.SitesOwned;
    if (Above(d, 0.85) && fortune / 25 * 10 > fortuneJ && free > Dollars(5'000'000) && fortune > 50e6 && sitesJ > 0)
        return 1;
    if (Above(d, 0.85) && fortune / 15 * 10 > fortuneJ && free > Dollars(8'000'000) && fortune > 60e6 && sitesJ > 0)
        return 2;
    if (Above(d, 0.9) && fortune / 15 * 10 > fortuneJ && p.Cash > Dollars(4'000'000) && fortune > 60e6 && sitesJ > 0)
        return 3;
    if (Above(d, 0.85) && D(free) / 2 > D(freeJ) && fortune / 20 * 10 > fortuneJ && free > Dollars(2'000'000) &&
        p.Cash > Dollars(4'000'000) && fortune > 50e6 && sitesJ > 0)
        return 4;
    // Rules 5 to 7 weigh the opponent's site count, and rules 6 and 7 the player's own, instead of
    // a fortune ratio.
    if (Above(d, 0.85) && freeJ < free && free > Dollars(2'000'000) && fortune > 60e6 && sitesJ > 20) return 5;
    if (Above(d, 0.85) && freeJ < free && free > Dollars(2'000'000) && fortune > 60e6 && sitesJ > 18 && sites < 9)
        return 6;
    if (Above(d, 0.75) && freeJ < free && free > Dollars(2'000'000) && fortune > 30e6 && sitesJ > 16 && sites < 7)
        return 7;
    if (Above(d, 0.9) && D(free) / 12 * 10 > D(freeJ) && fortune / 18 * 10 > fortuneJ && free > Dollars(2'000'000) &&
        fortune > 40e6 && sitesJ > 0)
        return 8;
    if (Above(d, 0.94) && freeJ < free && fortune / 15 * 10 > fortuneJ && fortune > 40e6 && sitesJ > 0) return 9;
    return 0;
}

// Take-overs: one try per opponent still in the game.
void Phase::TakeOvers() {
    // A player without sites makes no take-over tries.
    if (P().SitesOwned <= 0) return;
    for (Seat j : SeatsUpTo(play.Game().PlayerCount)) {
        if (j == seat || !play.IsActive(j)) continue;
        float d = play.Draw();
        // Each opponent gets his own draw; the rules only decide that a try is made, and TakeOver
        // is given no opponent.
        int rule = TakeOverRule(P(), play.Player(j), d);
        if (rule == 0) continue;
        // Only rule 9 may sell shares first, on a further draw above 0.85.
        if (rule == 9 && Above(play.Draw(), 0.85) && HasOwnShares()) r.SellShares(play);
        r.TakeOver(play);
    }
}

// Hunt for the companies that complete a group while few groups are complete.
void Phase::CompleteGroups() {
    if (P().SitesOwned <= 0) return;
    bool othersOwn = false;
    // The loop stops at the first company owned by another seat.
    for (CompanyId c = kFirstCompany; c <= kLastCompany && !othersOwn; ++c) {
        Seat owner = play.Company(c).Owner;
        othersOwn = owner != kNoSeat && owner != seat;
    }
    if (!othersOwn) return;
    int complete = 0;
    for (GroupId g : AllGroups()) complete += OwnsWholeGroup(play.state, g, seat) ? 1 : 0;
    float d = play.Draw();
    // With no complete group the hunt always runs, with one it needs d over 0.7, with two d over
    // 0.96, and with three or more it never runs.
    if (complete == 0 || (complete == 1 && Above(d, 0.7)) || (complete == 2 && Above(d, 0.96))) {
        ModeScope hunt(play.computer.GroupHunt);
        // Three take-over tries are made under GroupHunt.
        for (int i = 0; i < 3; ++i) r.TakeOver(play);
    }
}

// A buying rule for shares or bonds: the draw must pass `above` and the player's figures the test.
struct BuyRule {
    double above;
    bool (*holds)(const PlayerRecord& p);
};

// Used as the first rule of both the share and the bond table.
bool Wealthy(const PlayerRecord& p) {
    return (Free(p) > Dollars(5'000'000) || p.Cash > Dollars(10'000'000)) && p.Fortune > Dollars(50'000'000) &&
           p.SitesOwned > 5 && p.BuildingCount > 16;
}

bool Holds(float d, const BuyRule& rule, const PlayerRecord& p) { return Above(d, rule.above) && rule.holds(p); }

// When the computer player buys shares: the first rule that holds decides.
constexpr BuyRule kShareRules[] = {
    {0.7, Wealthy},
    {0.8, [](const PlayerRecord& p) { return p.Cash > Dollars(5'000'000) && p.Fortune > Dollars(30'000'000) && p.SitesOwned > 3 && p.BuildingCount > 16; }},
    {0.9, [](const PlayerRecord& p) { return p.Cash > Dollars(2'000'000) && p.Fortune > Dollars(30'000'000) && p.SitesOwned > 2 && p.BuildingCount > 12; }},
    {0.9, [](const PlayerRecord& p) { return p.Cash > Dollars(1'500'000) && p.Fortune > Dollars(20'000'000) && p.SitesOwned > 2 && p.BuildingCount > 8; }},
    {0.9, [](const PlayerRecord& p) { return p.Cash > Dollars(2'000'000) && p.Fortune > Dollars(10'000'000) && p.SitesOwned > 1; }},
    {0.92, [](const PlayerRecord& p) { return p.Cash > Dollars(5'000'000) && p.Fortune > Dollars(20'000'000); }},
    {0.85, [](const PlayerRecord& p) { return p.Cash > Dollars(10'000'000) && p.Fortune > Dollars(20'000'000); }},
};

// When the computer player buys bonds: the first rule that holds decides.
constexpr BuyRule kBondRules[] = {
    {0.6, Wealthy},
    {0.8, [](const PlayerRecord& p) { return p.Cash > Dollars(5'000'000) && p.Fortune > Dollars(20'000'000) && p.SitesOwned > 3 && p.BuildingCount > 16; }},
    {0.84, [](const PlayerRecord& p) { return p.Cash > Dollars(3'000'000) && p.Fortune > Dollars(20'000'000) && p.SitesOwned > 2 && p.BuildingCount > 12; }},
    {0.88, [](const PlayerRecord& p) { return p.Cash > Dollars(2'000'000) && p.Fortune > Dollars(20'000'000) && p.SitesOwned > 2 && p.BuildingCount > 8; }},
    {0.9, [](const PlayerRecord& p) { return p.Cash > Dollars(2'000'000) && p.Fortune > Dollars(15'000'000) && p.SitesOwned > 1; }},
    {0.92, [](const PlayerRecord& p) { return p.Cash > Dollars(4'000'000) && p.Fortune > Dollars(20'000'000); }},
    {0.85, [](const PlayerRecord& p) { return p.Cash > Dollars(5'000'000) && p.Fortune > Dollars(30'000'000); }},
};

// A single draw is tested against every rule in order. The last rule's lower threshold, 0.85, can
// catch a d that failed the 0.9 rules above it.
void Phase::BuyShares() {
    if (marks.soldSomething) return;
    float d = play.Draw();
    for (const BuyRule& rule : kShareRules)
        if (Holds(d, rule, P())) {
            r.BuyShares(play);
            return;
        }
}

void Phase::BuyBonds() {
    if (marks.soldSomething) return;
    float d = play.Draw();
    for (const BuyRule& rule : kBondRules)
        if (Holds(d, rule, P())) {
            r.BuyBonds(play);
            return;
        }
}

// Build by the first rule that holds, then perhaps install infrastructure on a site of an
// incomplete group.
void Phase::Build() {
    if (marks.soldBuildings) return;
    float d = play.Draw();
    PlayerRecord& p = P();
    // Raises money only when cash is under 3M.
    auto topUp = [&] {
        if (p.Cash < Dollars(3'000'000)) r.Finance(play);
    };
    // These figures are read before the chain, so every test sees the same pre-deal values. topUp
    // and the last branch read cash live.
    const Money fortune = p.Fortune, cash = p.Cash, free = Free(p);
    const int sites = p.SitesOwned, buildings = p.BuildingCount;
    if (Above(d, 0.8) && sites > 2 && free > Dollars(2'000'000) && fortune > Dollars(10'000'000)) {
        r.Build(play);
    } else if (Above(d, 0.9) && sites > 2 && cash > Dollars(2'500'000) && fortune > Dollars(10'000'000)) {
        r.Build(play);
    } else if (Above(d, 0.8) && sites > 2 && cash > Dollars(3'000'000) && fortune > Dollars(10'000'000) && buildings < 10) {
        r.Build(play);
    } else if (Above(d, 0.85) && sites > 2 && fortune > Dollars(15'000'000) && buildings < 10) {
        topUp();
        r.Build(play);
    } else if (Above(d, 0.9) && sites > 2 && cash > Dollars(3'000'000) && fortune > Dollars(5'000'000) && buildings < 8) {
        r.Build(play);
    } else if (Above(d, 0.85) && sites > 3 && free > Dollars(2'000'000) && fortune > Dollars(10'000'000) && buildings < 20) {
        topUp();
        r.Build(play);
    } else if (Above(d, 0.9) && sites > 3 && free > Dollars(3'000'000) && fortune > Dollars(15'000'000)) {
        r.Build(play);
        topUp();
    } else if (Above(d, 0.9) && sites > 3 && free > Dollars(1'500'000) && fortune > Dollars(20'000'000) && HasOwnShares()) {
        r.SellShares(play);
        // This reads the cash left after the share sale.
        if (p.Cash < Dollars(5'000'000)) r.Finance(play);
        r.Build(play);
    }

    // The same d is reused, so any d that passed a building rule also passes 0.4. Sites, cash and
    // fortune are read after building.
    if (!(Above(d, 0.4) && p.SitesOwned > 0 && p.Cash > kMillion && p.Fortune > Dollars(10'000'000))) return;
    for (CompanyId c : AllCompanies()) {
        const CompanyRecord& company = play.Company(c);
        // The first owned company of an incomplete group that lacks any element gets one Build
        // call under InfraTarget.
        if (company.Owner != seat || OwnsWholeGroup(play.state, GroupOf(c), seat)) continue;
        bool lacks = !company.Infrastructure[0] || !company.Infrastructure[1] || !company.Infrastructure[2];
        if (!lacks) continue;
        ModeScope infra(play.computer.InfraTarget);
        r.Build(play);
        return;
    }
}

// Late sales and borrowing, whatever was sold before.
void Phase::LateDeals() {
    if (Above(play.Draw(), 0.97) && HasOwnShares()) r.SellShares(play);

    PlayerRecord& p = P();
    float d = play.Draw();
    float rate = LoanRate(play);
    // Room to borrow: loans below 30% of gross.
    bool roomToBorrow = Gross(p) * 0.3 > D(p.Loans);
    // The first two cases need room to borrow and a large fortune. The third applies to players
    // under 50M fortune and needs no room.
    if ((((rate < 4 && Above(d, 0.8)) || (rate < 7 && Above(d, 0.95))) && roomToBorrow && p.Cash < Dollars(4'000'000) &&
         p.Fortune > Dollars(80'000'000)) ||
        (((Above(d, 0.8) && rate < 4) || (Above(d, 0.95) && rate < 6)) && roomToBorrow && p.Cash < Dollars(2'000'000) &&
         p.Fortune > Dollars(40'000'000)) ||
        (((Above(d, 0.8) && rate < 4) || (rate < 6 && Above(d, 0.9))) && p.Cash < Dollars(2'000'000) &&
         p.Fortune < Dollars(50'000'000)))
        r.Finance(play);

    d = play.Draw();
    int sitesOwned = 0;
    // Sites owned by every seat are summed; the step runs only while fewer than 29 are taken.
    for (Seat s : AllSeats()) sitesOwned += play.Player(s).SitesOwned;
    // This also needs cash below 10% of the fortune.
    if (!(Above(d, 0.9) && sitesOwned < 29 && p.Fortune > Dollars(60'000'000) && D(p.Fortune) * 0.1 > D(p.Cash))) return;
    float d2 = play.Draw();
    rate = LoanRate(play);
    // Borrowing is preferred, then selling bonds, then selling shares, all on one draw d2.
    if (((rate < 4 && Above(d2, 0.75)) || (rate < 6 && Above(d2, 0.93))) && Gross(p) * 0.3 > D(p.Loans))
        r.Finance(play);
    else if (Above(d2, 0.8) && p.BondSeries > Quantity())
        r.SellBonds(play);
    else if (Above(d2, 0.9) && HasOwnShares())
        r.SellShares(play);
}

}  // namespace

const ComputerRoutines& StandardComputerRoutines() {
    // Aggregate initialisation assigns these by position, so the order must match the fields of
    // ComputerRoutines.
    static const ComputerRoutines routines{ComputerSellsBonds, ComputerSellsShares, ComputerSellsBuildings,
                                           ComputerRaisesMoney,    ComputerTakesOver,   ComputerBuysShares,
                                           ComputerBuysBonds,  ComputerBuilds};
    return routines;
}

bool ComputerBusinessPhase(Play& play, const ComputerRoutines& routines) {
    // The close runs only when the deals did not stand aside.
    return ComputerDeals(play, routines) && CloseComputerBusiness(play);
}

bool ComputerDeals(Play& play, const ComputerRoutines& routines) {
    GameRecord& g = play.Game();
    // The board is being closed: the driver stands aside so that the exit question can be asked.
    if (g.ExitRequested) return false;
    // The phase is set before any step runs.
    g.Phase = TurnPhase::ComputerDealing;
    // The game keeps its own seeded stream, so a game replays from its seed; the draws are not reseeded.
    Phase phase{play, routines, g.CurrentPlayer, {}};
    // A player with PrisonTurns left makes no deals, but the phase still closes normally.
    if (phase.P().PrisonTurns == 0) {
        phase.SellBonds();
        phase.SellShares();
        phase.SellBuildings();
        phase.RepayLoans();
        phase.TakeOvers();
        phase.CompleteGroups();
        phase.BuyShares();
        phase.BuyBonds();
        phase.Build();
        phase.LateDeals();
    }
    return true;
}

bool CloseComputerBusiness(Play& play) {
    GameRecord& g = play.Game();
    RecomputeFortune(play);
    play.table.Redraw(play, Redraw::Panels);
    // Fortune and panels are updated first, so the exit question sees the finished business.
    if (g.ExitRequested) {
        g.Phase = TurnPhase::ComputerToMove;  // the exit question may be asked; a cancel arms the driver again
        return false;
    }
    return PlayGoesOn(play);
}

void ComputerThrow(Play& play) { PressThrow(play); }

void RunComputerDriver(Play& play) {
    // No throw is made when the phase returned false: exit requested or play over.
    if (ComputerBusinessPhase(play)) ComputerThrow(play);
}

}  // namespace tycorra
