/*
 * Routes log entries, message boxes and sounds through the Play's Table; the options decide
 * whether a switched message is shown and whether a sound plays.
 */
#include "game/core/play.h"

namespace tycorra {

void LogEntry(Play& play, const std::string& text) { play.table.LogAdded(play, play.log.Add(text)); }

void LogFixedColour(Play& play, const std::string& text, Rgb colour) {
    play.table.LogAdded(play, play.log.AddFixed(text, colour));
}

bool ShowMessage(Play& play, const std::string& text, const std::string& title) {
    MessageRequest request;
    request.text = text;
    request.title = title;
    return play.table.ShowMessage(play, request);
}

void LogAndMaybeShow(Play& play, const std::string& text, MessageSwitch sw) {
    LogEntry(play, text);
    // A switched-off message still reaches the log; only the redraw and the message box are
    // skipped.
    if (!play.options.Message(sw)) return;
    play.table.Redraw(play, Redraw::Panels);
    ShowMessage(play, text);
}

void PlaySound(Play& play, Sound sound) {
    if (play.options.Sound) play.table.PlaySound(play, sound);
}

}  // namespace tycorra
