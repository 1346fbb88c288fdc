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

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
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
    // The game goes first and its log carries the game's stamp: a crash between the two renames leaves a
    // new game with the old log, which opening recognises and says.
    const auto problem = ReplaceFiles({{path, game}, {LogFilePath(path), WriteRtfLog(play.log, SaveStamp(game))}});
    if (problem) return "Cannot save file: " + path + "\n" + Sentence(*problem);
    play.Game().FilePath = path;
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
    if (auto error = ReadGame(*bytes.bytes, fresh.state, settings)) return failure + "\n" + error->message;
    if (auto broken = BrokenRule(fresh)) return failure + "\n" + *broken;

    RtfLog log;
    std::string logNotice;
    const DiskRead rtf = ReadRegularFile(LogFilePath(path), kLargestLogFile);
    if (rtf.bytes) {
        log = ReadRtfLog(*rtf.bytes).value_or(RtfLog{});
        if (!log.gameStamp.empty() && log.gameStamp != SaveStamp(*bytes.bytes))
            logNotice = "The log file " + LogFilePath(path) +
                        " was written with another save of this game (a save was interrupted): it may lack the "
                        "newest entries.";
    } else if (!rtf.missing) {
        logNotice = "The log file " + LogFilePath(path) + " was not read. " + Sentence(rtf.problem);
    }
    play.state = std::move(fresh.state);
    play.Game().FilePath = path;
    if (play.Game().GameType == GameType::None) play.Game().GameType = GameType::UntilAllBankrupt;
    play.log.Restore(std::move(log.lines), log.lastAlternating);
    if (notice) *notice = logNotice;
    return std::nullopt;
}

}  // namespace tycorra
