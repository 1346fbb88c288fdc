/*
 * Runs the court square: the constructor draws the offence and, for a computer player, its choice,
 * and every press or timer answer then goes through Act. Act either closes on OK or gives a
 * verdict through AcceptSentence or BribeJudge, after which it hides the two choices and turns on
 * OK. Both verdicts go through Sentence, which sets the prison turns, charges the amount with the
 * purchase re-rating and redraws tokens and panels. Amounts scale with WealthFactor of the average
 * fortune, and the draws from play.rnd come in a fixed order: the offence, then the draws of the
 * verdict.
 */
#include "game/events/court.h"

#include <array>

#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

// For example, $100,000 at a wealth factor of 50 gives $5,000,000.
Money FactorTimes(const Play& play, std::int64_t dollars) {
    return Money::FromWhole(dollars * WealthFactor(AverageFortune(play.state)));
}

// PrisonTurns is overwritten, not added to, so a successful bribe sets it to 0, and ChargeExpense
// runs even when nothing is due.
void Sentence(Play& play, int turns, Money due) {
    const Seat seat = play.Game().CurrentPlayer;
    play.Player(seat).PrisonTurns = static_cast<std::int16_t>(turns);
    ChargeExpense(play, seat, due, kPurchaseRerating);
    play.table.Redraw(play, Redraw::Tokens);
    play.table.Redraw(play, Redraw::Panels);
}

}  // namespace

std::string Offence(int number) {
    static const std::array<const char*, 6> offences = {
        "cheating in Tycorra!",       "tax fraud!",      "cheating with bookkeeping!",
        "disorderly conduct!", "insurance fraud!", "breaking the insider law!",
    };
    // Number 1 picks the first offence; the constructor passes a draw of 1..6.
    return offences[static_cast<std::size_t>(number - 1)];
}

std::string AcceptSentence(Play& play) {
    const std::string& name = play.Current().Name;
    Money fine = FactorTimes(play, 100'000);
    int turns = DrawRange(play.rnd, 2, 5);
    Sentence(play, turns, fine);
    return name + " must pass\n" + std::to_string(turns) + " turns and pay " + FormatDollars(fine) + ".";
}

std::string BribeJudge(Play& play) {
    const std::string name = play.Current().Name;
    // A draw above 0.9 makes the bribe fail.
    if (Above(play.Draw(), 0.9)) {
        int turns = DrawRange(play.rnd, 4, 8);
        // The failed bribe costs nothing, but the payment of nothing still runs with its re-rating.
        Sentence(play, turns, Money());
        return "Now " + name + " is also accused of trying to bribe the judge!\nYou must pass " +
               std::to_string(turns) + " turns.";
    }
    // The bribe is 3 to 5 times the ordinary fine: at a factor of 1, $300,000 to $500,000.
    Money bribe = FactorTimes(play, 100'000) * DrawRange(play.rnd, 3, 5);
    Sentence(play, 0, bribe);
    return name + " managed to bribe the judge and avoids prison!\nBut it cost " + FormatDollars(bribe) + ".";
}

CourtSession::CourtSession(Play& play) : play_(play) {
    const bool computer = play.IsComputer(play.Game().CurrentPlayer);
    view_.name = screen_names::kCourt;
    view_.picture = "illustr/judge";
    view_.caption = "Tycorra City Court";
    view_.openingSound = Sound::Court;
    // The offence is drawn here, before the computer's choice below, so the order of the draws
    // stays the same.
    view_.lines = {play.Current().Name + " is accused of\n" + Offence(DrawRange(play.rnd, 1, 6))};
    // The choice buttons are built with !computer, so for a computer player only the timer answers
    // them.
    view_.buttons = {ScreenButton{"OK", false, false}, ScreenButton{"Accept the sentence", !computer},
                     ScreenButton{"Bribe the judge", !computer}};
    view_.computerAnswer = kAccept;
    // The keys answer only the OK shown after the verdict: the choice itself takes a click.
    view_.keys = ClosingKeys(kOk);
    if (computer) {
        view_.computerDelayMs = 3000;
        // A computer player accepts when its draw is above 0.4, and bribes otherwise.
        view_.computerAnswer = Above(play.Draw(), 0.4) ? kAccept : kBribe;
    }
}

void CourtSession::Press(int button) {
    // Presses are checked with CanPress, but TimerFired calls Act directly with the computer's
    // answer.
    if (CanPress(view_, button)) Act(button);
}

void CourtSession::Act(int button) {
    PlaySound(play_, Sound::Click);
    if (button == kOk) {
        closed_ = true;
        return;
    }
    // The verdict's text replaces the accusation.
    view_.lines = {button == kAccept ? AcceptSentence(play_) : BribeJudge(play_)};
    view_.buttons[kAccept].visible = view_.buttons[kBribe].visible = false;
    // The OK button was built hidden and disabled, so until this point CanPress, and with it the
    // closing keys, ignored it.
    view_.buttons[kOk] = ScreenButton{"OK"};
    view_.computerAnswer = kOk;
    // A human gets 0 here.
    view_.computerDelayMs = ComputerDelay(play_, 4000);
}

void CourtSquare(Play& play) {
    // The session lives on the stack while RunEventSession runs it.
    CourtSession court(play);
    play.table.RunEventSession(play, court);
}

}  // namespace tycorra
