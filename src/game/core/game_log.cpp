/*
 * Appends log entries and resets or restores the alternation state that the next Add flips from.
 */
#include "game/core/game_log.h"

namespace tycorra {

const LogLine& GameLog::Add(std::string text) {
    // Flips first: from cream the entry is dark brown, from dark brown cream.
    current_ = current_ == kLogDarkBrown ? kLogCream : kLogDarkBrown;
    lines_.push_back({std::move(text), current_});
    return lines_.back();
}

const LogLine& GameLog::AddFixed(std::string text, Rgb colour) {
    lines_.push_back({std::move(text), colour});
    return lines_.back();
}

void GameLog::Clear() {
    lines_.clear();
    current_ = kLogCream;
}

void GameLog::Restore(std::vector<LogLine> lines, Rgb lastAlternating) {
    lines_ = std::move(lines);
    current_ = lastAlternating;
}

}  // namespace tycorra
