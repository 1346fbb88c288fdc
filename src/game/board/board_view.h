#pragma once
// What the board window shows, computed from the state: the movers lists, the index change label, the
// stock ticker, the player panels and their layout, the market figures, and the keys of the board.
// The window draws these and forwards clicks and keys; nothing here knows about pixels.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/game_log.h"
#include "game/core/play.h"

namespace tycorra {

// --- Movers lists and index change -------------------------------------------------------------

struct MoverRow {
    CompanyId company = kNoCompany;
    std::string name;    // company name followed by " (" + number + ")"
    std::string change;  // percent over 29 periods, "#0.0"
    std::string price;   // current share price, plain number
};

struct Movers {
    std::array<std::optional<MoverRow>, 3> gainers;
    std::array<std::optional<MoverRow>, 3> losers;
};

// Empty until more than 30 market periods have run.
Movers ComputeMovers(const State& state);

struct IndexChangeLabel {
    std::string text;
    Rgb colour;
};

// Nothing (the label keeps what it shows) when Market.AverageBefore is 0.
std::optional<IndexChangeLabel> ComputeIndexChange(const MarketRecord& market);

// --- Names on the board's squares ---------------------------------------------------------------

// A company's name shortened to at most maxChars characters for its square: the whole name when it fits,
// else as many of its leading words as fit (never ending on "&", "and" or "of", and without a leading
// "The"), else its first word cut short with a full stop ("Copperf."). Counted in characters, not bytes.
std::string ShortCompanyName(const std::string& name, int maxChars);

// --- Stock ticker ------------------------------------------------------------------------------

// One company's ticker entry: "name (n)  change%".
std::string TickerEntry(const State& state, CompanyId company);
constexpr char kTickerSeparator[] = "   *   ";

// --- Player panels -----------------------------------------------------------------------------

struct PanelFigure {
    std::string caption;
    std::string amount;  // "###,###,###,###,##0"
};

// The full form (Cash, Sites, Buildings, Shares, Bonds, Loans, Total, Salary) or the compact one
// (Cash, Assets, Loans, Total), by Player.PanelCompact.
std::vector<PanelFigure> PanelFigures(const PlayerRecord& player);

struct PanelPlace {
    Seat seat = kNoSeat;
    int top = 0;  // in compact-panel heights from the top of the panel column
    bool compact = false;
};

// Stacks the panels of the seats still in the game from the top in seat order: all compact with four
// players; with three the lowest seat full and the others compact; with two both full. Sets
// Player.PanelCompact of every seat in the game.
std::vector<PanelPlace> LayoutPanels(State& state);

// --- Market figures ----------------------------------------------------------------------------

struct MarketFigureRow {
    std::string caption;
    std::string change;  // rates "#0.00", indices "#,##0"
    std::string value;
};

// The six rows with the change since the previous throw's slot (all changes 0 at the start of play).
std::array<MarketFigureRow, 6> MarketFigures(const EconomyRecord& economy, bool largeLayout, bool showChanges);

// --- Keys --------------------------------------------------------------------------------------

enum class BoardKeyAction { None, Throw, Pause, ExitRequest, HiddenCash, HiddenLessTime, HiddenMoreTime, HiddenCarRace };

// The letters typed on the board, for the hidden sequences.
class BoardKeys {
public:
    // The four hidden sequences in order of their effect; lower case letters.
    explicit BoardKeys(std::array<std::string, 4> sequences = DefaultSequences());
    static std::array<std::string, 4> DefaultSequences();

    // A printable key typed on the board (letters in either case, space); keys like Enter and Escape
    // have their own entry points below.
    BoardKeyAction Typed(const Play& play, char key);
    BoardKeyAction Enter(const Play& play) const;
    BoardKeyAction Escape(const Play& play) const;
    const std::string& Buffer() const { return typed_; }

private:
    bool EndsWithStartOfSequence() const;
    std::array<std::string, 4> sequences_;
    std::string typed_;
};

// A throw key acts only for a human current player and while no throw is running.
bool ThrowKeyAllowed(const Play& play);
// Escape asks to exit only when no human player is left in the game.
bool NoHumanLeft(const State& state);
// The effect of a hidden sequence; ignored in a hall-of-fame game.
void ApplyHiddenSequence(Play& play, BoardKeyAction action);

// --- Business buttons and display ------------------------------------------------------------

// Why business button n (1 stock exchange, 2 buildings, 3 bonds, 4 bank, 5 companies) is refused for the
// current player, or nothing when its screen may open.
std::optional<std::string> BusinessRefusal(const Play& play, int button);
// The "Fullscreen" menu item is offered on a screen larger than 1024 x 768, or on one of exactly that
// size while full-screen mode is on.
bool FullscreenOffered(const UiRecord& ui, const Options& options);

// --- Menus -------------------------------------------------------------------------------------

struct MenuItem {
    std::string text;         // without the "<", ">", "=" marks
    bool separator = false;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    std::vector<MenuItem> submenu;
    std::string action;       // a name the window maps to its action, e.g. "file.new"
};

struct MenuContext {
    bool soundDevice = true;
    bool gameHasFile = false;
    bool gameRunning = true;
    bool fullscreenOffered = false;
};

// The three picture menus, file, preferences and help, with their check marks and disabled items.
std::array<std::vector<MenuItem>, 3> BoardMenus(const Options& options, const MenuContext& context);
// Toggles the option behind a checkable menu action; returns false for an action that is not an option.
bool ToggleMenuOption(Options& options, const std::string& action);

}  // namespace tycorra
