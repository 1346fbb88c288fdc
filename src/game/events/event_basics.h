#pragma once
// What the square events share: the table's average fortune that scales their amounts, the cut of a
// player's cash, and the one-button screens that most squares open.

#include <string>
#include <vector>

#include "game/core/play.h"

namespace tycorra {

// The average fortune of the players still in the game, each fortune divided separately.
double AverageFortune(const State& state);

// 1, 10, 50, 250, 1000 or 4000: x10 above $100,000,000, then x5 above 1,000,000,000 and 10,000,000,000,
// x4 above 100,000,000,000 and 1,000,000,000,000. Scales the chance cards, the court and the vacation.
int WealthFactor(double averageFortune);

// Int(cash / 100 x percent): a whole-dollar share of the cash, exact for any cash; 0 for no cash.
Money WholePercentOf(Money cash, int percent);

// Shows a screen whose only button is OK, answered by a computer player after computerDelayMs; then
// plays the click of the OK button.
void ShowOkScreen(Play& play, EventScreen screen, int computerDelayMs);

// Whether a click on the button counts: it is shown and enabled.
bool CanPress(const EventScreen& screen, int button);

// Enter, Space and Escape press the button: the keys of a screen whose answer is its OK.
std::vector<KeyBinding> ClosingKeys(int button);

// The button a key presses on the screen, or -1 when the key does nothing there.
int KeyTarget(const EventScreen& screen, ScreenKey key);

// The computer player's delay on a screen opened for the current player: the delay for a computer, 0 for a human.
int ComputerDelay(const Play& play, int milliseconds);

}  // namespace tycorra
