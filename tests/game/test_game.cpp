/*
 * Builds the test game through the same set-up steps a player takes: players, game type, start. A
 * test can then switch the random source between the seeded stream and a script, optionally once
 * per throw.
 */
#include "test_game.h"

#include <algorithm>
#include <stdexcept>

#include "game/board/turn.h"

namespace tycorra::testing {

// play is declared after table, rnd and looks, so they exist when play is built from them.
TestGame::TestGame(const std::vector<int>& seats, const std::vector<int>& humans) : play(table, rnd, looks) {
    rnd.target = &seeded;
    play.dataFolder = TYCORRA_DATA_DIR;
    if (auto error = PrepareGame(play)) throw std::runtime_error(*error);
    PlayersForm form;
    for (int s : seats) {
        PlayerRow& row = form.rows[static_cast<std::size_t>(s)];
        row.participate = true;
        // Every listed seat is a computer unless it is named in humans.
        row.computer = std::find(humans.begin(), humans.end(), s) == humans.end();
        row.name = "Player " + std::to_string(s);
        row.capital = "20000000";
        row.token = s;
    }
    ApplyPlayers(play, form);
    GameTypeForm type;
    type.type = GameType::UntilAllBankrupt;
    ApplyGameType(play, type);
    StartPlay(play);
}

ScriptedRandom& TestGame::Script(std::initializer_list<float> draws) {
    script = ScriptedRandom(draws);
    rnd.target = &script;
    // Clearing the hooks stops an earlier ScriptAfterMarket from switching sources.
    table.onThrowStart = nullptr;
    table.onMarketDrawn = nullptr;
    return script;
}

ScriptedRandom& TestGame::ScriptAfterMarket(std::initializer_list<float> draws) {
    Script(draws);
    table.onThrowStart = [this] { rnd.target = &seeded; };
    table.onMarketDrawn = [this] { rnd.target = &script; };
    return script;
}

}  // namespace tycorra::testing
