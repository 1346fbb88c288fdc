/*
 * Turns the board window's input into game actions or screens: button releases, key presses,
 * clicks on board spots and menu actions, plus whatever the turn timer reports as due. The turn
 * timer and the window's four animations are held and resumed together through one counter, so
 * that nested holds resume only when the outermost hold ends. Each move runs guarded. If it is
 * undone, the log and the board are redrawn from the game and the turn is handed over again.
 * StartGame and ShowJoinedGame both stop everything and redraw, but only StartGame starts the turn
 * timer.
 */
#include "app/board/board_controller.h"

#include <QFileDialog>
#include <QKeyEvent>

#include "app/board/animated_dice_cup.h"
#include "app/board/board_window.h"
#include "app/board/business_screens.h"
#include "app/board/log_pane.h"
#include "app/board/menu_overlay.h"
#include "app/board/site_marker.h"
#include "app/board/stock_ticker.h"
#include "app/board/token_walk.h"
#include "app/core/message_box.h"
#include "app/core/program.h"
#include "app/network/joined_game.h"
#include "app/presentation/startup.h"
#include "game/board/game_clock.h"
#include "game/board/turn.h"
#include "game/board/turn_phase.h"
#include "game/computer/driver.h"
#include "game/core/game_file.h"
#include "game/core/guarded_action.h"
#include "game/core/setup.h"
#include "game/endgame/exit_question.h"
#include "game/events/car_race.h"

namespace tycorra::app {

namespace {

constexpr char kFileAtTheHost[] = "A network game is kept at its host:\nit cannot be saved or replaced here.";
constexpr char kLeaveJoinedGame[] =
    "Leave the network game?\n\nThe computer plays your seat at the host's table\nuntil you join again with your seat's code.";
constexpr char kLeaveJoinedGameTitle[] = "...::: Network game :::...";

// The current player's throw may be made now, and from this board: a player over the network throws from
// their own.
bool MayThrowHere(const Play& play) { return ThrowKeyAllowed(play) && play.table.PlaysHere(play, play.Game().CurrentPlayer); }

}  // namespace

BoardController::BoardController(Program& program, BoardWindow& window)
    : program_(program), window_(window), turn_(program.GamePlay()) {
    // Every due the turn timer signals is served here. The connection's context is turn_ itself,
    // so the connection ends with the timer.
    QObject::connect(&turn_, &TurnTimer::Fell, &turn_, [this](const Due& due) { Serve(due); });
}

// --- Start of play ---------------------------------------------------------------------------------------

void BoardController::StartGame() {
    Play& play = program_.GamePlay();
    // The timers stop before the redraw, so no animation or due acts on the old game's scene. The
    // turn timer is started before StartPlay and rescheduled after it, so that what falls due
    // follows the state StartPlay leaves.
    StopTimers();
    DrawNewGame();
    turn_.Start();
    StartPlay(play);
    turn_.Reschedule();
    window_.UpdateCursor();
    window_.Ticker().Start();
}

void BoardController::ShowJoinedGame() {
    // The host runs a joined game's turns, so unlike StartGame no turn timer is started here. The
    // board only redraws and runs the ticker.
    StopTimers();
    DrawNewGame();
    window_.UpdateCursor();
    window_.Ticker().Start();
}

void BoardController::DrawNewGame() {
    Play& play = program_.GamePlay();
    const GameRecord& g = play.Game();
    // An untitled game's titles use its game name. A game with a file uses the title taken from
    // the file path.
    if (g.FilePath == kUntitled)
        window_.SetTitles("Tycorra II - " + GameName(g), GameName(g));
    else
        window_.SetTitles(BoardCaption(SavedGameTitle(g.FilePath)), GameNameLabel(g, SavedGameTitle(g.FilePath)));
    BoardScene& scene = window_.Scene();
    scene.Reset();
    LogPane* log = window_.Log();
    log->Clear();
    // The kept log lines are shown again only for a game whose path is not untitled and is longer
    // than five characters. Any other game starts with an empty log pane.
    if (g.FilePath != kUntitled && g.FilePath.size() > 5)
        for (const LogLine& line : play.log.Lines()) log->Append(line);
    LayoutPanels(play.state);
    scene.Refresh();
    window_.Ticker().Reset();
    window_.update();
}

void BoardController::Refresh() {
    LayoutPanels(program_.GamePlay().state);
    window_.Scene().Refresh();
    window_.update();
}

// --- The player's input ----------------------------------------------------------------------------------

void BoardController::ButtonReleased(int button, bool armed) {
    Play& play = program_.GamePlay();
    // Every release records the button's armed flag, but only an armed release acts.
    play.armed[static_cast<std::size_t>(button)] = armed;
    if (!armed) return;
    if (button == static_cast<int>(tycorra::Button::Throw)) {
        // The throw plays with no click sound and no business refusal, and slot 0 of armed is
        // cleared afterwards.
        Throw(ThrowAction);
        play.armed[0] = false;
        return;
    }
    program_.Sound(Sound::Click);
    // A refused business button shows the refusal message and opens no screen.
    if (auto refusal = BusinessRefusal(play, button)) {
        ShowMessage(play, *refusal);
        return;
    }
    window_.Screens().Open(static_cast<tycorra::Button>(button));
}

bool BoardController::KeyPressed(const QKeyEvent& event) {
    Play& play = program_.GamePlay();
    // Escape closes an open menu, and does nothing more.
    if (event.key() == Qt::Key_Escape && window_.Menus()->OpenMenu() >= 0) {
        window_.Menus()->CloseMenus();
        return true;
    }
    BoardKeyAction action = BoardKeyAction::None;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: action = keys_.Enter(play); break;
        case Qt::Key_Escape: action = keys_.Escape(play); break;
        case Qt::Key_F4:
            if (event.modifiers() & Qt::AltModifier) action = BoardKeyAction::ExitRequest;
            break;
        default: {
            const QString text = event.text();
            // Only a single ASCII letter or a space reaches keys_.Typed. Any other key leaves the
            // action at None.
            if (text.size() == 1 && text[0].unicode() < 128 && (text[0].isLetter() || text[0] == ' '))
                action = keys_.Typed(play, static_cast<char>(text[0].unicode()));
        }
    }
    // In a joined game the host plays the throw; the pause and the hidden keys are its own.
    if (program_.Joined() && action != BoardKeyAction::Throw && action != BoardKeyAction::ExitRequest) return action != BoardKeyAction::None;
    // In a joined game, the pause and the hidden keys still return true, so the key is swallowed
    // although nothing happens.
    switch (action) {
        case BoardKeyAction::Throw: Throw(PressThrow); break;
        case BoardKeyAction::Pause: Pause(); break;
        case BoardKeyAction::ExitRequest: RequestExit(); break;
        case BoardKeyAction::HiddenCarRace: CarRaceSquare(play); break;
        case BoardKeyAction::HiddenCash:
        case BoardKeyAction::HiddenLessTime:
        case BoardKeyAction::HiddenMoreTime: ApplyHiddenSequence(play, action); break;
        // Returning false tells the caller the key was not handled here.
        case BoardKeyAction::None: return false;
    }
    return true;
}

