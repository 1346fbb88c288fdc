/*
 * Drives the question asked when the board is closed or when a new or opened game would replace
 * the one in progress. ExitQuestionScreen and ReplaceQuestionScreen build the screen through
 * QuestionScreen. AskExitQuestion and AskReplaceGame show it on the table and turn the zero-based
 * button index into an ExitAnswer or a ReplaceStep. The program ends only through
 * Game().ExitConfirmed, which is set by ExitEnd, a successful ExitSave, or a save dialog that
 * saved. ExitSave refuses to save a game played for the hall of fame, and both screens point Enter
 * away from saving in such a game.
 */
#include "game/endgame/exit_question.h"

#include <utility>
#include <vector>

#include "game/board/turn_phase.h"
#include "game/core/game_file.h"
#include "game/core/setup.h"

namespace tycorra {

std::string ExitQuestionFor(const State& state, QuestionMode mode) {
    if (mode == QuestionMode::Exit) return "Would you like to exit Tycorra II?";
    if (IsHallOfFameGame(state)) return "Would you like to end the game in progress?";
    return "Would you like to save the game in progress?";
}

ExitAnswer ExitEnd(Play& play) {
    play.Game().ExitConfirmed = true;
    return {};
}

ExitAnswer ExitSave(Play& play, const SavedGameSettings& settings) {
    // A hall-of-fame game cannot be saved, so the message is a notice rather than an error, and
    // the question stays open so the player can still end or cancel.
    if (IsHallOfFameGame(play.state)) return {ExitStep::KeepOpen, kCannotSaveHallOfFame, false};
    // A game without a file needs a name first, so the caller runs the save dialog and hands its
    // result to ExitAfterSaveDialog.
    if (play.Game().FilePath == kUntitled) return {ExitStep::SaveDialog, "", false};
    // A failed write closes the question with an error box but leaves ExitConfirmed unset, so the
    // program keeps running.
    if (auto error = SaveGameFile(play, play.Game().FilePath, settings)) return {ExitStep::Close, *error, true};
    play.Game().ExitConfirmed = true;
    return {};
}

void ExitAfterSaveDialog(Play& play, bool saved) {
    if (saved) play.Game().ExitConfirmed = true;
}

bool SaveFromMenu(Play& play) {
    switch (SaveMenuStep(play)) {
        case SaveStep::Ignore: return false;
        case SaveStep::Refuse: ShowMessage(play, kCannotSaveHallOfFame); return false;
        case SaveStep::Dialog: return play.table.SaveGameAs(play);
        case SaveStep::Write: break;
    }
    if (auto error = SaveGameFile(play, play.Game().FilePath)) {
        ShowMessage(play, *error, "Error");
        return false;
    }
    return true;
}

namespace {

EventScreen QuestionScreen(const State& state, QuestionMode mode, std::vector<ScreenButton> buttons,
                           std::vector<KeyBinding> keys) {
    EventScreen question;
    question.name = screen_names::kExitQuestion;
    question.picture = "illustr/leave";
    question.caption = ExitQuestionFor(state, mode);
    question.buttons = std::move(buttons);
    question.computerAnswer = 2;  // cancel
    question.keys = std::move(keys);
    return question;
}

}  // namespace

EventScreen ExitQuestionScreen(const State& state) {
    // Yes to "exit?" keeps the game by saving it; a game that cannot be saved has nothing to keep.
    const int yes = IsHallOfFameGame(state) ? 1 : 0;
    return QuestionScreen(state, QuestionMode::Exit, {{"Save"}, {"End"}, {"Cancel"}},
                          {{ScreenKey::Escape, {2}}, {ScreenKey::No, {2}}, {ScreenKey::Enter, {yes}},
                           {ScreenKey::Yes, {yes}}});
}

EventScreen ReplaceQuestionScreen(const State& state) {
    // Enter saves the game first; where it cannot be saved, Enter keeps it rather than end it.
    const int enter = IsHallOfFameGame(state) ? 1 : 0;
    return QuestionScreen(state, QuestionMode::Replace, {{"Yes"}, {"No"}, {"Cancel"}},
                          {{ScreenKey::Escape, {2}}, {ScreenKey::No, {1}}, {ScreenKey::Yes, {0}},
                           {ScreenKey::Enter, {enter}}});
}

bool ExitMayBeAsked(const GameRecord& game) { return game.ExitRequested && TurnSettled(game); }

bool AskExitQuestion(Play& play) {
    GameRecord& g = play.Game();
    // The request is cleared before asking, so a cancelled question is not raised again when
    // ExitMayBeAsked next checks it.
    g.ExitRequested = false;
    const EventScreen question = ExitQuestionScreen(play.state);
    for (;;) {
        const int answer = play.table.ShowEventScreen(play, question);
        // Index 0 is Save and 1 is End; Cancel or any key bound to index 2 leaves ExitConfirmed as
        // it was.
        if (answer != 0 && answer != 1) break;
        const ExitAnswer result = answer == 0 ? ExitSave(play) : ExitEnd(play);
        if (!result.message.empty()) ShowMessage(play, result.message, result.critical ? "Error" : "...::: Message :::...");
        // KeepOpen is the only case that repeats the loop: the same screen is shown again after
        // its message.
        if (result.step == ExitStep::KeepOpen) continue;
        if (result.step == ExitStep::SaveDialog) ExitAfterSaveDialog(play, play.table.SaveGameAs(play));
        break;
    }
    if (g.ExitConfirmed) return true;
    if (ComputerMayAct(g)) play.table.ArmComputerDriver(play);
    return false;
}

bool AskReplaceGame(Play& play) {
    if (Busy(play.Game())) return false;
    // With no game in progress there is nothing to keep, so the new game goes ahead without
    // asking.
    if (play.Game().GameType == GameType::None) return true;
    // The answer code: 1 yes, 2 no, 3 cancel.
    const int answer = play.table.ShowEventScreen(play, ReplaceQuestionScreen(play.state)) + 1;
    switch (ReplaceGameStep(play.state, answer)) {
        case ReplaceStep::Stay: return false;
        case ReplaceStep::Replace: return true;
        // The new game goes ahead only when the save writes the game; a refused, cancelled or
        // failed save keeps the current one.
        case ReplaceStep::SaveThenReplace: return SaveFromMenu(play);
    }
    return false;
}

bool ReplacedGameComesBack(const State& state) { return !IsHallOfFameGame(state); }

ReplaceStep ReplaceGameStep(const State& state, int answer) {
    if (answer == 3) return ReplaceStep::Stay;
    // Here no (2) keeps the unsaveable game and yes (1) lets it go unsaved, whereas in a normal
    // game no replaces it.
    if (IsHallOfFameGame(state)) return answer == 1 ? ReplaceStep::Replace : ReplaceStep::Stay;
    return answer == 1 ? ReplaceStep::SaveThenReplace : ReplaceStep::Replace;
}

}  // namespace tycorra
