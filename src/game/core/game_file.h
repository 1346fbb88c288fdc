#pragma once
// Saving and opening a game on disk: the saved game with its log file beside it, the file-name rules and
// the titles that show the game's name.

#include <optional>
#include <string>

#include "core/play.h"
#include "core/saved_game.h"

namespace tycorra {

constexpr char kCannotSaveHallOfFame[] = "You can't save the game if you're playing for Hall of Fame on the Internet.";

// The path with ".sav" appended, unless its last four characters are ".sav" in any case.
std::string WithSavExtension(const std::string& path);
// The log file of a saved game: its ".sav" replaced by ".rtf" (".rtf" appended to a path without it).
std::string LogFilePath(const std::string& savedGamePath);
// The game's name for the titles: the file name without folder and without its last four characters,
// "namnlös" when that leaves nothing.
std::string SavedGameTitle(const std::string& path);
// "Tycorra II - " + title, and the game name label: title + " - " + the game type's name.
std::string BoardCaption(const std::string& title);
std::string GameNameLabel(const GameRecord& game, const std::string& title);

// What the File menu's "Save" and "Save as..." do in the present state of the game.
enum class SaveStep {
    Ignore,    // a throw is running, or "Save" in a hall-of-fame game
    Refuse,    // "Save as..." in a hall-of-fame game: show kCannotSaveHallOfFame
    Dialog,    // ask for a path with the save dialog, then SaveGameFile
    Write,     // SaveGameFile to Game.FilePath
};
SaveStep SaveMenuStep(const Play& play);
SaveStep SaveAsMenuStep(const Play& play);

// Writes the game to `path` and its log to LogFilePath(path). Each file is written completely to a
// temporary file in the same folder first and then renamed over the old one, so a failure or a crash
// leaves the previous files whole. On success Game.FilePath becomes the path; on failure the text is
// "Cannot save file: " + path and nothing else changed.
std::optional<std::string> SaveGameFile(Play& play, const std::string& path, const SavedGameSettings& settings = {});

// Opens a saved game: prepares a fresh game, reads the whole file into it and checks it, and only then
// replaces the game in memory, restores the log from the log file (an unreadable log file leaves the log
// empty) and sets Game.FilePath; a game type of 0 plays as type 4. On failure the text is
// "Cannot open file: " + path, followed on a new line by the first bad line, and the game in memory is
// untouched. Start play afterwards with StartPlay.
std::optional<std::string> LoadGameFile(Play& play, const std::string& path, const SavedGameSettings& settings = {});

}  // namespace tycorra
