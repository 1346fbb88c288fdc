#pragma once
// The Table: the rules' only way out to screens, sound and time. The desktop program implements it
// with real modal screens and waits that let timers run; the simulator and the tests implement it
// headless, where waits cost nothing and every screen is answered at once.
//
// Each call returns when its screen has closed or its animation has finished.

#include <string>
#include <vector>

#include "core/game_log.h"

namespace tycorra {

struct Play;

// What a screen should draw again after the state changed.
enum class Redraw {
    Panels,         // the player panels and their icons
    Movers,         // movers lists, index change label, index chart
    FortuneChart,
    MarketFigures,  // the six rate and index rows
    Tokens,         // tokens, prison picture
    Sites,          // owner labels, buildings and infrastructure icons
    Cursor,         // the mouse pointer that shows the current player's token
    Clock,
    Titles,
};

struct MessageRequest {
    std::string text;
    std::string title = "...::: Message :::...";
    bool yesNo = false;  // show the two answer buttons instead of OK
    std::string yesCaption = "Yes";
    std::string noCaption = "No";
};

// A setting the player makes on a screen before pressing a button, such as a slider with a few positions.
// Each position may carry a line of text that the screen shows while that position is chosen.
struct ScreenInput {
    std::string label;
    std::vector<std::string> choices;
    std::vector<std::string> choiceLines;
    int chosen = 0;  // the position set when the screen opens; the table writes back the player's setting
};

struct ScreenButton {
    std::string caption;
    bool enabled = true;
};

// A one-button (or few-button) event screen: everything it shows and what a computer player answers.
struct EventScreen {
    std::string form;             // the screen's name, e.g. "frmEl"
    std::string picture;          // picture under images/, without extension, e.g. "illustr/electricity"
    std::string caption;
    std::vector<std::string> lines;
    std::vector<ScreenButton> buttons;
    int computerAnswer = 0;       // the button a computer player presses
    int computerDelayMs = 0;      // after this delay (the screen's DatorAI timer)
    int openingSound = 0;         // sound number played when it opens, 0 for none
    std::vector<ScreenInput> inputs;  // shown with ShowInputScreen
};

class Table {
public:
    virtual ~Table() = default;

    // A log entry was appended (the entry is already in Play::log).
    virtual void LogAdded(const Play&, const LogLine&) {}
    // The message box. Returns true for the first answer of a yes/no question (and for OK).
    virtual bool ShowMessage(const Play&, const MessageRequest&) = 0;
    // An event screen; returns the index of the button pressed.
    virtual int ShowEventScreen(const Play&, const EventScreen& screen) = 0;
    // An event screen with inputs: returns the button pressed and writes the player's settings into
    // screen.inputs. A computer player leaves the positions the rules set for it.
    virtual int ShowInputScreen(const Play& play, EventScreen& screen) { return ShowEventScreen(play, screen); }
    virtual void PlaySound(const Play&, int sound) = 0;
    // A pause that lets the screens run (timers, repaints). Headless it costs nothing.
    virtual void Wait(const Play&, int milliseconds) = 0;
    virtual void Redraw(const Play&, Redraw what) = 0;
    // Runs the dice cup animation for Game.Die1 and Game.Die2 and sets Game.DiceShown.
    virtual void AnimateDice(Play&) = 0;
    // Walks the current player's token by calling StepToken every intervalMs until it arrives.
    virtual void WalkToken(Play&, int intervalMs) = 0;
    // Closes the business screens (stock exchange, buildings, bonds, bank, companies and the rest).
    virtual void CloseBusinessScreens(const Play&) {}
    // Enables or disables the board and its six buttons.
    virtual void SetBoardEnabled(const Play&, bool enabled) = 0;
    // The turn passed to a computer player: arm its driver (the 1200 ms timer on screen).
    virtual void ArmComputerDriver(const Play&) = 0;
};

}  // namespace tycorra
