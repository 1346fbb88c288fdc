#include "core/game_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/turn_phase.h"
#include "core/rtf_log.h"
#include "core/setup.h"
#include "core/silent_table.h"

namespace tycorra {

namespace {

namespace fs = std::filesystem;

bool WriteWhole(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    bool written = static_cast<bool>(out);
    out.close();
    return written && !out.fail();
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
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
    const std::string failure = "Cannot save file: " + path;
    const fs::path game = path;
    const fs::path log = LogFilePath(path);
    const fs::path gameTemp = path + ".tmp";
    const fs::path logTemp = log.string() + ".tmp";
    std::error_code ignored;
    auto abandon = [&] {
        fs::remove(gameTemp, ignored);
        fs::remove(logTemp, ignored);
        return failure;
    };
    if (!WriteWhole(gameTemp, WriteGame(play.state, settings)) || !WriteWhole(logTemp, WriteRtfLog(play.log)))
        return abandon();
    // The log goes first: until the saved game itself is replaced, the old game stays what the file holds.
    std::error_code error;
    fs::rename(logTemp, log, error);
    if (error) return abandon();
    fs::rename(gameTemp, game, error);
    if (error) return abandon();
    play.Game().FilePath = path;
    return std::nullopt;
}

std::optional<std::string> LoadGameFile(Play& play, const std::string& path, const SavedGameSettings& settings) {
    const std::string failure = "Cannot open file: " + path;
    std::optional<std::string> bytes = ReadWhole(path);
    if (!bytes) return failure;

    SilentTable silent;
    SeededRandom preparation(0x7C0AA11);
    Play fresh(silent, preparation, preparation);
    fresh.dataFolder = play.dataFolder;
    fresh.ui = play.ui;
    fresh.options = play.options;
    if (auto error = PrepareGame(fresh)) return failure + "\n" + *error;
    if (auto error = ReadGame(*bytes, fresh.state, settings)) return failure + "\n" + error->message;

    RtfLog log;
    if (std::optional<std::string> rtf = ReadWhole(LogFilePath(path)))
        log = ReadRtfLog(*rtf).value_or(RtfLog{});
    play.state = std::move(fresh.state);
    play.Game().FilePath = path;
    if (play.Game().GameType == 0) play.Game().GameType = 4;
    play.log.Restore(std::move(log.lines), log.lastAlternating);
    return std::nullopt;
}

}  // namespace tycorra
