/*
 * Runs the salary change square as an event screen with four chance buttons, a Negotiate button
 * and OK. SalaryChangeSquare builds a session and hands it to the table, which reads View,
 * forwards presses to Press and timer ticks to TimerFired, and ends once Closed is true. The
 * chosen chance sets both the odds of success and the rise, which is 100 minus the chance, so
 * safer odds pay less. NegotiateSalary makes the single attempt and, on success, rewrites the
 * current player's salary. A computer player's buttons are disabled, so its session moves only
 * through three timer stages.
 */
#include "game/market/salary.h"

#include <cmath>

#include "game/core/format.h"
#include "game/market/market_math.h"

namespace tycorra {

namespace {

constexpr int kOpeningPosition = 2;  // 60 percent
constexpr int kComputerSetMs = 1500;
constexpr int kComputerNegotiateMs = 1000;
constexpr int kComputerCloseMs = 4000;

}  // namespace

std::string SalaryOfferText(int chance) {
    return std::to_string(chance) + "% chance to a " + std::to_string(100 - chance) + "% increase in salary.";
}

// Thresholds are tested from the highest down, so a draw of 0.5 fails the 0.9 and 0.7 tests,
// passes the 0.4 test and gives 60. Every result is one of kSalaryChances, which TimerFired relies
// on to find a slider position.
int ComputerSalaryChance(Play& play) {
    const float u = play.Draw();
    if (Above(u, 0.9)) return 20;
    if (Above(u, 0.7)) return 40;
    if (Above(u, 0.4)) return 60;
    return 80;
}

SalaryOutcome NegotiateSalary(Play& play, int chance) {
    SalaryOutcome outcome;
    // The attempt succeeds when this rounded value is at most the chance. With a chance of 60, a
    // draw of 0.5 gives 51 and succeeds, while 0.7 gives 71 and fails.
    const std::int64_t x = RoundEven(100.0 * play.Draw() + 1);
    if (x > chance) {
        outcome.lines = {"Your negotiations failed and no higher salary is allowed!"};
        PlaySound(play, Sound::Click);
        return outcome;
    }
    PlayerRecord& p = play.Current();
    // Cents are dropped before the multiplication. With a rise of 40, a salary of 12,345.67
    // becomes 12345 × 140 / 100 = 17,283.
    const int rise = 100 - chance;
    // Int(salary x (rise / 100 + 1)), exactly.
    p.Salary = Dollars(DivideFloor(p.Salary.FloorWhole() * (100 + rise), 100));
    outcome.raised = true;
    outcome.lines = {"You're having the salary raised!", "Increase in salary:", std::to_string(rise) + "%", "New salary:",
                     FormatDollars(p.Salary)};
    // Redraws the panels so that the new salary shows at once.
    play.table.Redraw(play, Redraw::Panels);
    PlaySound(play, Sound::Salary);
    return outcome;
}

// computer_ is fixed here for the whole visit. Disabled buttons make Press ignore a computer
// player's slider and Negotiate buttons. OK stays disabled until the attempt has been made.
SalaryNegotiationSession::SalaryNegotiationSession(Play& play)
    : play_(play), computer_(play.IsComputer(play.Game().CurrentPlayer)) {
    view_.name = screen_names::kSalaryChange;
    view_.picture = "illustr/salary";
    view_.caption = "Salary negotiation!";
    for (int chance : kSalaryChances) view_.buttons.push_back(ScreenButton{std::to_string(chance) + "%", !computer_});
    view_.buttons.push_back(ScreenButton{"Negotiate", !computer_});
    view_.buttons.push_back(ScreenButton{"OK", false});
    view_.computerAnswer = kNegotiate;
    view_.computerDelayMs = computer_ ? kComputerSetMs : 0;
    // Enter and Space negotiate while that is possible, and afterwards close like Escape.
    view_.keys = {{ScreenKey::Enter, {kNegotiate, kOk}}, {ScreenKey::Space, {kNegotiate, kOk}},
                  {ScreenKey::Escape, {kOk}}};
    // SetPosition clears the mark on position_ before moving it, so position_ must already hold a
    // valid index (it defaults to 2).
    SetPosition(kOpeningPosition);
}

// position must be 0 to 3. Press only passes enabled buttons below kNegotiate, and TimerFired only
// passes a matching index.
void SalaryNegotiationSession::SetPosition(int position) {
    view_.buttons[static_cast<std::size_t>(position_)].selected = false;
    position_ = position;
    view_.buttons[static_cast<std::size_t>(position_)].selected = true;
    view_.lines = {SalaryOfferText(Chance())};
}

// Disabling buttons 0 to kNegotiate limits the visit to one attempt, because Press drops disabled
// buttons. OK becomes the only way out, and for a computer player the 4 s close delay is armed.
void SalaryNegotiationSession::Negotiate() {
    negotiated_ = true;
    view_.lines = NegotiateSalary(play_, Chance()).lines;
    for (int b = 0; b <= kNegotiate; ++b) view_.buttons[static_cast<std::size_t>(b)].enabled = false;
    view_.buttons[kOk].enabled = true;
    view_.computerAnswer = kOk;
    view_.computerDelayMs = computer_ ? kComputerCloseMs : 0;
}

void SalaryNegotiationSession::Close() {
    PlaySound(play_, Sound::Click);
    closed_ = true;
}

// Out-of-range and disabled buttons are ignored. Indexes below kNegotiate move the slider,
// kNegotiate negotiates, and the only remaining index, kOk, closes.
void SalaryNegotiationSession::Press(int button) {
    if (button < 0 || button >= static_cast<int>(view_.buttons.size())) return;
    if (!view_.buttons[static_cast<std::size_t>(button)].enabled) return;
    if (button < kNegotiate)
        SetPosition(button);
    else if (button == kNegotiate)
        Negotiate();
    else
        Close();
}

// Each call advances one stage, tracked by the flags: first set the slider and arm the 1 s
// negotiate delay, then negotiate, then close.
void SalaryNegotiationSession::TimerFired() {
    if (!chanceSet_) {
        chanceSet_ = true;
        const int chance = ComputerSalaryChance(play_);
        for (int position = 0; position < 4; ++position)
            if (kSalaryChances[position] == chance) SetPosition(position);
        view_.computerDelayMs = kComputerNegotiateMs;
    } else if (!negotiated_) {
        Negotiate();
    } else {
        Close();
    }
}

void SalaryChangeSquare(Play& play) {
    SalaryNegotiationSession session(play);
    play.table.RunEventSession(play, session);
}

}  // namespace tycorra
