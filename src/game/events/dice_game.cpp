/*
 * Plays the dice game "21". The session keeps the running total, the number of throws, the dice on
 * their places and, for a computer player, whether it stands and its timer interval. Throw and
 * Stop change this state, and Refresh then rebuilds the buttons and the computer's answer, and
 * also the plan lines through DrawPlan when the table shows screens. A human goes through Press; a
 * computer goes through TimerFired, which decides whether to throw. Stop pays or charges the
 * scaled DiceGameResult and closes the screen.
 */
#include "game/events/dice_game.h"

#include <algorithm>

#include "game/board/dice_cup.h"
#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

// The plan's one line for every total above 21.
constexpr int kAbove21 = 22;

// The cup's steps 1..31; the die is drawn at step 26, which is followed by a pause drawn from the looks.
// A table that shows nothing gets the steps' lengths without their pictures.
std::vector<AnimationFrame> CupAnimation(int totalBefore, RandomSource& looks, bool shown) {
    constexpr int kSteps = 31;
    std::vector<AnimationFrame> frames;
    frames.reserve(kSteps);
    for (int n = 1; n <= kSteps; ++n) {
        int ms;
        // Steps 1..16 take 16 ms, steps 17..25 grow from 44 to 60 ms, step 26 is the drawn pause,
        // steps 27..30 shrink from 33 to 25 ms, and step 31 takes 0.
        if (n <= 16)
            ms = 16;
        else if (n <= 25)
            ms = n * 2 + 10;
        else if (n == 26)
            ms = totalBefore <= 17 ? DrawRange(looks, 300, 599) : DrawRange(looks, 600, 1099);
        else if (n <= 30)
            ms = 100 - static_cast<int>(n * 2.5);
        else
            ms = 0;
        frames.push_back(AnimationFrame{ms, shown ? std::vector<int>{n, CupPicture(n)} : std::vector<int>{}});
    }
    return frames;
}

std::string PlanLabel(int total) { return total == kAbove21 ? "Above 21" : std::to_string(total); }

}  // namespace

