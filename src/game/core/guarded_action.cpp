/*
 * Copies and restores the parts of a game an action may change, and builds the text shown after
 * RunGuarded undoes an action.
 */
#include "game/core/guarded_action.h"

namespace tycorra {

PlaySnapshot::PlaySnapshot(const Play& play)
    : state(play.state),
      log(play.log),
      ui(play.ui),
      rateMemory(play.rateMemory),
      bankPass(play.bankPass),
      armed(play.armed),
      computer(play.computer),
      marketTally(play.marketTally) {}

// Assigns back each of the eight fields the constructor copied, in the same order.
void PlaySnapshot::RestoreTo(Play& play) const {
    play.state = state;
    play.log = log;
    play.ui = ui;
    play.rateMemory = rateMemory;
    play.bankPass = bankPass;
    play.armed = armed;
    play.computer = computer;
    play.marketTally = marketTally;
}

std::string UndoneActionText(const std::exception* cause) {
    // A null cause, or any exception other than MoneyOverflow, gets the general wording.
    const std::string what = dynamic_cast<const MoneyOverflow*>(cause)
                                 ? "an amount grew larger than the game can count"
                                 : "an unexpected error occurred";
    return "The last move could not be completed: " + what +
           ".\n\nIt has been undone, and the game is as it was before it. You can play on or save the game.";
}

}  // namespace tycorra
