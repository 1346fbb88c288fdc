#include "endgame/exit_question.h"

#include "core/game_file.h"
#include "core/setup.h"

namespace tycorra {

ExitQuestion ExitQuestionFor(const State& state, QuestionMode mode) {
    if (mode == QuestionMode::Exit) return {"Would you like to exit Tycorra II?", 0};
    if (IsHallOfFameGame(state)) return {"Would you like to end the game in progress?", 12};
    return {"Would you like to save the game in progress?", 0};
}

ExitAnswer ExitEnd(Play& play) {
    play.Game().ExitConfirmed = true;
    return {};
}

ExitAnswer ExitSave(Play& play, const SavedGameSettings& settings) {
    if (IsHallOfFameGame(play.state)) return {ExitStep::KeepOpen, kCannotSaveHallOfFame, false};
    if (play.Game().FilePath == kUntitled) return {ExitStep::SaveDialog, "", false};
    if (auto error = SaveGameFile(play, play.Game().FilePath, settings)) return {ExitStep::Close, *error, true};
    play.Game().ExitConfirmed = true;
    return {};
}

void ExitAfterSaveDialog(Play& play, bool saved) {
    if (saved) play.Game().ExitConfirmed = true;
}

ReplaceStep ReplaceGameStep(const State& state, int answer) {
    if (answer == 3) return ReplaceStep::Stay;
    if (IsHallOfFameGame(state)) return answer == 1 ? ReplaceStep::Replace : ReplaceStep::Stay;
    return answer == 1 ? ReplaceStep::SaveThenReplace : ReplaceStep::Replace;
}

}  // namespace tycorra
