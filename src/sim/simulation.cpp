#include "sim/simulation.h"

#include <algorithm>
#include <sstream>

#include "board/turn.h"
#include "core/format.h"
#include "core/setup.h"
#include "sim/invariants.h"

namespace tycorra {

SimGame::SimGame(const SimOptions& options)
    : rules(options.seed), looks(options.seed ^ 0x5DEECE66DULL), play(table, rules, looks) {
    play.dataFolder = options.dataFolder;
    play.ui.LargeLayout = true;  // headless games play on the large layout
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
    GameTypeForm type{options.gameType, options.target, options.minutes};
    if (auto refusal = ValidateGameType(type)) return refusal->message;
    ApplyGameType(play, type);
    StartPlay(play);
    return std::nullopt;
}

RunResult RunThrows(SimGame& game, long throws, bool check) {
    RunResult result;
    for (; result.throws < throws; ++result.throws) {
        BeforeThrow before = Capture(game.play);
        game.table.computerDriverArmed = false;
        PressThrow(game.play);
        const bool over = game.table.gameOver;
        if (check)
            if (auto violation = CheckInvariants(game.play, before, over)) {
                result.violation = "throw " + std::to_string(result.throws + 1) + ": " + *violation;
                ++result.throws;
                break;
            }
        if (over) {
            ++result.throws;
            result.gameOver = true;
            break;
        }
    }
    return result;
}

std::string Summary(const Play& play) {
    std::ostringstream out;
    for (int s = 1; s <= kSeats; ++s) {
        const PlayerRecord& p = play.Player(s);
        if (p.StatusAtStart == kOut || p.StatusAtStart == 0) continue;
        out << "seat " << s << " " << p.Name << (p.Status == kOut ? " (out)" : "") << ": square " << p.Position
            << ", cash " << FormatDollars(p.Cash) << ", fortune " << FormatDollars(p.Fortune) << ", turns "
            << p.HistoryLength << ", in prison " << p.PrisonTurns << "\n";
    }
    return out.str();
}

}  // namespace tycorra
