#pragma once
// Money: the game's currency, a signed 64-bit fixed-point number with four decimals.
// Sums and comparisons are exact; products and conversions round halves to even; any result that does not
// fit raises MoneyOverflow instead of wrapping, so a runaway fortune can never turn negative. Two amounts
// never multiply: a quantity of shares times a price does (core/quantity.h).

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tycorra {

class MoneyOverflow : public std::overflow_error {
public:
    MoneyOverflow() : std::overflow_error("amount too large for the currency type") {}
};

class Money {
public:
    static constexpr std::int64_t kScale = 10'000;

    constexpr Money() = default;

    static constexpr Money FromRaw(std::int64_t raw) { return Money(raw); }
    static Money FromWhole(std::int64_t dollars) {
        std::int64_t raw;
        if (__builtin_mul_overflow(dollars, kScale, &raw)) throw MoneyOverflow();
        return Money(raw);
    }
    // CCur: nearest representable amount, halves to even.
    static Money FromDouble(double value);
    // Exact decimal text such as "-12.5", "1234", " 7 ", "1.5E+15" (exponent form as saved files may hold).
    // Returns false on anything else, including amounts out of range.
    static bool Parse(const std::string& text, Money& out);

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / kScale; }
    // Whole dollars, rounded halves to even (Round / CLng of the rules).
    std::int64_t RoundedWhole() const;
    // Whole dollars, the largest whole number not above the amount (Int of the rules).
    std::int64_t FloorWhole() const { return raw_ / kScale - (raw_ % kScale < 0 ? 1 : 0); }
    Money Rounded() const { return FromWhole(RoundedWhole()); }
    Money Floored() const { return FromWhole(FloorWhole()); }
    bool IsWhole() const { return raw_ % kScale == 0; }

    // The sums are defined here so that they compile to an add and an overflow test where they are used.
    Money operator+(Money other) const {
        std::int64_t r;
        if (__builtin_add_overflow(raw_, other.raw_, &r)) throw MoneyOverflow();
        return Money(r);
    }
    Money operator-(Money other) const {
        std::int64_t r;
        if (__builtin_sub_overflow(raw_, other.raw_, &r)) throw MoneyOverflow();
        return Money(r);
    }
    Money operator-() const {
        if (raw_ == INT64_MIN) throw MoneyOverflow();
        return Money(-raw_);
    }
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }
    Money operator*(std::int64_t factor) const {
        std::int64_t r;
        if (__builtin_mul_overflow(raw_, factor, &r)) throw MoneyOverflow();
        return Money(r);
    }
    // An amount times a plain number, rounded to four decimals halves to even.
    Money Times(double factor) const { return FromDouble(ToDouble() * factor); }

    constexpr auto operator<=>(const Money&) const = default;

    // Decimal text without grouping: "1234", "-0.5", "12.3456".
    std::string ToPlainString() const;

private:
    constexpr explicit Money(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

inline Money operator""_usd(unsigned long long dollars) { return Money::FromWhole(static_cast<std::int64_t>(dollars)); }

Money Abs(Money m);

}  // namespace tycorra
