#include "sim/simulation.h"

#include <algorithm>
#include <array>
#include <exception>
#include <sstream>

#include "game/board/game_clock.h"
#include "game/board/turn.h"
#include "game/computer/driver.h"
#include "game/core/format.h"
#include "game/core/setup.h"
#include "game/core/invariants.h"
#include "game/endgame/exit_question.h"

namespace tycorra {

SimGame::SimGame(const SimOptions& options)
    : rules(options.seed), looks(options.seed ^ 0x5DEECE66DULL), play(table, rules, looks) {
    play.dataFolder = options.dataFolder;
    play.ui.LargeLayout = true;  // headless games play on the large layout
    table.showScreens = false;   // nobody reads a simulated game's screens
}

std::optional<std::string> SetUpGame(Play& play, const SimOptions& options) {
    if (auto error = PrepareGame(play)) return error;
    PlayersForm form;
    for (int seat : options.seats) {
        if (seat < 1 || seat > kSeats) return "seat " + std::to_string(seat) + " is not 1..4";
        PlayerRow& row = form.rows[static_cast<std::size_t>(seat)];
        row.participate = true;
        row.computer = std::find(options.humans.begin(), options.humans.end(), seat) == options.humans.end();
        row.name = (row.computer ? "Computer " : "Player ") + std::to_string(seat);
        row.capital = options.capital;
        row.token = seat;
    }
    if (auto refusal = ValidatePlayers(form)) return refusal->message;
    ApplyPlayers(play, form);
    GameTypeForm type{GameTypeOf(options.gameType), options.target, options.minutes};
    if (auto refusal = ValidateGameType(type)) return refusal->message;
    ApplyGameType(play, type);
    StartPlay(play);
    return std::nullopt;
}

const char* EndingName(Ending ending) {
    switch (ending) {
        case Ending::Won: return "won";
        case Ending::LastPlayerStanding: return "last player standing";
        case Ending::OnlyComputersLeft: return "only computer players left";
        case Ending::TimeUp: return "time up";
        case Ending::TurnCap: return "undecided at the turn cap";
        case Ending::Violation: return "violation";
        default: return "crash";
    }
}

namespace {

// Follows one game from outside: take-overs and splits as they happen, and the invariants.
class GameWatch {
public:
    GameWatch(SimGame& game, const SimOptions& options, GameResult& result)
        : game_(game), play_(game.play), options_(options), result_(result) {
        Remember();
    }

    // Counts what changed since the last look; with --check, true when an invariant broke.
    bool Look(const BeforeThrow& before, const char* when) {
        CountEvents();
        if (!options_.check) return false;
        auto violation = CheckInvariants(play_, before, game_.table.gameOver);
        if (!violation) return false;
        result_.ending = Ending::Violation;
        result_.problem = "throw " + std::to_string(result_.throws) + when + ": " + *violation;
        return true;
    }

private:
    void Remember() {
        for (CompanyId c : AllCompanies()) owners_[CompanyIndex(c)] = play_.Company(c).Owner;
    }

    // A look comes three times a throw: the owners are compared and remembered in one pass.
    void CountEvents() {
        const auto& companies = play_.state.companies;
        for (std::size_t c = 1; c <= kCompanies; ++c) {
            Seat& before = owners_[c];
            const Seat now = companies[c].Owner;
            if (now == before) continue;  // nearly always: owners seldom change
            if (before != kNoSeat && now != kNoSeat) ++result_.takeOvers;
            before = now;
        }
        result_.splits = play_.marketTally.splits;
        result_.marketCrashes = play_.marketTally.crashes;
    }

