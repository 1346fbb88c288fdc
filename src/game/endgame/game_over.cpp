#include "game/endgame/game_over.h"

#include <utility>

#include "game/endgame/hall_of_fame.h"
#include "game/endgame/submission.h"
#include "game/endgame/winner.h"

namespace tycorra {

namespace {

void EndOfGame(Play& play, GameEnding ending) {
    play.Game().ContinueAfterWin = false;
    play.Game().Phase = TurnPhase::GameOver;
    play.table.GameEnded(play, ending);
}

bool PlayOn(Play& play) {
    const Titles titles = ChooseContinue(play);
    play.table.ShowTitles(play, titles.caption, titles.label);
    return true;
}

// Player 1's result offered to the Internet hall of fame, in a game played for it.
void OfferSubmission(Play& play) {
    Table& table = play.table;
    if (!OffersSubmission(play.state) || !table.Submission()) return;
    const auto post = [&](const std::string& host, const std::string& path, const std::string& body) {
        return table.PostForm(play, host, path, body);
    };
    RunSubmission(play, *table.Submission(), post);
}

void EnterTheWinner(Play& play, const WinnerScreen& winner) {
    play.Game().ContinueAfterWin = false;
    play.table.ShowTitles(play, kPlainCaption, "");
    KeyValueStore* store = play.table.HallOfFameStore();
    if (!store) return;
    const HallOfFameEntry entry = ChooseEnd(play, winner, *store);
    if (entry.place == 0) return;
    ShowMessage(play, entry.message);
    play.table.ShowHallOfFame(play);
}

}  // namespace

bool RunGameOver(Play& play, GameEnding ending) {
    GameRecord& g = play.Game();
    g.ContinueAfterWin = false;
    const TurnPhase phase = g.Phase;
    // Nothing moves while the screens of the end are open.
    g.Phase = TurnPhase::GameOver;
    if (ending == GameEnding::OnlyComputersLeft) {
        play.table.ShowFortuneReport(play);
        EndOfGame(play, ending);
        return false;
    }
    const WinnerScreen winner = DetermineWinner(play.state);
    // The submission runs while the winner screen is first shown, once.
    bool offered = false;
    const auto whileShown = [&] {
        if (!std::exchange(offered, true)) OfferSubmission(play);
    };
    WinnerChoice choice = play.table.ShowWinnerScreen(play, winner, whileShown);
    // A save dialog left without a save returns to the winner screen: the game is neither ended unsaved
    // nor robbed of its continue button by a dialog the player cancelled.
    while (choice == WinnerChoice::Save && winner.saveButton && !play.table.SaveGameAs(play))
        choice = play.table.ShowWinnerScreen(play, winner, whileShown);
    if (choice == WinnerChoice::Continue && winner.continueButton) {
        g.Phase = phase;
        return PlayOn(play);
    }
    EnterTheWinner(play, winner);
    EndOfGame(play, ending);
    return false;
}

}  // namespace tycorra
