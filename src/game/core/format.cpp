#include "game/core/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace tycorra {

namespace {

// The amount with a comma between groups of three digits, and a sign and a "$" in front as asked: the text is
// put together in a buffer and made a string once, for the game formats amounts for every message and log line.
std::string Grouped(long long whole, const char* prefix) {
    const bool negative = whole < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
    char text[40];  // 20 digits, 6 commas, a sign and a prefix
    char* at = text + sizeof text;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) *--at = ',';
        *--at = static_cast<char>('0' + v % 10);
        v /= 10;
        ++digits;
    } while (v != 0);
    for (const char* p = prefix + std::char_traits<char>::length(prefix); p != prefix;) *--at = *--p;
    if (negative) *--at = '-';
    return std::string(at, text + sizeof text);
}

}  // namespace

std::string FormatAmount(long long whole) { return Grouped(whole, ""); }

std::string FormatAmount(Money amount) { return FormatAmount(static_cast<long long>(amount.RoundedWhole())); }
std::string FormatAmount(Quantity quantity) { return FormatAmount(quantity.Fixed()); }

std::string FormatDollars(Money amount) { return Grouped(static_cast<long long>(amount.RoundedWhole()), "$"); }

std::string FormatFixed(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    double rounded = std::nearbyint(value * scale) / scale;
    // to_chars writes "." whatever the user's locale: a rate reads "1.50%" beside "$1,000,000" everywhere.
    char buf[400];
    const auto written = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
    std::string s(buf, written.ptr);
    return s == "-0.00" || s == "-0.0" || s == "-0" ? s.substr(1) : s;
}

std::string FormatPercent(double percent) { return FormatFixed(percent, 2) + "%"; }

std::string Possessive(const std::string& name) {
    bool endsInS = !name.empty() && (name.back() == 's' || name.back() == 'S');
    return endsInS ? "\xC2\xB4" : "\xC2\xB4s";
}

}  // namespace tycorra
