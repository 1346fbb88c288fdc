#pragma once
// A saved game as its lines, for tests that edit one line and read the file again.

#include <string>
#include <vector>

namespace tycorra::testing {

// The lines of a saved game, without their CR LF ends.
inline std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        lines.push_back(file.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The saved game of these lines, each ended by CR LF as the writer ends them.
inline std::string Join(const std::vector<std::string>& lines) {
    std::string file;
    for (const auto& line : lines) file += line + "\r\n";
    return file;
}

}  // namespace tycorra::testing
