/*
 * Loads a saved game into a Play and starts play on it, or saves one. Both directions pass the
 * name through WithSavExtension.
 */
#include "sim/sim_files.h"

#include <iostream>

#include "game/board/turn.h"
#include "game/core/game_file.h"

namespace tycorra {

std::optional<std::string> ResumeSavedGame(Play& play, const std::string& path) {
    std::string notice;
    if (auto error = LoadGameFile(play, WithSavExtension(path), {}, &notice)) return error;
    // A load that succeeds with a notice prints the notice to standard error. Play starts only
    // after an error-free load.
    if (!notice.empty()) std::cerr << notice << "\n";
    StartPlay(play);
    return std::nullopt;
}

std::optional<std::string> SaveSimulatedGame(Play& play, const std::string& path) {
    return SaveGameFile(play, WithSavExtension(path));
}

}  // namespace tycorra
