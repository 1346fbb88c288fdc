#include "game/network/state_patch.h"

namespace tycorra::net {

namespace {
constexpr char kLineEnd[] = "\r\n";
}

std::vector<std::string> SavedGameLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(kLineEnd, start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string JoinSavedGameLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) text.append(line).append(kLineEnd);
    return text;
}

StateMessage MakeStateUpdate(const std::vector<std::string>& before, const std::vector<std::string>& after,
                             const std::string& afterText) {
    StateMessage patch;
    patch.whole = false;
    patch.lineCount = after.size();
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i < before.size() && before[i] == after[i]) continue;
        bytes += after[i].size() + 4;
        if (bytes >= afterText.size()) return StateMessage{true, afterText, 0, {}};
        patch.changedLines.emplace_back(i, after[i]);
    }
    return patch;
}

std::optional<std::string> ApplyStateUpdate(const StateMessage& update, std::vector<std::string>& lines) {
    if (update.whole) {
        lines = SavedGameLines(update.text);
        return std::nullopt;
    }
    // Lines past the old end must all be given: a patch may not leave a hole.
    std::vector<bool> given(update.lineCount, false);
    for (const auto& [index, line] : update.changedLines) {
        if (index >= update.lineCount) return "a changed line lies past the end of the game";
        given[index] = true;
    }
    for (std::size_t i = lines.size(); i < update.lineCount; ++i)
        if (!given[i]) return "the update leaves line " + std::to_string(i + 1) + " of the game empty";
    lines.resize(update.lineCount);
    for (const auto& [index, line] : update.changedLines) lines[index] = line;
    return std::nullopt;
}

}  // namespace tycorra::net
