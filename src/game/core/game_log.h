#pragma once
// The game log as data: a list of coloured entries. Ordinary entries alternate between dark brown
// and cream; a few kinds (the bank pass lines) carry a fixed colour of their own.

#include <cstdint>
#include <string>
#include <vector>

namespace tycorra {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb kLogDarkBrown{92, 74, 10};
constexpr Rgb kLogCream{255, 248, 221};
constexpr Rgb kLogBankPass{255, 255, 192};

struct LogLine {
    std::string text;
    Rgb colour;
};

class GameLog {
public:
    // Appends an entry in the next alternating colour.
    const LogLine& Add(std::string text);
    // Appends an entry in a fixed colour, leaving the alternation where it was.
    const LogLine& AddFixed(std::string text, Rgb colour);
    void Clear();
    // Replaces the log with lines read back from a saved game's log file.
    void Restore(std::vector<LogLine> lines, Rgb lastAlternating);

    const std::vector<LogLine>& Lines() const { return lines_; }
    Rgb CurrentColour() const { return current_; }

private:
    std::vector<LogLine> lines_;
    Rgb current_ = kLogCream;  // so that the first entry of a game is dark brown
};

}  // namespace tycorra
