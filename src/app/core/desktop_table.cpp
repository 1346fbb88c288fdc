#include "core/desktop_table.h"

#include "board/board_window.h"
#include "board/turn.h"
#include "core/message_box.h"
#include "core/play.h"
#include "endgame/winner.h"
#include "presentation/settings_store.h"
#include "core/program.h"
#include "events/event_screen.h"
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

void DesktopTable::RunEventSession(const Play&, EventSession& session) {
    // At the end of the program the rules still get their answers, at once.
    for (int step = 0; program_.Closing() && !session.Closed() && step < 10'000; ++step) {
        if (session.View().computerDelayMs > 0)
            session.TimerFired();
        else
            session.Press(session.View().computerAnswer);
    }
    if (!program_.Closing()) EventScreenDialog::Run(program_, session);
}

void DesktopTable::GameOver(Play& play, GameEnding ending) {
    const WinnerScreen winner = DetermineWinner(play.state);
    bool playOn = false;
    if (ending != GameEnding::OnlyComputersLeft && !program_.Closing()) {
        EventScreen screen;
        screen.form = "frmEnharvunnit";
        screen.picture = "illustr/winner";
        screen.caption = winner.headline;
        screen.lines = {winner.sentence, "", winner.fortuneLine};
        screen.openingSound = 105;
        // Saving from the winner screen comes with the board's save dialog; continue and end are here.
        if (winner.continueButton) screen.buttons.push_back({"Continue"});
        screen.buttons.push_back({"End game"});
        const int pressed = EventScreenDialog::Show(program_, screen);
        playOn = winner.continueButton && pressed == 0;
    }
    if (playOn) {
        const Titles titles = ChooseContinue(play);
        if (BoardWindow* board = program_.Board()) board->SetTitles(titles.caption, titles.label);
        return;
    }
    SettingsStore store(program_.Settings(), "Hall of Fame");
    const HallOfFameEntry entry = ChooseEnd(play, winner, store);
    if (entry.place > 0 && !program_.Closing()) {
        program_.ShowMessage(QString::fromStdString(entry.message));
        program_.ShowHallOfFame();
    }
    program_.EndGameAfterThrow();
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

void DesktopTable::SetBoardEnabled(const Play&, bool enabled) {
    if (BoardWindow* board = program_.Board()) board->SetBoardEnabled(enabled);
}

void DesktopTable::ArmComputerDriver(const Play&) {
    if (BoardWindow* board = program_.Board(); board && !program_.Closing()) board->ArmComputer();
}

void DesktopTable::CloseBusinessScreens(const Play&) {
    if (BoardWindow* board = program_.Board()) board->CloseBusinessScreens();
}

void DesktopTable::TradeOnInsiderInformation(const Play&) {
    if (BoardWindow* board = program_.Board(); board && !program_.Closing()) board->TradeOnInsiderInformation();
}

}  // namespace tycorra::app
