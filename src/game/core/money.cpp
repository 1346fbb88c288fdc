/*
 * Implements the parts of Money that are not inline: conversion from double and from text,
 * rounding to whole dollars halves to even, decimal formatting, and the 128-bit path for a
 * quantity times a price. A result outside 64 bits raises MoneyOverflow, except in Parse, which
 * returns false instead. Parse reads plain decimals digit by digit in 128 bits, so they are exact;
 * only exponent text goes through double.
 */
#include "game/core/money.h"

#include "game/core/quantity.h"
#include "game/core/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tycorra {

namespace {

// A product of two 64-bit figures always fits in 128 bits; __extension__ keeps pedantic builds
// from rejecting the non-standard type.
__extension__ typedef __int128 Wide;  // wide enough for any product of two amounts

std::int64_t Narrow(Wide v) {
    if (v > INT64_MAX || v < INT64_MIN) throw MoneyOverflow();
    return static_cast<std::int64_t>(v);
}

}  // namespace

Money Money::FromDouble(double value) {
    // The value is scaled before rounding, so 1.23456 becomes 12345.6, then 12346, which is
    // 1.2346.
    double scaled = std::nearbyint(value * static_cast<double>(kScale));  // default rounding: halves to even
    if (!std::isfinite(scaled) || scaled >= 9.2233720368547758e18 || scaled < -9.2233720368547758e18)
        throw MoneyOverflow();
    return Money(static_cast<std::int64_t>(scaled));
}

bool Money::Parse(const std::string& text, Money& out) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    std::size_t e = text.find_last_not_of(" \t\r\n");
    std::string s = text.substr(b, e - b + 1);
    bool exponent = s.find_first_of("eE") != std::string::npos;
    if (exponent) {
        // Exponent form only appears for large rounded values; it goes through double.
        // from_chars reads the C notation whatever the user's locale ("1.5E+15", never "1,5E+15").
        double v = 0;
        const char* first = s.c_str() + (s[0] == '+' ? 1 : 0);
        auto [end, ec] = std::from_chars(first, s.c_str() + s.size(), v);
        if (ec != std::errc() || end != s.c_str() + s.size()) return false;
        try {
            out = FromDouble(v);
        } catch (const MoneyOverflow&) {
            return false;
        }
        return true;
    }
    std::size_t i = 0;
    bool negative = false;
    if (s[i] == '-' || s[i] == '+') negative = s[i++] == '-';
    Wide whole = 0;
    Wide frac = 0;
    int fracDigits = 0;
    bool anyDigit = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        whole = whole * 10 + (s[i] - '0');
        anyDigit = true;
        if (whole > INT64_MAX) return false;
    }
    bool extraFraction = false;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            anyDigit = true;
            // Digits past the fourth are accepted only as zeros: "1.23450" parses, but "1.23456"
            // fails rather than being rounded.
            if (fracDigits < 4) {
                frac = frac * 10 + (s[i] - '0');
                ++fracDigits;
            } else if (s[i] != '0') {
                extraFraction = true;
            }
        }
    }
    // At least one digit is needed on one side of the point: "5." and ".5" pass, but "." and "-"
    // fail, and so does any leftover character.
    if (!anyDigit || i != s.size() || extraFraction) return false;
    // Example: "-12.5" gives whole 12 and frac 5 with one digit; frac is padded to 5000, so raw is
    // 125000 and then -125000.
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    Wide raw = whole * kScale + frac;
    if (negative) raw = -raw;
    // The range is checked after the sign, so the most negative amount, -922337203685477.5808,
    // still parses.
    if (raw > INT64_MAX || raw < INT64_MIN) return false;
    out = Money(static_cast<std::int64_t>(raw));
    return true;
}

// Raw 25000 (2.5) gives 2, 35000 (3.5) gives 4, and -25000 gives -2.
std::int64_t Money::RoundedWhole() const { return DivideHalfEven(raw_, kScale); }

// Both figures carry four decimals, so the product carries eight and is divided back by kScale.
// Example: 2.5 shares at 3.3333 is 833325000 / 10000 = 83332.5, which rounds to even as 83332,
// that is 8.3332.
Money WideProduct(Quantity quantity, Money price) {
    return Money::FromRaw(Narrow(
        DivideHalfEven(static_cast<Wide>(quantity.Fixed().Raw()) * price.Raw(), static_cast<Wide>(Money::kScale))));
}

std::string Money::ToPlainString() const {
    Wide v = raw_;
    bool negative = v < 0;
    if (negative) v = -v;
    auto whole = static_cast<unsigned long long>(v / kScale);
    auto frac = static_cast<unsigned long long>(v % kScale);
    std::string s = (negative ? "-" : "") + std::to_string(whole);
    if (frac != 0) {
        std::string f = std::to_string(frac);
        // The fraction is left-padded to four digits and then trailing zeros are trimmed: raw 5
        // prints "0.0005" and raw 123400 prints "12.34".
        f.insert(0, 4 - f.size(), '0');
        while (f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return s;
}

Money Abs(Money m) { return m < Money() ? -m : m; }

}  // namespace tycorra