// For example, an average of 5,000,000,000 gives 100.
int DiceGameScale(double average) {
    if (average > 100'000'000'000.0) return 2500;
    if (average > 10'000'000'000.0) return 500;
    if (average > 1'000'000'000.0) return 100;
    if (average > 100'000'000.0) return 10;
    return 1;
}

Money DiceGameResult(int total) {
    switch (total) {
        case 17: return Money::FromWhole(100'000);
        case 18: return Money::FromWhole(200'000);
        case 19: return Money::FromWhole(400'000);
        case 20: return Money::FromWhole(800'000);
        case 21: return Money::FromWhole(2'000'000);
        // Totals above 21 cost $400,000; totals below 17, including 0 before any throw, give
        // nothing.
        default: return total > 21 ? Money::FromWhole(-400'000) : Money();
    }
}

DiceGameSession::DiceGameSession(Play& play)
    : play_(play), computer_(play.IsComputer(play.Game().CurrentPlayer)),
      scale_(DiceGameScale(AverageFortune(play.state))) {
    view_.name = screen_names::kDiceGame;
    view_.picture = "illustr/21";
    view_.caption = "Price plan";
    view_.openingSound = Sound::DiceGame;
    Refresh();
}

std::vector<PlanLine> DiceGameSession::PricePlan() const {
    std::vector<PlanLine> plan;
    for (int total = 17; total <= kAbove21; ++total) {
        PlanMark mark = PlanMark::None;
        if (std::min(total_, kAbove21) == total)
            mark = PlanMark::Current;
        else if (total < total_)
            mark = PlanMark::Reached;
        plan.push_back(PlanLine{total, DiceGameResult(total) * scale_, mark});
    }
    return plan;
}

void DiceGameSession::Refresh() {
    // A human throws until 21; a computer's buttons stay disabled but for the stop it decided on.
    view_.buttons = {ScreenButton{"Throw", !computer_ && total_ < 21}, ScreenButton{"Stop", !computer_ || standing_}};
    if (computer_) {
        view_.computerAnswer = standing_ ? kStop : kThrow;
        // interval_ is the delay set by TimerFired: 500 or 800 ms while throwing, 2500 ms once
        // standing.
        view_.computerDelayMs = interval_;
    } else {
        view_.computerAnswer = total_ <= 16 ? kThrow : kStop;
        view_.computerDelayMs = 0;
    }
    // Without a screen, the lines, figures and keys are not rebuilt and keep their earlier
    // contents.
    if (play_.table.ShowsScreens()) DrawPlan();
}

void DiceGameSession::DrawPlan() {
    view_.lines.clear();
    const std::vector<PlanLine> plan = PricePlan();
    for (const PlanLine& line : plan) view_.lines.push_back(PlanLabel(line.total) + "  " + FormatDollars(line.amount));
    // Before the first throw this line stays empty.
    view_.lines.push_back(throws_ > 0 ? "= " + std::to_string(total_) : "");
    // The figures come in this order: the eight dice places, then the six marks of the plan.
    view_.figures.assign(dice_.begin(), dice_.end());
    for (const PlanLine& line : plan) view_.figures.push_back(static_cast<int>(line.mark));
    // Enter and Space throw while a throw is possible; once it is not, Escape and Enter stop.
    if (view_.buttons[kThrow].enabled)
        view_.keys = {{ScreenKey::Enter, {kThrow}}, {ScreenKey::Space, {kThrow}}};
    else
        view_.keys = {{ScreenKey::Enter, {kStop}}, {ScreenKey::Escape, {kStop}}};
}

void DiceGameSession::Press(int button) {
    if (!CanPress(view_, button)) return;
    if (button == kThrow)
        Throw();
    else
        Stop();
}

void DiceGameSession::TimerFired() {
    // A computer that stands stops on the next timer.
    if (standing_) return Stop();
    if (total_ <= 16) {
        // Below 16 the next throw comes after 500 ms, at 16 after 800 ms; Throw's Refresh copies
        // this into computerDelayMs.
        interval_ = total_ <= 15 ? 500 : 800;
        return Throw();
    }
    // Thanks to the short-circuit, only one draw is made, and only at 17 or 18.
    if ((total_ == 17 && Above(play_.Draw(), 0.3)) || (total_ == 18 && Above(play_.Draw(), 0.6))) return Throw();
    standing_ = true;
    interval_ = 2500;
    // The animation is cleared so that the last throw's cup is not played again while the computer
    // stands.
    view_.animation.clear();
    Refresh();
}

void DiceGameSession::Throw() {
    // The sound is chosen with play_.looks, so it takes no draw from play_.rnd.
    PlaySound(play_, Variant(Sound::DiceCup, static_cast<int>(play_.looks.Draw() * kDiceCupSounds)));
    const bool animate = play_.options.DiceAnimation && !play_.Game().ExitRequested;
    // The die comes from play_.rnd before the animation draws its pause from play_.looks.
    int die = DrawRange(play_.rnd, 1, 6);
    view_.animation = animate ? CupAnimation(total_, play_.looks, play_.table.ShowsScreens()) : std::vector<AnimationFrame>{};
    // Throws from the eighth on all write into place 7.
    dice_[static_cast<std::size_t>(std::min(throws_, kDicePlaces - 1))] = die;
    ++throws_;
    total_ += die;
    Refresh();
}

void DiceGameSession::Stop() {
    PlaySound(play_, Sound::Click);
    const Seat seat = play_.Game().CurrentPlayer;
    PlayerRecord& p = play_.Player(seat);
    // For example, a total of 20 at scale 10 pays $8,000,000, and a total of 23 at scale 1 charges
    // $400,000 with the leisure re-rating.
    Money result = DiceGameResult(total_) * scale_;
    if (result > Money())
        Receive(p, result);
    else if (result < Money())
        ChargeExpense(play_, seat, -result, kLeisureRerating);
    play_.table.Redraw(play_, Redraw::Panels);
    closed_ = true;
}

void DiceGameSquare(Play& play) {
    DiceGameSession game(play);
    play.table.RunEventSession(play, game);
}

}  // namespace tycorra