    SimGame& game_;
    Play& play_;
    const SimOptions& options_;
    GameResult& result_;
    std::array<Seat, kCompanies + 1> owners_{};
};

Ending EndingOf(GameEnding ending) {
    switch (ending) {
        case GameEnding::Won: return Ending::Won;
        case GameEnding::LastPlayerStanding: return Ending::LastPlayerStanding;
        case GameEnding::TimeUp: return Ending::TimeUp;
        default: return Ending::OnlyComputersLeft;
    }
}

int Participants(const Play& play) {
    int n = 0;
    for (Seat s : AllSeats()) n += play.Player(s).StatusAtStart == PlayerStatus::Human || play.Player(s).StatusAtStart == PlayerStatus::Computer;
    return n;
}

}  // namespace

GameResult PlayGame(SimGame& game, const SimOptions& options) {
    GameResult result;
    Play& play = game.play;
    HeadlessTable& table = game.table;
    const GameRecord& g = play.Game();
    GameWatch watch(game, options, result);
    // One throw, as the throw button or the computer driver presses it.
    auto throwDice = [&] {
        BeforeThrow before = Capture(play);
        PressThrow(play);
        ++result.throws;
        return !watch.Look(before, "");
    };
    // One step of play as the turn schedule has it; false when the game stops.
    auto serve = [&](const Due& due) {
        table.schedule.Served(due);
        switch (due.kind) {
            case DueKind::ClockTick: ClockSecond(play); return true;
            case DueKind::ExitQuestion: AskExitQuestion(play); return true;
            case DueKind::HumanTurn: return throwDice();
            case DueKind::ComputerMove: {
                BeforeThrow before = Capture(play);
                before.seat = kNoSeat;  // nobody throws in a business phase
                bool goOn = ComputerDeals(play);
                ++result.businessPhases;
                if (watch.Look(before, ", business phase")) return false;
                goOn = goOn && CloseComputerBusiness(play);
                if (watch.Look(before, ", end of the business phase")) return false;
                return !goOn || throwDice();
            }
            case DueKind::Nothing: break;
        }
        result.ending = Ending::Violation;
        result.problem = "throw " + std::to_string(result.throws) + ": nobody is to move";
        return false;
    };
    try {
        while (!table.gameOver) {
            // The simulator serves the clock after each of its steps: the seconds that have passed come
            // first, before the turn cap too.
            const Due due = table.schedule.Next(play.state, table.virtualMs, ClockService::AfterEachStep);
            const bool secondPassed = due.kind == DueKind::ClockTick && due.atMs <= table.virtualMs;
            if (!secondPassed && result.throws >= options.maxTurns) break;
            // Its time moves only by waits: it waits for what falls due later (a computer player's driver,
            // or the clock that alone can move the game on), and then serves what has become due.
            if (due.kind != DueKind::HumanTurn && due.atMs != kNever && due.atMs > table.virtualMs) {
                table.Wait(play, static_cast<int>(due.atMs - table.virtualMs));
                continue;
            }
            if (!serve(due)) break;
        }
    } catch (const std::exception& e) {
        result.ending = Ending::Crash;
        result.problem = "throw " + std::to_string(result.throws + 1) + ": " + e.what();
    }
    if (table.gameOver && result.ending == Ending::TurnCap) result.ending = EndingOf(table.lastEnding);
    const bool decided = result.ending == Ending::Won || result.ending == Ending::LastPlayerStanding ||
                         result.ending == Ending::TimeUp;
    result.winner = decided && table.lastWinner ? table.lastWinner->seat : kNoSeat;
    result.bankruptcies = Participants(play) - g.ActivePlayerCount;
    result.virtualMs = table.virtualMs;
    return result;
}

std::string EndScreens(const HeadlessTable& table) {
    if (!table.gameOver) return "";
    if (table.lastEnding == GameEnding::OnlyComputersLeft) return "the fortune development report; no winner\n";
    if (!table.lastWinner) return "";
    const WinnerScreen& w = *table.lastWinner;
    std::string fortune = w.fortuneLine;
    std::replace(fortune.begin(), fortune.end(), '\n', ' ');
    return "winner screen: " + w.headline + " " + w.sentence + " " + fortune + "\n";
}

std::string Summary(const Play& play) {
    std::ostringstream out;
    for (Seat s : AllSeats()) {
        const PlayerRecord& p = play.Player(s);
        if (p.StatusAtStart == PlayerStatus::Out || p.StatusAtStart == PlayerStatus::None) continue;
        out << "seat " << Number(s) << " " << p.Name << (p.Status == PlayerStatus::Out ? " (out)" : "") << ": square "
            << Number(p.Position)
            << ", cash " << FormatDollars(p.Cash) << ", fortune " << FormatDollars(p.Fortune) << ", turns "
            << p.HistoryLength << ", in prison " << p.PrisonTurns << "\n";
    }
    return out.str();
}

}  // namespace tycorra
