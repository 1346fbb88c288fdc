#pragma once
// The code a host gives to the players it expects: drawn from the machine's own source of randomness, never
// from the game's stream (drawing it must not change play), and compared in a time that does not depend on
// where the first wrong character is.

#include <string>
#include <string_view>

namespace tycorra::net {

// Letters and digits that cannot be mistaken for each other when read aloud or typed (no 0/O, 1/I/L).
constexpr std::string_view kJoinCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::size_t kJoinCodeLength = 8;

std::string NewJoinCode();
// Whether a typed code is the code: upper or lower case alike, spaces and dashes ignored.
bool JoinCodeMatches(std::string_view typed, std::string_view code);

}  // namespace tycorra::net
