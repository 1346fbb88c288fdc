/*
 * Shared helpers for the computer player's deals: a random index from the game's draw, a numbered
 * company label, and each deal's report.
 */
#include "game/computer/decisions.h"

#include <cmath>

namespace tycorra {

// Scales one draw by count and floors it: a draw of 0.5 with count 4 gives index 2.
int DrawIndex(Play& play, std::size_t count) {
    return static_cast<int>(std::floor(play.Draw() * static_cast<double>(count)));
}

std::string CompanyLabel(const Play& play, CompanyId company) {
    return play.Company(company).Name + " (" + std::to_string(Number(company)) + ")";
}

// Always logs; redraws the panels and shows a box only when option sw is on, using the log text
// after a newline if boxText is empty.
void ReportComputerDeal(Play& play, const std::string& logText, MessageSwitch sw, const std::string& boxText) {
    LogEntry(play, logText);
    if (!play.options.Message(sw)) return;
    play.table.Redraw(play, Redraw::Panels);
    ShowMessage(play, boxText.empty() ? "\n" + logText : boxText);
}

}  // namespace tycorra
