#pragma once
// The exit question: asked when the board is closed (exit mode), or when a new or opened game would
// replace the one in progress (replace mode, answered yes, no or cancel).

#include <string>

#include "game/core/play.h"
#include "game/core/saved_game.h"

namespace tycorra {

enum class QuestionMode { Exit, Replace };

// The question asked; all three stand in the question screen's one heading size.
std::string ExitQuestionFor(const State& state, QuestionMode mode);

// The question's screens. Exit: save, end, cancel. Replace: yes, no, cancel (answer codes 1, 2, 3).
// Escape cancels; N cancels the exit and answers no to the replace question; Enter and Y press the
// answer that keeps the game (save, yes), or in a game played for the Internet hall of fame, which
// cannot be saved, end the exit and keep the game in progress (no) at the replace question, where Y
// still answers yes.
EventScreen ExitQuestionScreen(const State& state);
EventScreen ReplaceQuestionScreen(const State& state);

// Exit mode.
enum class ExitStep {
    Close,       // close the question; Game.ExitConfirmed tells whether the program ends
    KeepOpen,    // show the message and leave the question open
    SaveDialog,  // the game has no file yet: run the save dialog, then ExitAfterSaveDialog
};
struct ExitAnswer {
    ExitStep step = ExitStep::Close;
    std::string message;  // to show in a message box first, if not empty
    bool critical = false;  // an error box rather than a notice
};
ExitAnswer ExitEnd(Play& play);
ExitAnswer ExitSave(Play& play, const SavedGameSettings& settings = {});
// After the save dialog of the exit question: the program ends only when the game was saved.
void ExitAfterSaveDialog(Play& play, bool saved);

// Replace mode: the answer code 1 yes, 2 no, 3 cancel, and what follows from it.
enum class ReplaceStep {
    Stay,             // the game in progress goes on
    Replace,          // go on to the new or opened game without saving
    SaveThenReplace,  // save first (SaveMenuStep says how); when saving fails, stay
};
ReplaceStep ReplaceGameStep(const State& state, int answer);

// The board's File menu: "Save" (the dialog for a game without a file); true when the game was written.
bool SaveFromMenu(Play& play);

// The exit request is served once the turn has settled.
bool ExitMayBeAsked(const GameRecord& game);
// The exit question with its save, until it closes. Returns true when the program is to end; otherwise
// the turn goes on (a computer player whose driver stood aside for the question is armed again).
bool AskExitQuestion(Play& play);
// The question before a new or opened game replaces the one in progress, with its save; true to go on
// to the new game.
bool AskReplaceGame(Play& play);
// Whether the game the player let go for a new or opened one comes back when the new one does not start
// (its screens left, the file not opened): a game played for the Internet hall of fame does not, since
// the player chose to end it.
bool ReplacedGameComesBack(const State& state);

}  // namespace tycorra
