#pragma once
// The four ways a game can be won, as chosen on the game type screen. The saved game stores the number.

#include <cstdint>

namespace tycorra {

enum class GameType : std::int16_t {
    None = 0,              // no game set up
    FirstToTycorra = 1,    // "First to be a Tycorra": the first to a fortune of a billion wins
    FirstToAmount = 2,     // "First to reach an amount": the first to the amount typed wins
    RichestAfterTime = 3,  // "Richest after time": the clock ends the game, the richest wins
    UntilAllBankrupt = 4,  // "Play until all competitors are bankrupt"
};

constexpr GameType kFirstGameType = GameType::FirstToTycorra;
constexpr GameType kLastGameType = GameType::UntilAllBankrupt;

// The game type with its number 1..4 (as typed on the command line or stored); None for any other number.
constexpr GameType GameTypeOf(int number) {
    return number >= 1 && number <= 4 ? static_cast<GameType>(number) : GameType::None;
}

}  // namespace tycorra
