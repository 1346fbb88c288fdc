#pragma once
// The salary negotiation of the salary change square.

#include <string>
#include <vector>

#include "core/play.h"

namespace tycorra {

// The four positions of the chance slider, left to right, in percent.
constexpr int kSalaryChances[] = {20, 40, 60, 80};

// "60% chance to a 40% increase in salary."
std::string SalaryOfferText(int chance);

// The chance a computer player picks.
int ComputerSalaryChance(Play& play);

struct SalaryOutcome {
    bool raised = false;
    std::vector<std::string> lines;  // what the screen shows after the attempt
};

// One attempt: with the given chance the salary rises by 100 - chance percent.
SalaryOutcome NegotiateSalary(Play& play, int chance);

// The salary change square: the screen, the player's choice of chance, one attempt, and the result.
void SalaryChangeSquare(Play& play);

}  // namespace tycorra