void BoardController::Pressed(const BoardSpot& spot) {
    Play& play = program_.GamePlay();
    switch (spot.kind) {
        case BoardSpot::Minimise:
            // The window cannot be minimised while the game is busy.
            if (!Busy(play.Game())) window_.showMinimized();
            break;
        case BoardSpot::Close: RequestExit(); break;
        case BoardSpot::Menu: OpenMenu(spot.index); break;
        case BoardSpot::InfoButton: {
            program_.Sound(Sound::Click);
            // One panel unfolds at a time, so that the others keep room enough to be read.
            auto& unfolded = window_.Scene().View().unfolded;
            // Clicking the unfolded panel folds every panel. Clicking another panel unfolds only
            // that one. For example, with panel 2 open, a click on 2 leaves none open, and a click
            // on 3 leaves only 3 open.
            const bool wasUnfolded = unfolded[static_cast<std::size_t>(spot.index)];
            unfolded = {};
            unfolded[static_cast<std::size_t>(spot.index)] = !wasUnfolded;
            window_.Scene().Invalidate();
            window_.update();
            break;
        }
        case BoardSpot::FortuneChart:
            // Both charts open their screens only when ChartsMayOpen allows it.
            if (ChartsMayOpen(play.Game())) window_.Screens().OpenFortuneReport();
            break;
        case BoardSpot::IndexChart:
            if (!ChartsMayOpen(play.Game())) break;
            // The share analysis takes the chosen company, a number 1..28.
            if (!IsCompany(play.ui.ChosenCompany)) play.ui.ChosenCompany = kFirstCompany;
            window_.Screens().OpenAnalysis(play.ui.ChosenCompany);
            break;
        case BoardSpot::Site: window_.Screens().ChooseSite(ToCompany(spot.index)); break;
        case BoardSpot::Group: window_.Screens().ChooseGroup(ToGroup(spot.index)); break;
        case BoardSpot::WindowIcon:
        case BoardSpot::None: break;
    }
}

