/*
 * Runs the mayor square: it shows the election screen, and once OK is pressed it makes the current
 * player the mayor and redraws the panels.
 */
#include "game/events/mayor.h"

#include "game/events/event_basics.h"

namespace tycorra {

std::string ElectionSentence(const Play& play) {
    const GameRecord& g = play.Game();
    const std::string& name = play.Player(g.CurrentPlayer).Name;
    // This is read before TakeMayorsOffice runs, so a player who already holds the office is
    // re-elected.
    if (g.Mayor == g.CurrentPlayer) return name + " has been re-elected to become the Mayor of Tycorra City!";
    return name + " has chosen to become the Mayor of Tycorra City!";
}

void TakeMayorsOffice(Play& play) {
    play.Game().Mayor = play.Game().CurrentPlayer;
    play.table.Redraw(play, Redraw::Panels);  // the hat moves to the new mayor's panel
}

void MayorSquare(Play& play) {
    EventScreen screen;
    screen.name = screen_names::kMayor;
    screen.picture = "illustr/mayor";
    screen.caption = ElectionSentence(play);
    screen.lines = {"The mayor receives an additional 30% in salary!"};
    screen.openingSound = Sound::Cheering;
    ShowOkScreen(play, screen, 4000);
    // The office changes hands only after the screen has closed.
    TakeMayorsOffice(play);
}

}  // namespace tycorra
