#pragma once
// The Table: the rules' only way out to screens, sound and time. The desktop program implements it
// with real modal screens and waits that let timers run; the simulator and the tests implement it
// headless, where waits cost nothing and every screen is answered at once.
//
// Each call returns when its screen has closed or its animation has finished.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/game_log.h"
#include "game/core/ids.h"
#include "game/core/sound.h"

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
    bool amount = false;       // takes digits only, shown with group separators as they are typed
};

// One step of an animation a screen plays before it takes the next click: how long the step lasts and
// the numbers it is drawn from (the cars' x positions of a race, the step of a dice cup or a coin spin).
struct AnimationFrame {
    int durationMs = 0;
    std::vector<int> values;
    Sound sound = Sound::None;  // played as the step starts
};

// The keys an event screen answers: Enter, Space, Escape, and the letters Y and N of a yes/no question.
enum class ScreenKey { Enter, Space, Escape, Yes, No };

// A key presses the first of its buttons that is shown and enabled; with none such, it does nothing.
struct KeyBinding {
    ScreenKey key;
    std::vector<int> buttons;
};

// The names of the event screens. The desktop chooses a screen's picture and size by its name, its window
// takes the name (which also finds its help page), and tests ask which screen opened.
namespace screen_names {
constexpr char kSitePurchase[] = "sitePurchase";
constexpr char kVisitorsFee[] = "visitorsFee";
constexpr char kMayor[] = "mayor";
constexpr char kDiceGame[] = "diceGame";
constexpr char kChanceCard[] = "chanceCard";
constexpr char kCourt[] = "court";
constexpr char kInsider[] = "insider";
constexpr char kElectricityBill[] = "electricityBill";
constexpr char kWaterBill[] = "waterBill";
constexpr char kShareDividend[] = "shareDividend";
constexpr char kRobbery[] = "robbery";
constexpr char kVacation[] = "vacation";
constexpr char kSalaryChange[] = "salaryChange";
constexpr char kLuckCoin[] = "luckCoin";
constexpr char kCarRace[] = "carRace";
constexpr char kBondDrawing[] = "bondDrawing";
constexpr char kExitQuestion[] = "exitQuestion";
constexpr char kWinner[] = "winnerScreen";
}  // namespace screen_names

// A one-button (or few-button) event screen: everything it shows and what a computer player answers.
struct EventScreen {
    std::string name;             // one of screen_names, e.g. screen_names::kElectricityBill
    std::string picture;          // picture under images/, without extension, e.g. "illustr/electricity"
    std::string caption;
    std::vector<std::string> lines;
    std::vector<ScreenButton> buttons;
    int computerAnswer = 0;       // the button a computer player presses
    int computerDelayMs = 0;      // after this delay (the screen's computer-player timer); 0: a human answers
    Sound openingSound = Sound::None;  // played when it opens
    std::vector<InputField> fields;
    // The numbers the screen's own picture is drawn from (the dice on their places, the night icons, the
    // drawn bond numbers, the chosen coin); each session says what its figures mean.
    std::vector<int> figures;
    // Played once, right after the press that produced this view (or as the screen opens, for the view it
    // opens with); the screen then shows the rest. Each frame waits its duration, then is drawn.
    std::vector<AnimationFrame> animation;
    // A press while the animation plays answers at once (the visitor pays the nights already drawn);
    // otherwise it waits for the end, unless the session hurries the animation (EventSession::Hurry).
    bool answersDuringAnimation = false;
    std::vector<KeyBinding> keys;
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
    // The screen's computer-player timer fired after View().computerDelayMs: the computer player acts.
    virtual void TimerFired() = 0;
    // The text of input field i when its box loses the focus; a refusal (already shown in the message
    // box) keeps the focus in the box.
    virtual std::optional<std::string> Enter(int /*field*/, const std::string& /*text*/) { return std::nullopt; }
    // The text of input field i as it is being typed: the buttons that depend on it follow at once.
    virtual void Edit(int /*field*/, const std::string& /*text*/) {}
    // A press while the animation plays, the next frame to play being nextFrame: the frames that replace
    // the rest of it, or nothing when the press does not hurry this screen's animation.
    virtual std::optional<std::vector<AnimationFrame>> Hurry(std::size_t /*nextFrame*/) const { return std::nullopt; }
};

// Why a game has come to its end (see RunGameOver in endgame/game_over.h).
enum class GameEnding {
    Won,                 // a fortune reached the target of the game type: the winner screen
    LastPlayerStanding,  // every opponent is bankrupt: the winner screen
    TimeUp,              // the clock of a timed game ran out at a safe point: the winner screen
    OnlyComputersLeft,   // no human is left: the fortune development report, then the game ends
};

// The button the players press on the winner screen.
enum class WinnerChoice { Continue, Save, End };

struct WinnerScreen;
struct SubmissionSettings;
class KeyValueStore;

class Table {
public:
    virtual ~Table() = default;

    // Whether anyone sees the event screens. A table that shows nothing (the simulator's) gets the same
    // game, with the same buttons, answers and animation lengths, but the rules spare it the texts and
    // the pictures' numbers of the screens they would have drawn.
    virtual bool ShowsScreens() const { return true; }
    // A log entry was appended (the entry is already in Play::log).
    virtual void LogAdded(const Play&, const LogLine&) {}
    // The message box. Returns true for the first answer of a yes/no question (and for OK).
    virtual bool ShowMessage(const Play&, const MessageRequest&) = 0;
    // An event screen; returns the index of the button pressed.
    virtual int ShowEventScreen(const Play&, const EventScreen& screen) = 0;
    // A screen of several steps; returns when the session has closed.
    virtual void RunEventSession(const Play&, EventSession& session) = 0;
    // The end of the game. The rules decide what is shown and in which order (endgame/game_over.h);
    // a table shows each screen and reports the button pressed.
    // The winner screen, with the buttons the screen says; returns the one pressed. whileShown runs once
    // the screen is up, before any button can be pressed (the Internet submission runs there).
    virtual WinnerChoice ShowWinnerScreen(const Play&, const WinnerScreen&, const std::function<void()>& whileShown) {
        whileShown();
        return WinnerChoice::End;
    }
    // The fortune development report, modal.
    virtual void ShowFortuneReport(const Play&) {}
    // The local hall-of-fame list, modal, and the store it is kept in (none: no hall of fame here).
    virtual void ShowHallOfFame(const Play&) {}
    virtual KeyValueStore* HallOfFameStore() { return nullptr; }
    // The save dialog of "Save as..."; true when the game was written.
    virtual bool SaveGameAs(Play&) { return false; }
    // The window's caption and game name label.
    virtual void ShowTitles(const Play&, const std::string& /*caption*/, const std::string& /*label*/) {}
    // The Internet hall of fame: where it is (none: no submission from here), and the HTTP POST of a
    // result (true when it registered).
    virtual const SubmissionSettings* Submission() const { return nullptr; }
    virtual bool PostForm(const Play&, const std::string& /*host*/, const std::string& /*path*/, const std::string& /*body*/) {
        return false;
    }
    // The game has ended and nobody plays on: once the throw under way has returned the table leaves the
    // board (business screens closed, back to the main menu).
    virtual void GameEnded(Play&, GameEnding) {}
    virtual void PlaySound(const Play&, Sound sound) = 0;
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
    // Whether the seat's player plays at this table's display. A player who joined over the network plays
    // from their own: the host's display only watches their turn.
    virtual bool PlaysHere(const Play&, Seat) const { return true; }
};

}  // namespace tycorra
