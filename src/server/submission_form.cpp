/*
 * Reads a URL-encoded registration form into a Submission, or into a Refusal with status 400 and a
 * reason. ReadFields splits the body on "&" and "=", percent-decodes both sides and requires every
 * known field exactly once. ReadSubmission then checks the name, the fortune and the code in that
 * order and returns the first refusal. A name that passes goes through FromCodePage.
 */
#include "submission_form.h"

#include <algorithm>
#include <map>
#include <optional>

#include "game/core/code_page.h"
#include "game/core/format.h"
#include "game/core/saved_game_items.h"
#include "game/endgame/hall_of_fame_protocol.h"

namespace tycorra::server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "+" is a blank and "%XX" a byte; a "%" without two hexadecimal digits makes the whole form unreadable.
std::optional<std::string> PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Example: "a%41+b" decodes to "aA b", while "a%4" is refused because fewer than two
            // characters follow the "%". Any byte can come out, zero included, which CheckName
            // later refuses in a name.
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

Refusal Malformed(const std::string& reason) { return Refusal{400, reason}; }

// Splits the body into its fields; each known field must come exactly once and nothing else may come.
std::variant<std::map<std::string, std::string>, Refusal> ReadFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::size_t at = 0;
    // Looping while at <= size turns an empty body or a trailing "&" into an empty part, which has
    // no "=" and is refused. Keys are compared after decoding, so an encoded key counts the same
    // as a plain one in the duplicate check.
    while (at <= body.size()) {
        std::size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) return Malformed("the form has a part without a value");
        auto key = PercentDecode(pair.substr(0, equals));
        auto value = PercentDecode(pair.substr(equals + 1));
        if (!key || !value) return Malformed("the form has a broken %-escape");
        if (std::find(std::begin(kSubmissionFields), std::end(kSubmissionFields), *key) == std::end(kSubmissionFields))
            return Malformed("the form has an unknown field");
        if (!fields.emplace(*key, *value).second) return Malformed("the field " + *key + " comes more than once");
        at = end + 1;
    }
    for (const char* name : kSubmissionFields)
        if (!fields.contains(name)) return Malformed(std::string("the field ") + name + " is missing");
    return fields;
}

// A byte of the game's code page that the players screen can produce: a printable character. Control
// characters never reach a name, and the five bytes the code page leaves open stand for no character.
bool IsNameCharacter(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return false;
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

std::optional<Refusal> CheckName(const std::string& bytes) {
    // An empty name and an all-blank name both give npos, which also ensures that front() and
    // back() below have a character to read.
    if (bytes.find_first_not_of(' ') == std::string::npos) return Malformed("the name is empty");
    if (bytes.front() == ' ' || bytes.back() == ' ') return Malformed("the name has blanks around it, which the game trims");
    // Counted in bytes, since IsNameCharacter takes each byte as one character.
    if (bytes.size() > kLongestSubmittedName)
        return Malformed("the name is longer than " + std::to_string(kLongestSubmittedName) + " characters");
    for (unsigned char c : bytes)
        if (!IsNameCharacter(c)) return Malformed("the name holds a character the game's name box cannot produce");
    return std::nullopt;
}

// A plain decimal as the game writes it: an optional minus, digits, and at most four decimals.
bool IsPlainDecimal(const std::string& text) {
    // Traces: "-12.5" and "300" pass. "12." has no decimals, ".5" has no leading digits, "1.23456"
    // has five decimals, and "+1" and "1e3" have a character outside the pattern, so all four of
    // these are refused.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t digitsFrom = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digitsFrom) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    const std::size_t decimalsFrom = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i == text.size() && i > decimalsFrom && i - decimalsFrom <= 4;
}

std::variant<Money, Refusal> ReadFortune(const std::string& text) {
    if (!IsPlainDecimal(text)) return Malformed("the fortune is not a number");
    Money fortune;
    if (!Money::Parse(text, fortune) || fortune > kLargestPlayable) return Malformed("the fortune is beyond the game's range");
    // The threshold is exclusive: a fortune exactly equal to kSubmissionThreshold is refused.
    if (fortune <= kSubmissionThreshold) return Malformed("the fortune is not above " + FormatDollars(kSubmissionThreshold));
    return fortune;
}

std::optional<Refusal> CheckCode(const std::string& code) {
    // A code is 1 to kLongestCode bytes, each from 0x21 to 0x7E: printable ASCII without the
    // blank.
    if (code.empty() || code.size() > kLongestCode) return Malformed("the code has the wrong length");
    for (unsigned char c : code)
        if (c <= 0x20 || c >= 0x7F) return Malformed("the code holds a character the game never uses");
    return std::nullopt;
}

}  // namespace

std::variant<Submission, Refusal> ReadSubmission(const std::string& body) {
    auto fields = ReadFields(body);
    if (auto* refusal = std::get_if<Refusal>(&fields)) return *refusal;
    auto& values = std::get<std::map<std::string, std::string>>(fields);

    // operator[] inserts nothing here, because ReadFields has already refused any form that lacks
    // a field.
    const std::string& name = values[kNameField];
    const std::string& code = values[kCodeField];
    if (auto refusal = CheckName(name)) return *refusal;
    auto fortune = ReadFortune(values[kFortuneField]);
    if (auto* refusal = std::get_if<Refusal>(&fortune)) return *refusal;
    if (auto refusal = CheckCode(code)) return *refusal;
    return Submission{FromCodePage(name), std::get<Money>(fortune), code};
}

}  // namespace tycorra::server
