#pragma once
// The game log file: rich text that word processors open, one paragraph per log entry, each in its own
// colour from the file's colour table (the alternating dark brown and cream, and the fixed colours such as
// the bank pass lines). Written and read by this small RTF writer and reader of our own.

#include <optional>
#include <string>

#include "game/core/game_log.h"

namespace tycorra {

// `gameStamp`, when given, names the saved game the log was written with (see SaveStamp); word
// processors ignore it.
std::string WriteRtfLog(const GameLog& log, const std::string& gameStamp = {});

struct RtfLog {
    std::vector<LogLine> lines;
    Rgb lastAlternating = kLogCream;  // the alternating colour of the newest alternating entry
    std::string gameStamp;            // empty in logs written without one, or saved again elsewhere
};

// The most entries a log keeps when read back: the newest ones. A real game stays far below it; a log
// blown up by hand must not stall the board that shows it.
constexpr std::size_t kMostLogLinesRead = 20'000;

// Reads a log file written by WriteRtfLog, or the same text saved again by a word processor. Returns
// nothing when the text is not rich text at all.
std::optional<RtfLog> ReadRtfLog(const std::string& rtf);

// The stamp that ties a log to the saved game written with it: a digest of the saved game's bytes, so
// that a log left beside another save of the game (by a crash between the two renames) is recognised.
std::string SaveStamp(const std::string& savedGameBytes);

}  // namespace tycorra
