#pragma once
// Play: one game in progress. It carries the state, the two random streams, the options, the game
// log and the Table, and every rule receives it by reference. Two games can live side by side.

#include <string>

#include "game/core/game_log.h"
#include "game/core/options.h"
#include "game/core/random.h"
#include "game/core/state.h"
#include "game/core/table.h"

namespace tycorra {

// Board-window state the rules consult: which of the six action buttons is armed.
enum class Button { Throw = 0, StockExchange, Buildings, Bonds, Bank, Companies };

// Modes that one computer decision passes to another during a business phase; all false at rest.
struct ComputerModes {
    bool RaisingCash = false;      // ComputerRaisesMoney only raises cash, never borrows
    bool SellCompanyMode = false;  // ComputerRaisesMoney sells a company to pay for a take-over
    bool GroupHunt = false;        // ComputerTakesOver goes on only to (nearly) complete a group
    bool InfraTarget = false;      // ComputerBuilds installs infrastructure only
};

// What the market did over a game's throws: the simulator's reports count it.
struct MarketTally {
    long crashes = 0;
    long splits = 0;  // splits and reverse splits
    long dividends = 0;
};

struct Play {
    Play(Table& table, RandomSource& rules, RandomSource& looks)
        : table(table), rnd(rules), looks(looks), seeded_(dynamic_cast<SeededRandom*>(&rules)) {}

    State state;
    Options options;
    GameLog log;
    UiRecord ui;
    RateMemory rateMemory;
    BankPassRecord bankPass;
    std::array<bool, 6> armed{};
    ComputerModes computer;
    MarketTally marketTally;

    Table& table;
    RandomSource& rnd;    // the game's draws
    RandomSource& looks;  // draws that only change what is seen or heard (dice jitter, sound choice)

    // Folder holding company.txt, images/ and help/.
    std::string dataFolder = ".";

    GameRecord& Game() { return state.game; }
    const GameRecord& Game() const { return state.game; }
    PlayerRecord& Player(Seat seat) { return state.Player(seat); }
    const PlayerRecord& Player(Seat seat) const { return state.Player(seat); }
    CompanyRecord& Company(CompanyId c) { return state.Company(c); }
    const CompanyRecord& Company(CompanyId c) const { return state.Company(c); }
    PlayerRecord& Current() { return state.Player(state.game.CurrentPlayer); }
    bool IsActive(Seat seat) const { return state.IsActive(seat); }
    bool IsComputer(Seat seat) const { return state.Player(seat).Status == PlayerStatus::Computer; }
    // A game draws a few hundred numbers a throw: from the seeded generator of real play they are drawn
    // in line, from any other source (a test's script) through the source's own Draw.
    float Draw() { return seeded_ ? seeded_->Draw() : rnd.Draw(); }

private:
    SeededRandom* seeded_;  // rnd itself when it is the seeded generator, else null
};

// A draw compared with a threshold in single precision.
inline bool Above(float draw, double threshold) { return draw > static_cast<float>(threshold); }

// The game log and the message box.
void LogEntry(Play& play, const std::string& text);
void LogFixedColour(Play& play, const std::string& text, Rgb colour);
bool ShowMessage(Play& play, const std::string& text, const std::string& title = "...::: Message :::...");
// Logs; then, if the switch is on, refreshes the panels and shows the text in the message box.
void LogAndMaybeShow(Play& play, const std::string& text, MessageSwitch sw);
void PlaySound(Play& play, Sound sound);  // only when the sound option is on

}  // namespace tycorra
