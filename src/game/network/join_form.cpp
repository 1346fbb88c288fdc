#include "game/network/join_form.h"

#include <algorithm>
#include <cctype>

#include "game/core/setup.h"
#include "game/network/join_code.h"

namespace tycorra::net {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A host name's labels, or the digits and colons of an address (an IPv6 address may come in brackets).
bool ReadableAddress(const std::string& address) {
    std::string bare = address;
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') bare = bare.substr(1, bare.size() - 2);
    if (bare.empty() || bare.size() > kLongestHostName) return false;
    return std::all_of(bare.begin(), bare.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '_';
    });
}

std::optional<std::uint16_t> ReadPort(const std::string& text) {
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    const int port = std::stoi(text);
    if (port < 1 || port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

// The code as the host compares it: capitals, without the spaces and dashes it may be read out with.
std::optional<std::string> ReadCode(const std::string& typed) {
    std::string code;
    for (unsigned char c : typed) {
        if (c == ' ' || c == '-') continue;
        const char upper = static_cast<char>(std::toupper(c));
        if (kJoinCodeAlphabet.find(upper) == std::string_view::npos) return std::nullopt;
        code += upper;
    }
    if (code.size() != kJoinCodeLength) return std::nullopt;
    return code;
}

}  // namespace

std::optional<JoinRefusal> CheckHostOfForm(const JoinForm& form, JoinTarget* target) {
    const std::string address = Trimmed(form.address);
    if (address.empty()) return JoinRefusal{kAddressNeeded, JoinField::Address};
    if (!ReadableAddress(address)) return JoinRefusal{kAddressUnreadable, JoinField::Address};
    const auto port = ReadPort(Trimmed(form.port));
    if (!port) return JoinRefusal{kPortNeeded, JoinField::Port};
    if (target) *target = {address, *port, {}, {}};
    return std::nullopt;
}

std::optional<JoinRefusal> CheckJoinForm(const JoinForm& form, JoinTarget* target) {
    JoinTarget host;
    if (auto refusal = CheckHostOfForm(form, &host)) return refusal;
    const auto code = ReadCode(form.code);
    if (!code) return JoinRefusal{kCodeUnreadable, JoinField::Code};
    // A name too long is refused rather than cut, so the player is known by the name they typed; the
    // characters a name may not hold (line breaks, controls) are dropped as a stored name drops them.
    const std::string name = CleanName(form.name, SIZE_MAX);
    if (name.empty() || CleanName(name) != name) return JoinRefusal{kJoinNameNeeded, JoinField::Name};
    if (target) *target = {host.address, host.port, *code, name};
    return std::nullopt;
}

}  // namespace tycorra::net
