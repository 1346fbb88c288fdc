#pragma once
// A player's copy of the game follows the host's through the saved game's text: the whole text once, then
// after every change only the lines that differ, by their place. A copy patched so reads (ReadGame) into
// the host's game exactly.

#include <optional>
#include <string>
#include <vector>

#include "game/network/messages.h"

namespace tycorra::net {

// The saved game's text cut into its lines, each without its line end.
std::vector<std::string> SavedGameLines(const std::string& text);
std::string JoinSavedGameLines(const std::vector<std::string>& lines);

// The update that turns `before` into `after`: the changed lines, or the whole text when that is shorter.
StateMessage MakeStateUpdate(const std::vector<std::string>& before, const std::vector<std::string>& after,
                             const std::string& afterText);

// Applies an update to the lines a player holds; a patch whose places do not fit them is refused with a
// reason and changes nothing.
std::optional<std::string> ApplyStateUpdate(const StateMessage& update, std::vector<std::string>& lines);

}  // namespace tycorra::net
