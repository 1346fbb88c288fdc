#pragma once
// What the board does with a player's input and with time: the six action buttons, the keys, the clicks
// on the board, the picture menus, saving, the pause and the exit; the start of play; and the board's
// timers, of which the turn timer runs the rules' turn schedule (a computer player's move, the game
// clock, the exit question). Every action goes to the rules, guarded so that a failure inside it undoes it.
//
// The places a newcomer looks for: Busy checks before a menu or a screen opens (OpenMenu, Pressed,
// MenuAction), the keys of the board (KeyPressed), what stands still during a question (HoldTimers).

#include <QString>

#include "app/board/board_scene.h"
#include "app/board/turn_timer.h"
#include "game/board/board_view.h"

class QKeyEvent;

namespace tycorra::app {

class Program;
class BoardWindow;
class BoardAnimation;

class BoardController {
public:
    BoardController(Program& program, BoardWindow& window);

    // Start of play: the whole board drawn from the state, its timers started, and the turn handed to the
    // current player.
    void StartGame();
    // A network game joined: the board drawn from the copy of the host's game, with no timer of the turn
    // schedule (the host runs it); the player's actions go to the host as requests.
    void ShowJoinedGame();
    // Everything drawn again from the state (the game in progress comes back after a replacement that
    // did not happen, a joined game's copy changed).
    void Refresh();

    // --- The player's input ----------------------------------------------------------------------
    // An action button let go: armed, or not when let go on its rim.
    void ButtonReleased(int button, bool armed);
    // A key on the board; false when the board has no use for it.
    bool KeyPressed(const QKeyEvent& event);
    // A press of the left mouse button on a spot of the board.
    void Pressed(const BoardSpot& spot);
    void OpenMenu(int menu);
    void MenuAction(const QString& action);

    // --- Saving, the pause and the exit -------------------------------------------------------------
    // The save dialog ("Save as..."); true when the game was written.
    bool SaveAs();
    // Closing the board: the exit is asked at the next settled turn.
    void RequestExit();
    void Pause();

    // --- The board's timers ------------------------------------------------------------------------
    // The turn passed to a computer player: his driver acts after its delay.
    void ArmComputer();
    // The board stands still (a pause, a question, a minimised window) and goes on; holds nest. The
    // blinking of the sites stands still too.
    void HoldTimers();
    void ResumeTimers();
    // Everything stops, an animation under way ends at once.
    void StopTimers();
    bool ComputerDriverArmed() const { return turn_.ComputerArmed(); }
    bool ClockRunning() const { return turn_.ClockRunning(); }

private:
    // The board of a game starting: titles, scene, log, panels and ticker drawn from the state.
    void DrawNewGame();
    // The throw button or key: played here, or sent to the host of a joined game.
    void Throw(void (*action)(Play&));
    // Runs an action of the rules so that an error inside it undoes it and is told, instead of ending
    // the program; then the turn timer looks at what falls due.
    void Guarded(void (*action)(Play&));
    // What the turn schedule says has fallen due.
    void Serve(const Due& due);
    void AskExitQuestion();
    // "Save" and "Save as..." of the File menu.
    void Save(bool saveAs);
    void ShowSavedTitles();
    // The save question before a new or opened game replaces this one; true to go on, with the board's
    // timers held until the new game starts or the game in progress comes back.
    bool MayReplaceGame();
    std::array<BoardAnimation*, 4> HeldAnimations() const;

    Program& program_;
    BoardWindow& window_;
    BoardKeys keys_;
    TurnTimer turn_;
    int holds_ = 0;
};

}  // namespace tycorra::app
