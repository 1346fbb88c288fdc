#pragma once
// The Table: the rules' only way out to screens, sound and time. The desktop program implements it
// with real modal screens and waits that let timers run; the simulator and the tests implement it
// headless, where waits cost nothing and every screen is answered at once.
//
// Each call returns when its screen has closed or its animation has finished.

#include <optional>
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

struct ScreenButton {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    bool selected = false;  // drawn framed: the player's pick among several (a car, a coin)
};

// A text box the player types into, read when it loses the focus (EventSession::Enter).
struct InputField {
    std::string label;
    std::string text;
    bool enabled = true;
    std::size_t maxChars = 0;  // the most characters the box takes, 0 for no limit
};

// One step of an animation a screen plays before it takes the next click: how long the step lasts and
// the numbers it is drawn from (the cars' x positions of a race, the step of a dice cup or a coin spin).
struct AnimationFrame {
    int durationMs = 0;
    std::vector<int> values;
    int sound = 0;  // sound number played as the step starts, 0 for none
};

// A one-button (or few-button) event screen: everything it shows and what a computer player answers.
struct EventScreen {
    std::string form;             // the screen's name, e.g. "frmEl"
    std::string picture;          // picture under images/, without extension, e.g. "illustr/electricity"
    std::string caption;
    std::vector<std::string> lines;
    std::vector<ScreenButton> buttons;
    int computerAnswer = 0;       // the button a computer player presses
    int computerDelayMs = 0;      // after this delay (the screen's DatorAI timer); 0: a human answers
    int openingSound = 0;         // sound number played when it opens, 0 for none
    std::vector<InputField> fields;
    // Played once, right after the press that produced this view; the screen then shows the rest.
    std::vector<AnimationFrame> animation;
};

// An event screen that takes several steps (court, dice game, luck coin, car race). The rules hold its
// state and compute its view; the screen draws View(), plays its animation and forwards what happens.
// A human's screen has no timer (computerDelayMs 0): a table that answers for a human presses
// computerAnswer, which for a human is a fixed choice that draws nothing.
class EventSession {
public:
    virtual ~EventSession() = default;
    virtual const EventScreen& View() const = 0;
    virtual bool Closed() const = 0;
    // A click or key on a button; ignored unless the button is visible and enabled.
    virtual void Press(int button) = 0;
    // The screen's DatorAI timer fired after View().computerDelayMs: the computer player acts.
    virtual void TimerFired() = 0;
    // The text of input field i when its box loses the focus; a refusal (already shown in the message
    // box) keeps the focus in the box.
    virtual std::optional<std::string> Enter(int /*field*/, const std::string& /*text*/) { return std::nullopt; }
};

// Why a game has come to its end (see Table::GameOver).
enum class GameEnding {
    Won,                 // a fortune reached the target of the game type: the winner screen
    LastPlayerStanding,  // every opponent is bankrupt: the winner screen
    OnlyComputersLeft,   // no human is left: the fortune development report, then the game ends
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
    // A screen of several steps; returns when the session has closed.
    virtual void RunEventSession(const Play&, EventSession& session) = 0;
    // The game has reached its end: the winner screen (whose continue button sets Game.ContinueAfterWin),
    // or the fortune report when only computer players are left. When the players do not play on, the
    // table ends the game (business screens closed, back to the main menu) once the throw has returned.
    virtual void GameOver(Play&, GameEnding) {}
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
    // The insider screen's stock exchange button: the stock exchange, modal, on Ui.InsiderCompany; returns
    // when it has closed. Tables without screens have no one to trade.
    virtual void TradeOnInsiderInformation(const Play&) {}
    // Enables or disables the board and its six buttons.
    virtual void SetBoardEnabled(const Play&, bool enabled) = 0;
    // The turn passed to a computer player: arm its driver (the 1200 ms timer on screen).
    virtual void ArmComputerDriver(const Play&) = 0;
};

}  // namespace tycorra
