#pragma once
// The Internet hall of fame the program was built for: the server's address and the key of the
// verification codes, from the build settings TYCORRA_HALL_OF_FAME_URL, TYCORRA_HALL_OF_FAME_KEY_FILE and
// TYCORRA_HALL_OF_FAME_EMAIL. They live in a small library of their own that each program links
// (cmake/HallOfFameSettings.cmake makes it), so that a test can build a program for a server of its own.
// Empty in a developer's build.

#include <string_view>

namespace tycorra::app {

struct BuiltInServer {
    std::string_view url;    // "http://HOST[:PORT]" or "https://HOST[:PORT]", or empty
    std::string_view key;    // the first line of the key file, or empty
    std::string_view email;  // where a player sends a result by hand, or empty
};

const BuiltInServer& BuiltInHallOfFame();

}  // namespace tycorra::app
