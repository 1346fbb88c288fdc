/*
 * Answers the game's Table calls on the desktop: each call either forwards to the board window
 * through program_.Board(), doing nothing when there is none, or opens a modal screen. Many check
 * program_.Closing() first; in that state screens return an answer chosen without showing anything
 * (the computer's answer, End, true or false) and waits return at once. The dice, the token walk
 * and the form post run while the Qt event loop keeps turning, through WaitUntilFinished and
 * WaitLettingEventsRun, so the board keeps painting.
 */
#include "app/core/desktop_table.h"

#include <QLibrary>
#include <chrono>
#include <future>

#include "app/core/screen_placement.h"
#include "app/core/sending_notice.h"
#include "app/core/winner_dialog.h"
#include "app/submission/form_post.h"

#include "app/board/animated_dice_cup.h"
#include "app/board/board_controller.h"
#include "app/board/board_window.h"
#include "app/board/business_screens.h"
#include "app/board/log_pane.h"
#include "app/board/token_walk.h"
#include "game/board/dice_cup.h"
#include "game/board/turn.h"
#include "app/core/message_box.h"
#include "game/core/play.h"
#include "game/endgame/winner.h"
#include "app/presentation/settings_store.h"
#include "app/core/program.h"
#include "app/events/event_screen.h"
#include "app/presentation/time_scale.h"

namespace tycorra::app {

// Without a board the line is not shown anywhere.
void DesktopTable::LogAdded(const Play&, const LogLine& line) {
    if (BoardWindow* board = program_.Board()) board->Log()->Append(line);
}

bool DesktopTable::ShowMessage(const Play&, const MessageRequest& request) {
    // Answers true without showing anything.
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

WinnerChoice DesktopTable::ShowWinnerScreen(const Play&, const WinnerScreen& winner,
                                           const std::function<void()>& whileShown) {
    if (program_.Closing()) return WinnerChoice::End;
    WinnerDialog dialog(program_, winner, whileShown, program_.Board());
    PlaceScreen(program_, dialog, ScreenRole::Winner);
    // While the winner screen is open, message boxes are centred on the screen.
    program_.SetupScreenOpened();
    dialog.exec();
    program_.SetupScreenClosed();
    return dialog.Choice();
}

void DesktopTable::ShowFortuneReport(const Play&) {
    if (!program_.Closing()) program_.ShowFortuneReport();
}

void DesktopTable::ShowHallOfFame(const Play&) {
    if (!program_.Closing()) program_.ShowHallOfFame();
}

KeyValueStore* DesktopTable::HallOfFameStore() {
    // Made on the first call in the "Hall of Fame" group of the program's settings and kept; later
    // calls return the same store.
    if (!hallOfFame_) hallOfFame_ = std::make_unique<SettingsStore>(program_.Settings(), "Hall of Fame");
    return hallOfFame_.get();
}

bool DesktopTable::SaveGameAs(Play&) {
    BoardWindow* board = program_.Board();
    // With no board, or while closing, this returns false without asking the controller.
    return board && !program_.Closing() && board->Controller().SaveAs();
}

void DesktopTable::ShowTitles(const Play&, const std::string& caption, const std::string& label) {
    if (BoardWindow* board = program_.Board()) board->SetTitles(caption, label);
}

const SubmissionSettings* DesktopTable::Submission() const {
    // Refetched on each call into the mutable member, so the pointer stays the same but what it
    // points to follows the program's current settings.
    submission_ = program_.Submission();
    return &submission_;
}

bool DesktopTable::PostForm(const Play&, const std::string& host, const std::string& path, const std::string& body) {
    if (program_.Closing()) return false;
    using Post = bool (*)(const FormPost*);
    // Without the module nothing can be sent: the submission fails as with an unreachable server.
    const auto post = reinterpret_cast<Post>(QLibrary(program_.ModuleFolder() + "/tycorra_post").resolve("TycorraPostForm"));
    if (!post) return false;
    const long timeoutMs = program_.SubmissionTimeoutMs();
    // The lambda holds copies of host, path, body, scheme and port, so the c_str pointers in
    // FormPost stay valid on the worker thread for the whole post. Scheme and port come from the
    // settings last fetched by Submission().
    auto reply = std::async(std::launch::async, [=, scheme = submission_.scheme, port = submission_.port] {
        const FormPost form{scheme.c_str(), host.c_str(), path.c_str(), body.c_str(), port, timeoutMs};
        return post(&form);
    });
    // The notice stays up while the server is asked; the window thread keeps drawing meanwhile.
    SendingNotice notice(program_, timeoutMs);
    while (reply.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) WaitLettingEventsRun(20);
    return reply.get();
}

void DesktopTable::GameEnded(Play&, GameEnding) { program_.EndGameAfterThrow(); }

void DesktopTable::PlaySound(const Play&, Sound sound) { program_.PlayNow(sound); }

void DesktopTable::Wait(const Play&, int milliseconds) {
    if (!program_.Closing()) WaitLettingEventsRun(milliseconds);
}

void DesktopTable::Redraw(const Play&, tycorra::Redraw what) {
    if (BoardWindow* board = program_.Board()) board->Redraw(what);
}

void DesktopTable::AnimateDice(Play& play) {
    GameRecord& g = play.Game();
    if (BoardWindow* board = program_.Board()) {
        // The dice animate only with the option on, no exit asked, the program not closing and the
        // board visible; otherwise Throw is told not to animate. The lambda lets a later exit or
        // close stop an animation under way.
        const bool animate = play.options.DiceAnimation && !g.ExitRequested && !program_.Closing() && board->isVisible();
        AnimatedDiceCup& cup = board->DiceCup();
        cup.Throw(MakeDiceCupAnimation(play.looks), g.Die1, g.Die2, animate,
                  [this, &g] { return g.ExitRequested || program_.Closing(); });
        WaitUntilFinished(cup);
    }
    // Set with or without a board, so the game goes on as if the dice had been seen.
    g.DiceShown = true;
}

void DesktopTable::WalkToken(Play& play, int intervalMs) {
    BoardWindow* board = program_.Board();
    if (!board) {
        // Without a board the token steps until StepToken reports the walk done, with no waits
        // between steps.
        while (!StepToken(play)) {
        }
        return;
    }
    // An exit asked for during the walk finishes it in one go.
    TokenWalk& walk = board->Walk();
    walk.Walk(intervalMs, [&play] { return StepToken(play); },
              [this, &play] { return play.Game().ExitRequested || program_.Closing(); },
              !program_.Closing() && board->isVisible());
    WaitUntilFinished(walk);
}

void DesktopTable::SetBoardEnabled(const Play&, bool enabled) {
    if (BoardWindow* board = program_.Board()) board->SetBoardEnabled(enabled);
}

void DesktopTable::ArmComputerDriver(const Play&) {
    // Not armed while the program is closing.
    if (BoardWindow* board = program_.Board(); board && !program_.Closing()) board->Controller().ArmComputer();
}

void DesktopTable::CloseBusinessScreens(const Play&) {
    if (BoardWindow* board = program_.Board()) board->Screens().CloseAll();
}

void DesktopTable::TradeOnInsiderInformation(const Play&) {
    // Not started while the program is closing.
    if (BoardWindow* board = program_.Board(); board && !program_.Closing()) board->Screens().TradeOnInsiderInformation();
}

}  // namespace tycorra::app
