#include "market/salary.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "market/market_math.h"

namespace tycorra {

namespace {

constexpr int kRaisedSound = 122;
constexpr int kClickSound = 106;
constexpr int kOpeningChance = 60;
// A computer player sets the slider after 1.5 s and negotiates 1 s later; the screen closes 4 s after that.
constexpr int kComputerNegotiateMs = 2500;
constexpr int kComputerCloseMs = 4000;

EventScreen BaseScreen(const Play& play) {
    EventScreen screen;
    screen.form = "frmL\xC3\xB6n\xC3\xA4ndring";
    screen.picture = "illustr/salary";
    screen.caption = "Salary negotiation!";
    screen.computerAnswer = 0;
    screen.computerDelayMs = play.IsComputer(play.Game().CurrentPlayer) ? kComputerNegotiateMs : 0;
    return screen;
}

int PositionOf(int chance) {
    for (int i = 0; i < 4; ++i)
        if (kSalaryChances[i] == chance) return i;
    return 2;
}

}  // namespace

std::string SalaryOfferText(int chance) {
    return std::to_string(chance) + "% chance to a " + std::to_string(100 - chance) + "% increase in salary.";
}

int ComputerSalaryChance(Play& play) {
    float u = play.Draw();
    if (Above(u, 0.9)) return 20;
    if (Above(u, 0.7)) return 40;
    if (Above(u, 0.4)) return 60;
    return 80;
}

SalaryOutcome NegotiateSalary(Play& play, int chance) {
    SalaryOutcome outcome;
    const std::int64_t x = RoundEven(100.0 * play.Draw() + 1);
    if (x > chance) {
        outcome.lines = {"Your negotiations failed and no higher salary is allowed!"};
        PlaySound(play, kClickSound);
        return outcome;
    }
    PlayerRecord& p = play.Current();
    const int rise = 100 - chance;
    // Int(salary x (rise / 100 + 1)), exactly.
    p.Salary = Dollars(DivideFloor(p.Salary.FloorWhole() * (100 + rise), 100));
    outcome.raised = true;
    outcome.lines = {"You're having the salary raised!", "Increase in salary:", std::to_string(rise) + "%", "New salary:",
                     FormatDollars(p.Salary)};
    play.table.Redraw(play, Redraw::Panels);
    PlaySound(play, kRaisedSound);
    return outcome;
}

void SalaryChangeSquare(Play& play) {
    const bool computer = play.IsComputer(play.Game().CurrentPlayer);
    EventScreen offer = BaseScreen(play);
    ScreenInput slider;
    slider.label = "Chance";
    for (int chance : kSalaryChances) {
        slider.choices.push_back(std::to_string(chance) + "%");
        slider.choiceLines.push_back(SalaryOfferText(chance));
    }
    slider.chosen = PositionOf(computer ? ComputerSalaryChance(play) : kOpeningChance);
    offer.sliders.push_back(slider);
    offer.lines = {SalaryOfferText(kSalaryChances[slider.chosen])};
    offer.buttons = {{"Negotiate", !computer}, {"OK", false}};
    play.table.ShowInputScreen(play, offer);

    const int position = std::clamp(offer.sliders[0].chosen, 0, 3);
    SalaryOutcome outcome = NegotiateSalary(play, kSalaryChances[position]);

    EventScreen result = BaseScreen(play);
    result.lines = outcome.lines;
    result.buttons = {{"Negotiate", false}, {"OK", true}};
    result.computerAnswer = 1;
    result.computerDelayMs = computer ? kComputerCloseMs : 0;
    play.table.ShowEventScreen(play, result);
    PlaySound(play, kClickSound);
}

}  // namespace tycorra
