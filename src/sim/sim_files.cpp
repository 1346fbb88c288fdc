#include "sim/sim_files.h"

#include "board/turn.h"
#include "core/game_file.h"

namespace tycorra {

std::optional<std::string> ResumeSavedGame(Play& play, const std::string& path) {
    if (auto error = LoadGameFile(play, WithSavExtension(path))) return error;
    StartPlay(play);
    return std::nullopt;
}

std::optional<std::string> SaveSimulatedGame(Play& play, const std::string& path) {
    return SaveGameFile(play, WithSavExtension(path));
}

}  // namespace tycorra
