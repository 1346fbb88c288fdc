#include "game/network/state_patch.h"

#include <stdexcept>

namespace tycorra::net {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

SavedGameText::SavedGameText(std::string text) : text_(std::move(text)) {
    if (!text_.empty() && !text_.ends_with(kLineEnd)) text_.append(kLineEnd);
    // Offsets of 32 bits: a saved game is limited far below 4 GB long before it reaches here.
    if (text_.size() > UINT32_MAX) throw std::length_error("a saved game's text is too long to follow");
    for (std::size_t start = 0; start < text_.size(); start = text_.find(kLineEnd, start) + kLineEnd.size())
        starts_.push_back(static_cast<std::uint32_t>(start));
}

std::string_view SavedGameText::Line(std::size_t index) const {
    const std::size_t start = starts_[index];
    const std::size_t end = (index + 1 < starts_.size() ? starts_[index + 1] : text_.size()) - kLineEnd.size();
    return std::string_view(text_).substr(start, end - start);
}

StateMessage MakeStateUpdate(const SavedGameText& before, const SavedGameText& after) {
    StateMessage patch;
    patch.whole = false;
    patch.lineCount = after.LineCount();
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < after.LineCount(); ++i) {
        const std::string_view line = after.Line(i);
        if (i < before.LineCount() && before.Line(i) == line) continue;
        bytes += line.size() + 4;
        if (bytes >= after.Text().size()) return StateMessage{true, after.Text(), 0, {}};
        patch.changedLines.emplace_back(i, std::string(line));
    }
    return patch;
}

std::optional<std::string> ApplyStateUpdate(const StateMessage& update, SavedGameText& held) {
    if (update.whole) {
        held = SavedGameText(update.text);
        return std::nullopt;
    }
    // Each line of the new game is a changed line or the held one at its place; lines past the held end
    // must all be given, since a patch may not leave a hole; a line end inside a line would move every
    // line after it.
    std::vector<const std::string*> given(update.lineCount, nullptr);
    for (const auto& [index, line] : update.changedLines) {
        if (index >= update.lineCount) return "a changed line lies past the end of the game";
        if (line.find(kLineEnd) != std::string::npos) return "a changed line holds a line end";
        given[index] = &line;
    }
    for (std::size_t i = held.LineCount(); i < update.lineCount; ++i)
        if (!given[i]) return "the update leaves line " + std::to_string(i + 1) + " of the game empty";
    std::string text;
    text.reserve(held.Text().size() + 64 * update.changedLines.size());
    for (std::size_t i = 0; i < update.lineCount; ++i) {
        if (given[i])
            text.append(*given[i]);
        else
            text.append(held.Line(i));
        text.append(kLineEnd);
    }
    held = SavedGameText(std::move(text));
    return std::nullopt;
}

}  // namespace tycorra::net
