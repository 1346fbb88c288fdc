#pragma once
// Saved games in the simulator: a game is saved after its throws and can be resumed from the file.

#include <optional>
#include <string>

#include "game/core/play.h"

namespace tycorra {

// Opens the saved game and starts play on it, as opening it on the board does.
std::optional<std::string> ResumeSavedGame(Play& play, const std::string& path);
// Saves the game with its log beside it (".sav" is appended unless the name ends in it).
std::optional<std::string> SaveSimulatedGame(Play& play, const std::string& path);

}  // namespace tycorra
