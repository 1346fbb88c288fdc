#pragma once
// The roundings the market rules use, done exactly on whole numbers where the rule allows it.

#include <cmath>
#include <cstdint>

#include "game/core/money.h"
#include "game/core/rounding.h"

namespace tycorra {

// Round(x) of the rules: nearest whole number, halves to even.
inline std::int64_t RoundEven(double x) { return static_cast<std::int64_t>(std::nearbyint(x)); }
// Int(x) of the rules: the largest whole number not above x. The market's figures stay far inside the
// range of 64-bit whole numbers, so truncating and stepping down below zero gives the floor without a call.
inline std::int64_t Floor(double x) {
    const auto truncated = static_cast<std::int64_t>(x);
    return static_cast<double>(truncated) > x ? truncated - 1 : truncated;
}

// n / d for a positive d, rounded halves to even, without passing through floating point.
inline std::int64_t DivideRoundEven(std::int64_t n, std::int64_t d) { return DivideHalfEven(n, d); }

// n / d for a positive d, rounded down.
inline std::int64_t DivideFloor(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    return (n % d < 0) ? q - 1 : q;
}

inline Money Dollars(std::int64_t whole) { return Money::FromWhole(whole); }

// How many characters a whole number takes written out, a minus sign included: the rules that keep a
// number's leading digits count them this way.
inline int WrittenWidth(std::int64_t n) {
    int width = n < 0 ? 2 : 1;
    for (std::uint64_t rest = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n); rest >= 10; rest /= 10)
        ++width;
    return width;
}

}  // namespace tycorra
