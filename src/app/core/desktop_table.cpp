#include "core/desktop_table.h"

#include "board/board_window.h"
#include "board/turn.h"
#include "core/message_box.h"
#include "core/play.h"
#include "core/program.h"
#include "events/event_screen.h"
#include "events/session_screen.h"
#include "presentation/time_scale.h"

namespace tycorra::app {

void DesktopTable::LogAdded(const Play&, const LogLine& line) {
    if (BoardWindow* board = program_.Board()) board->AppendLog(line);
}

bool DesktopTable::ShowMessage(const Play&, const MessageRequest& request) {
    if (program_.Closing()) return true;
    return MessageBox::Show(program_, request);
}

int DesktopTable::ShowEventScreen(const Play&, const EventScreen& screen) {
    if (program_.Closing()) return screen.computerAnswer;
    return EventScreenDialog::Show(program_, screen);
}

void DesktopTable::PlaySound(const Play&, int sound) { program_.PlayNow(sound); }

void DesktopTable::Wait(const Play&, int milliseconds) {
    if (!program_.Closing()) WaitLettingEventsRun(milliseconds);
}

void DesktopTable::Redraw(const Play&, tycorra::Redraw what) {
    if (BoardWindow* board = program_.Board()) board->Redraw(what);
}

void DesktopTable::AnimateDice(Play& play) {
    if (BoardWindow* board = program_.Board()) {
        board->AnimateDice(play);
        return;
    }
    play.Game().DiceShown = true;
}

void DesktopTable::WalkToken(Play& play, int intervalMs) {
    if (BoardWindow* board = program_.Board()) {
        board->WalkToken(play, intervalMs);
        return;
    }
    while (!StepToken(play)) {
    }
}

void DesktopTable::RunEventSession(const Play&, EventSession& session) {
    if (program_.Closing()) {
        // The program is ending: the screen answers itself without being shown.
        for (int guard = 0; !session.Closed() && guard < 10000; ++guard) session.Press(session.View().computerAnswer);
        return;
    }
    SessionScreen::Run(program_, session);
}

void DesktopTable::SetBoardEnabled(const Play&, bool enabled) {
    if (BoardWindow* board = program_.Board()) board->SetBoardEnabled(enabled);
}

void DesktopTable::ArmComputerDriver(const Play&) {
    if (BoardWindow* board = program_.Board(); board && !program_.Closing()) board->ArmComputer();
}

}  // namespace tycorra::app