void BoardController::OpenMenu(int menu) {
    const Play& play = program_.GamePlay();
    // Menus stay shut while the game is busy.
    if (Busy(play.Game())) return;
    MenuContext context;
    context.soundDevice = program_.SoundDevice();
    // A game has a file only when its path is neither the untitled marker nor empty.
    context.gameHasFile = play.Game().FilePath != kUntitled && !play.Game().FilePath.empty();
    context.gameRunning = play.Game().GameType != GameType::None;
    context.fullscreenOffered = FullscreenOffered(play.ui, play.options);
    window_.Menus()->Open(menu, BoardMenus(play.options, context));
    // Only the menu bar's region is repainted.
    window_.update(window_.Scene().Geometry().menuBar);
}

void BoardController::MenuAction(const QString& action) {
    Play& play = program_.GamePlay();
    const std::string name = action.toStdString();
    // Option toggles are handled first and end the action there. The token cursor setting takes
    // effect at once, while the screen mode only asks for a restart.
    if (ToggleMenuOption(play.options, name)) {
        program_.Sound(Sound::Click);
        if (name == "prefs.tokencursor") window_.UpdateCursor();
        if (name == "prefs.fullscreen")
            program_.ShowMessage("Please restart Tycorra II now to\nswitch the screen mode.", "...::: Restart the Game :::...");
        return;
    }
    // In a joined game, every file action except exit and the hall of fame is refused, while help
    // actions still run.
    if (program_.Joined() && action.startsWith("file.") && action != "file.exit" && action != "file.halloffame") {
        ShowMessage(play, kFileAtTheHost);
        return;
    }
    if (action == "file.new") {
        // A new game and an opened game both replace the current one only after MayReplaceGame
        // agrees.
        if (MayReplaceGame()) program_.NewGameFromBoard();
    } else if (action == "file.open") {
        if (MayReplaceGame()) program_.OpenGameFromBoard();
    } else if (action == "file.save" || action == "file.saveas") {
        Save(action == "file.saveas");
    } else if (action == "file.halloffame") {
        if (!Busy(play.Game())) program_.ShowHallOfFame();
    } else if (action == "file.exit") {
        RequestExit();
    } else if (action == "help.help") {
        program_.ShowHelp();
    } else if (action == "help.credits") {
        program_.ShowCredits();
    } else if (action == "help.about") {
        if (!Busy(play.Game())) program_.ShowAbout();
    }
}

// --- Saving, the pause and the exit ------------------------------------------------------------------------

