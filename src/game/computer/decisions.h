#pragma once
// The decision routines of a computer player. Each acts for Game.CurrentPlayer, decides by its own
// thresholds and draws what and how much to do, carries it out through the same transactions a human's
// screens use, and writes its own lines to the game log. Each may do nothing when its conditions fail.
// The mode flags of Play::computer tell a routine why it was called.

#include <string>

#include "game/core/play.h"

namespace tycorra {

// Securities.
void ComputerBuysShares(Play& play);
void ComputerSellsShares(Play& play);
void ComputerBuysBonds(Play& play);
void ComputerSellsBonds(Play& play);
// Property.
void ComputerBuilds(Play& play);
void ComputerSellsBuildings(Play& play);
// Loans and companies.
void ComputerRaisesMoney(Play& play);
void ComputerTakesOver(Play& play);

// Sets one mode flag for the life of the scope, and clears it again even when a routine throws.
class ModeScope {
public:
    explicit ModeScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~ModeScope() { flag_ = false; }
    ModeScope(const ModeScope&) = delete;
    ModeScope& operator=(const ModeScope&) = delete;

private:
    bool& flag_;
};

// A whole number 0..count-1 drawn as Int(draw x count).
int DrawIndex(Play& play, std::size_t count);
// "Name (number)" of a company, as the deal texts show it.
std::string CompanyLabel(const Play& play, CompanyId company);

// A computer player's deal: the log line, and when the switch is on the panels are refreshed and the
// message box shows the same words after a leading line feed (or the separate box text when given).
void ReportComputerDeal(Play& play, const std::string& logText, MessageSwitch sw, const std::string& boxText = {});

}  // namespace tycorra
