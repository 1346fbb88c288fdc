#pragma once
// The saved game file: every saved field of the game, one item per line, CR LF line ends, in a fixed
// order of blocks (A game, B players, C companies, D groups, E cash check, F..H market, I bonds,
// J fortune histories, K..L rates and indices, M news). Texts are stored in the game's 8-bit code page
// (Windows-1252, see code_page.h); a character outside it is written as "?".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/saved_game_items.h"
#include "game/core/state.h"

namespace tycorra {

// The two constants of the cash check: each seat's cash in whole units of cashCheckUnit (halves to even)
// times cashCheckFactor. Writer and reader must use the same values; the defaults are the ones every
// file of this game is written with.
struct SavedGameSettings {
    Money cashCheckUnit = Money::FromWhole(1'000'000);
    std::int64_t cashCheckFactor = 7;
};

struct ReadError {
    int line = 0;         // the first line that is wrong (one past the last line when the file ends early)
    std::string message;  // "line N: ..."
};

// The whole file, ready to be written byte for byte.
std::string WriteGame(const State& state, const SavedGameSettings& settings = {});

// Reads a whole file into `state`, which holds a prepared game (the fields a file does not carry keep
// their values). Every item is checked against its range (saved_game_items.h) before anything is sized
// by it, and the fields that must agree as they are read (seats in the game, buildings within what a
// site allows) are checked with it. On an error the state is left exactly as it was. Applies the cash check; a game type of 0 is left for the caller to treat.
std::optional<ReadError> ReadGame(const std::string& bytes, State& state, const SavedGameSettings& settings = {});

// The first field of the state outside the range its item may hold in a saved game, named with its value.
// What the reader refuses in a file, this finds in a game in play.
std::optional<std::string> CheckSavedItems(const State& state);

// The item each line of the state's saved game holds, in the order of the file.
std::vector<Item> ItemsOfLines(const State& state);

// The cash check value of one seat.
std::int64_t CashCheckValue(Money cash, const SavedGameSettings& settings);

}  // namespace tycorra
