#include "game/core/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tycorra {

std::string FormatAmount(long long whole) {
    bool negative = whole < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
    std::string digits = std::to_string(v);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return negative ? "-" + out : out;
}

std::string FormatAmount(Money amount) { return FormatAmount(static_cast<long long>(amount.RoundedWhole())); }
std::string FormatAmount(Quantity quantity) { return FormatAmount(quantity.Fixed()); }

std::string FormatDollars(Money amount) {
    std::string s = FormatAmount(amount);
    return s[0] == '-' ? "-$" + s.substr(1) : "$" + s;
}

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
