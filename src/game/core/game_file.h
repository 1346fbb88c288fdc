#pragma once
// Saving and opening a game on disk: the saved game with its log file beside it, the file-name rules and
// the titles that show the game's name.

#include <optional>
#include <string>

#include "game/core/play.h"
#include "game/core/saved_game.h"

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

// The largest saved game and log file that are read. A saved game is about 0.6 MB and grows by a few
// bytes a throw; a log by about 0.1 MB every thousand throws. Anything larger is no file of this game.
constexpr std::size_t kLargestSavedGame = 64u << 20;
constexpr std::size_t kLargestLogFile = 8u << 20;

// Writes the game to `path` and its log, stamped with the game (SaveStamp), beside it: LogFilePath of the
// file the path names, so that a link's game and log stay together at the link's target. Each file is
// written completely to a temporary file and flushed to the disk first; then the game and then the log
// replace the old ones, so a crash leaves the previous files, the new ones, or a new game with an old log
// that opening recognises. A write-protected file is refused; two programs saving into one folder take
// turns. On success Game.FilePath becomes the path; on failure the text is "Cannot save file: " + path
// and, on a new line, the reason (naming the log file when the log is at fault), and nothing else changed.
std::optional<std::string> SaveGameFile(Play& play, const std::string& path, const SavedGameSettings& settings = {});

// Reads a saved game's bytes into `prepared`, a freshly prepared game, when they read completely, its
// amounts leave room for the turns to come and its parts agree with each other (the invariants of every
// throw); otherwise returns the first bad line or broken rule and leaves the game as it was.
std::optional<std::string> ReadPlayableGame(const std::string& bytes, Play& prepared,
                                            const SavedGameSettings& settings = {});

// Opens a saved game: reads the file (a regular file of at most kLargestSavedGame bytes) into a freshly
// prepared game, checks that it reads completely, that its amounts leave room for the turns to come and
// that its parts agree with each other (the invariants of every throw), and only then replaces the game
// in memory, restores the log from the log file beside the file the path names, and sets Game.FilePath;
// a game type of 0 plays as type 4. On failure the text is "Cannot open file: " + path, followed on a new
// line by the first bad line or broken rule, and the game in memory is untouched. A missing, unreadable
// or empty log file, or one that holds no rich text, leaves the log empty; one written with another save
// of the game is still shown. Each is said in `notice` when given; the notice stays empty for the log
// saved with the game.
// Start play afterwards with StartPlay.
std::optional<std::string> LoadGameFile(Play& play, const std::string& path, const SavedGameSettings& settings = {},
                                        std::string* notice = nullptr);

}  // namespace tycorra
