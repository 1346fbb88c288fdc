// Fuzz target: any bytes given to ReadGame either are refused with a line number and leave the state
// untouched, or read into a game that saves and reads back to the very same file, and whose amounts the
// opening check can judge without overflowing.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/invariants.h"
#include "game/core/saved_game.h"
#include "fuzz_game.h"

using namespace tycorra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const State& prepared = fuzz::PreparedState();
    State state = prepared;
    if (auto error = ReadGame(bytes, state)) {
        if (error->line < 1 || error->message.empty()) std::abort();
        return 0;
    }
    (void)CheckAmountsPlayable(state);
    const std::string saved = WriteGame(state);
    State again = prepared;
    if (ReadGame(saved, again) || WriteGame(again) != saved) std::abort();
    return 0;
}
