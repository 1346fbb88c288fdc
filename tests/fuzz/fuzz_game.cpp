#include "fuzz_game.h"

#include <cstdlib>
#include <iostream>

#include "core/setup.h"
#include "core/silent_table.h"

namespace tycorra::fuzz {

namespace {

State Prepare() {
    SilentTable table;
    SeededRandom rnd(1);
    Play play(table, rnd, rnd);
    play.dataFolder = TYCORRA_DATA_DIR;
    if (auto error = PrepareGame(play)) {
        std::cerr << *error << "\n";
        std::abort();
    }
    return play.state;
}

}  // namespace

const State& PreparedState() {
    static const State prepared = Prepare();
    return prepared;
}

}  // namespace tycorra::fuzz