bool BoardController::SaveAs() {
    QFileDialog dialog(&window_, "Tycorra II - Save game", SavedGamesFolder(), "Saved games (*.sav *.SAV)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // SetupScreenOpened and SetupScreenClosed bracket the modal dialog.
    program_.SetupScreenOpened();
    // A save needs both an accepted dialog and at least one chosen file.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    program_.SetupScreenClosed();
    if (!chosen) return false;
    Play& play = program_.GamePlay();
    // The file gets the .sav extension. On an error the message is shown, false is returned and
    // the titles stay as they were.
    if (auto error = SaveGameFile(play, WithSavExtension(dialog.selectedFiles().first().toStdString()))) {
        ShowMessage(play, *error, "Error");
        return false;
    }
    ShowSavedTitles();
    return true;
}

void BoardController::ShowSavedTitles() {
    const GameRecord& g = program_.GamePlay().Game();
    const std::string title = SavedGameTitle(g.FilePath);
    window_.SetTitles(BoardCaption(title), GameNameLabel(g, title));
}

void BoardController::Save(bool saveAs) {
    Play& play = program_.GamePlay();
    if (!saveAs) {
        // A plain save updates the titles only when SaveFromMenu reports success.
        if (SaveFromMenu(play)) ShowSavedTitles();
        return;
    }
    // Save As may be refused with a message or lead to the file dialog. Every other step does
    // nothing here.
    switch (SaveAsMenuStep(play)) {
        case SaveStep::Refuse: ShowMessage(play, kCannotSaveHallOfFame); break;
        case SaveStep::Dialog: SaveAs(); break;
        default: break;
    }
}

bool BoardController::MayReplaceGame() {
    Play& play = program_.GamePlay();
    // A busy game refuses, and a hidden board replaces the game without asking.
    if (Busy(play.Game())) return false;
    if (!window_.isVisible()) return true;
    // The timers stay held until the new game starts, or until the game in progress comes back.
    HoldTimers();
    // On yes, the hold taken above is left in place. The StopTimers in StartGame clears it by
    // zeroing the count.
    if (AskReplaceGame(play)) return true;
    ResumeTimers();
    return false;
}

void BoardController::RequestExit() {
    Play& play = program_.GamePlay();
    // Leaving a joined game needs a yes to the question and never quits the program from here.
    if (JoinedGame* joined = program_.Joined()) {
        MessageRequest question{kLeaveJoinedGame, kLeaveJoinedGameTitle, true};
        if (MessageBox::Show(program_, question)) joined->Leave();
        return;
    }
    // With the board hidden or no game running, the program quits at once.
    if (!window_.isVisible() || play.Game().GameType == GameType::None) {
        program_.Quit();
        return;
    }
    // Otherwise only the flag is set. Rescheduling lets the turn timer take it into account, and
    // Serve asks the question when an ExitQuestion falls due.
    play.Game().ExitRequested = true;
    turn_.Reschedule();
}

void BoardController::AskExitQuestion() {
    HoldTimers();
    // While the program is closing, it quits without asking. On quitting, the timers are left
    // held.
    if (program_.Closing() || tycorra::AskExitQuestion(program_.GamePlay())) {
        program_.Quit();
        return;
    }
    ResumeTimers();
}

void BoardController::Pause() {
    Play& play = program_.GamePlay();
    HoldTimers();
    // WaitForHuman stays set only while the pause message is open.
    play.Game().WaitForHuman = true;
    ShowMessage(play, "\n\nClick OK to continue.", "Pause!");
    play.Game().WaitForHuman = false;
    ResumeTimers();
}

// --- The board's timers --------------------------------------------------------------------------------------

void BoardController::ArmComputer() { turn_.ArmComputer(); }

std::array<BoardAnimation*, 4> BoardController::HeldAnimations() const {
    // These four animations are held, resumed and stopped together with the turn timer.
    return {&window_.DiceCup(), &window_.Walk(), &window_.Ticker(), &window_.Marker()};
}

void BoardController::HoldTimers() {
    // Only the first hold acts, and only the matching last resume resumes. For example, holds_
    // goes 0→1 (hold), 1→2 (nothing), then 2→1 (nothing), 1→0 (resume). A resume at zero does
    // nothing, so the count never goes below zero.
    if (holds_++ > 0) return;
    turn_.Hold();
    for (BoardAnimation* animation : HeldAnimations()) animation->Hold();
}

void BoardController::ResumeTimers() {
    if (holds_ == 0 || --holds_ > 0) return;
    turn_.Resume();
    for (BoardAnimation* animation : HeldAnimations()) animation->Resume();
}

void BoardController::StopTimers() {
    // Zeroing the count drops any holds still pending, so the next hold acts again.
    holds_ = 0;
    turn_.Stop();
    for (BoardAnimation* animation : HeldAnimations()) animation->Stop();
}

void BoardController::Serve(const Due& due) {
    Play& play = program_.GamePlay();
    // Nothing is served once the program is closing.
    if (program_.Closing()) return;
    switch (due.kind) {
        case DueKind::ComputerMove: Guarded(RunComputerDriver); break;
        case DueKind::ClockTick: ClockSecond(play); break;
        case DueKind::ExitQuestion: AskExitQuestion(); break;
        case DueKind::HumanTurn:
        case DueKind::Nothing: break;
    }
}

void BoardController::Throw(void (*action)(Play&)) {
    // In a joined game the throw is only requested from the host. The local throw checks do not
    // apply.
    if (JoinedGame* joined = program_.Joined()) {
        joined->Send(net::ThrowRequest{});
        return;
    }
    if (MayThrowHere(program_.GamePlay())) Guarded(action);
}

void BoardController::Guarded(void (*action)(Play&)) {
    Play& play = program_.GamePlay();
    // RunGuarded returns a message only when the move was undone.
    const auto undone = RunGuarded(play, [&] { action(play); });
    if (undone) {
        // The game is back where the move started: the board shows it again and hands the turn over anew.
        LogPane* log = window_.Log();
        // The log pane is rebuilt in full from the game's log, because the undone move's lines are
        // no longer in it.
        log->Clear();
        for (const LogLine& line : play.log.Lines()) log->Append(line);
        Refresh();
        ShowMessage(play, *undone, "Error");
        // The turn is handed over only after the error message is closed.
        HandOver(play, play.Game().CurrentPlayer);
    }
    // Rescheduling runs after every guarded move, whether it was undone or not.
    turn_.Reschedule();
}

}  // namespace tycorra::app
