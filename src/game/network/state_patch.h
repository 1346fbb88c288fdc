#pragma once
// A player's copy of the game follows the host's through the saved game's text: the whole text once, then
// after every change only the lines that differ, by their place. A copy patched so reads (ReadGame) into
// the host's game exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/network/messages.h"

namespace tycorra::net {

// A saved game's text and where each of its lines starts. A game is about 100,000 lines, most of them a
// few characters long (the bond owners), so the host and every player keep it as one text rather than a
// string a line: lines compare and patch as views into it. Every line ends with the line end, the last
// one too (a text that lacks it at the end is given it).
class SavedGameText {
public:
    SavedGameText() = default;
    explicit SavedGameText(std::string text);

    std::size_t LineCount() const { return starts_.size(); }
    // Line `index`, without its line end.
    std::string_view Line(std::size_t index) const;
    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }

    friend bool operator==(const SavedGameText& a, const SavedGameText& b) { return a.text_ == b.text_; }

private:
    std::string text_;
    std::vector<std::uint32_t> starts_;  // where each line starts in text_
};

// The update that turns `before` into `after`: the changed lines, or the whole text when that is shorter.
StateMessage MakeStateUpdate(const SavedGameText& before, const SavedGameText& after);

// Applies an update to the game a player holds; a patch whose places do not fit it is refused with a reason
// and changes nothing.
std::optional<std::string> ApplyStateUpdate(const StateMessage& update, SavedGameText& held);

}  // namespace tycorra::net
