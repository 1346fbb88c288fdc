#pragma once
// The game log file: rich text that word processors open, one paragraph per log entry, each in its own
// colour from the file's colour table (the alternating dark brown and cream, and the fixed colours such as
// the bank pass lines). Written and read by this small RTF writer and reader of our own.

#include <optional>
#include <string>

#include "core/game_log.h"

namespace tycorra {

std::string WriteRtfLog(const GameLog& log);

struct RtfLog {
    std::vector<LogLine> lines;
    Rgb lastAlternating = kLogCream;  // the alternating colour of the newest alternating entry
};

// Reads a log file written by WriteRtfLog, or the same text saved again by a word processor. Returns
// nothing when the text is not rich text at all.
std::optional<RtfLog> ReadRtfLog(const std::string& rtf);

}  // namespace tycorra
