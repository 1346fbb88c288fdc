/*
 * Runs the robbery square: it draws the loot, shows it, and takes it from the cash once OK is
 * pressed, through Pay rather than ChargeExpense.
 */
#include "game/events/robbery.h"

#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/finance/fortune.h"

namespace tycorra {

// The loot is a 10 to 19 percent cut, for example $150,000 of $1,000,000 at 15. Cash of zero or
// less gives 0.
Money DrawLoot(Play& play) { return WholePercentOf(play.Current().Cash, DrawRange(play.rnd, 10, 19)); }

std::string LootSentence(Money loot) {
    // A loot of zero gives the empty-wallet text.
    if (loot > Money()) return "The robber took your\nwallet containing\n" + FormatDollars(loot) + "!!";
    return "The robber took your\nempty wallet?!?...";
}

void TakeLoot(Play& play, Money loot) {
    Pay(play.Current(), loot);
    play.table.Redraw(play, Redraw::Panels);
}

void RobberySquare(Play& play) {
    Money loot = DrawLoot(play);
    EventScreen screen;
    screen.name = screen_names::kRobbery;
    screen.picture = "illustr/robber";
    screen.caption = play.Current().Name + "\nhas been ROBBED!!!";
    screen.lines = {LootSentence(loot)};
    screen.openingSound = Sound::Robbery;
    ShowOkScreen(play, screen, 4000);
    TakeLoot(play, loot);
}

}  // namespace tycorra
