#include "game/core/game_file.h"

#include <algorithm>
#include <cctype>

#include "game/board/turn_phase.h"
#include "game/core/disk_files.h"
#include "game/core/invariants.h"
#include "game/core/rtf_log.h"
#include "game/core/setup.h"
#include "game/core/silent_table.h"

namespace tycorra {

namespace {

// A reason for the second line of a message: "the file ..." becomes "The file ...".
std::string Sentence(std::string reason) {
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return reason + ".";
}

// The loaded game's amounts must leave room for the turns to come, and its parts must agree with each
// other, or the first turns would break on it.
std::optional<std::string> BrokenRule(const Play& loaded) {
    if (auto broken = CheckAmountsPlayable(loaded.state)) return broken;
    try {
        return CheckGameState(loaded);
    } catch (const MoneyOverflow&) {
        return "An amount is too large to be added up";
    }
}

// The log of a saved game lies beside the file itself, also when the game is opened or saved through a link.
std::string LogFileOf(const std::string& savedGamePath) { return LogFilePath(FollowLinks(savedGamePath)); }

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Reads the log beside a saved game into `log` and says what was found when it is not the log written with
// this very file: nothing when it is.
std::string ReadLogOf(const std::string& logPath, const std::string& savedGame, RtfLog& log) {
    const std::string theLog = "The log file " + logPath;
    const DiskRead rtf = ReadRegularFile(logPath, kLargestLogFile);
    if (rtf.missing) return "There is no log file " + logPath + " beside the game: the log starts empty.";
    if (!rtf.bytes) return theLog + " was not read: the log starts empty. " + Sentence(rtf.problem);
    if (rtf.bytes->empty()) return theLog + " is empty: the log starts empty.";
    std::optional<RtfLog> read = ReadRtfLog(*rtf.bytes);
    if (!read) return theLog + " is not a log (it holds no rich text): the log starts empty.";
    log = std::move(*read);
    if (!log.gameStamp.empty() && log.gameStamp != SaveStamp(savedGame))
        return theLog + " was written with another save of this game: it may lack entries or hold others.";
    return {};
}

}  // namespace

std::string WithSavExtension(const std::string& path) {
    if (path.size() >= 4 && Lower(path.substr(path.size() - 4)) == ".sav") return path;
    return path + ".sav";
}

std::string LogFilePath(const std::string& savedGamePath) {
    // A path without the extension keeps all its characters, so that the log can never take the game's place.
    if (WithSavExtension(savedGamePath) != savedGamePath) return savedGamePath + ".rtf";
    return savedGamePath.substr(0, savedGamePath.size() - 4) + ".rtf";
}

std::string SavedGameTitle(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.size() - std::min<std::size_t>(4, name.size()));
    return name.empty() ? kUntitled : name;
}

std::string BoardCaption(const std::string& title) { return "Tycorra II - " + title; }

std::string GameNameLabel(const GameRecord& game, const std::string& title) { return title + " - " + GameName(game); }

SaveStep SaveMenuStep(const Play& play) {
    if (Busy(play.Game()) || IsHallOfFameGame(play.state)) return SaveStep::Ignore;
    return play.Game().FilePath == kUntitled ? SaveStep::Dialog : SaveStep::Write;
}

SaveStep SaveAsMenuStep(const Play& play) {
    if (Busy(play.Game())) return SaveStep::Ignore;
    return IsHallOfFameGame(play.state) ? SaveStep::Refuse : SaveStep::Dialog;
}

std::optional<std::string> SaveGameFile(Play& play, const std::string& path, const SavedGameSettings& settings) {
    const std::string game = WriteGame(play.state, settings);
    const std::string logPath = LogFileOf(path);
    // The game goes first and its log carries the game's stamp: a crash between the two renames leaves a
    // new game with the old log, which opening recognises and says.
    const auto problem = ReplaceFiles({{path, game}, {logPath, WriteRtfLog(play.log, SaveStamp(game))}});
    if (problem) {
        const std::string reason =
            problem->file == 0 ? Sentence(problem->reason) : "The log file " + logPath + ": " + problem->reason + ".";
        return "Cannot save file: " + path + "\n" + reason;
    }
    play.Game().FilePath = path;
    return std::nullopt;
}

std::optional<std::string> ReadPlayableGame(const std::string& bytes, Play& prepared, const SavedGameSettings& settings) {
    State read = prepared.state;
    if (auto error = ReadGame(bytes, read, settings)) return error->message;
    std::swap(read, prepared.state);
    if (auto broken = BrokenRule(prepared)) {
        std::swap(read, prepared.state);
        return broken;
    }
    return std::nullopt;
}

std::optional<std::string> LoadGameFile(Play& play, const std::string& path, const SavedGameSettings& settings,
                                        std::string* notice) {
    const std::string failure = "Cannot open file: " + path;
    const DiskRead bytes = ReadRegularFile(path, kLargestSavedGame);
    if (!bytes.bytes) return failure + "\n" + Sentence(bytes.problem);

    SilentTable silent;
    SeededRandom preparation(0x7C0AA11);
    Play fresh(silent, preparation, preparation);
    fresh.dataFolder = play.dataFolder;
    fresh.ui = play.ui;
    fresh.options = play.options;
    if (auto error = PrepareGame(fresh)) return failure + "\n" + *error;
    if (auto error = ReadPlayableGame(*bytes.bytes, fresh, settings)) return failure + "\n" + *error;

    RtfLog log;
    const std::string logNotice = ReadLogOf(LogFileOf(path), *bytes.bytes, log);
    play.state = std::move(fresh.state);
    play.Game().FilePath = path;
    if (play.Game().GameType == GameType::None) play.Game().GameType = GameType::UntilAllBankrupt;
    play.log.Restore(std::move(log.lines), log.lastAlternating);
    if (notice) *notice = logNotice;
    return std::nullopt;
}

}  // namespace tycorra
