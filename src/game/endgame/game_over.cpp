#include "game/endgame/game_over.h"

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
    const WinnerChoice choice = play.table.ShowWinnerScreen(play, winner);
    if (choice == WinnerChoice::Continue && winner.continueButton) {
        g.Phase = phase;
        return PlayOn(play);
    }
    if (choice == WinnerChoice::Save && winner.saveButton) play.table.SaveGameAs(play);
    EnterTheWinner(play, winner);
    Table& table = play.table;
    if (OffersSubmission(play.state) && table.Submission()) {
        RunSubmission(play, *table.Submission(), [&](const std::string& host, const std::string& path, const std::string& body) {
            return table.PostForm(play, host, path, body);
        });
    }
    EndOfGame(play, ending);
    return false;
}

}  // namespace tycorra
