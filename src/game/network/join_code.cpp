/*
 * Makes and checks join codes. NewJoinCode draws each of the kJoinCodeLength characters on its own
 * from kJoinCodeAlphabet through std::random_device. JoinCodeMatches compares a typed code with
 * the real one after both lose their spaces and dashes and are put in capitals.
 */
#include "game/network/join_code.h"

#include <cctype>
#include <random>

namespace tycorra::net {

std::string NewJoinCode() {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kJoinCodeAlphabet.size() - 1);
    std::string code;
    for (std::size_t i = 0; i < kJoinCodeLength; ++i) code += kJoinCodeAlphabet[pick(device)];
    return code;
}

namespace {

std::string Normalised(std::string_view typed) {
    std::string out;
    for (char c : typed)
        if (c != ' ' && c != '-') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool JoinCodeMatches(std::string_view typed, std::string_view code) {
    const std::string a = Normalised(typed), b = Normalised(code);
    // Every character of the longer is looked at whatever the lengths, so the time tells nothing but them.
    const std::size_t n = std::max(a.size(), b.size());
    // Unequal lengths or an empty real code start the difference at 1, so such input never
    // matches. For example, "ab-cd" and "ABCD" both become "ABCD" and match.
    unsigned difference = a.size() == b.size() && !b.empty() ? 0u : 1u;
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
        difference |= x ^ y;
    }
    return difference == 0;
}

}  // namespace tycorra::net
