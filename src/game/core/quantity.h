#pragma once
// Quantity: a number of shares, or of bond series. The game keeps it with the currency's four decimals,
// because a saved game stores it so and a share split can leave a fraction, but a quantity is not an
// amount: quantities add to and compare with quantities, grow by a whole factor in a split, and a quantity
// times a price is an amount. Nothing else mixes the two.

#include <compare>
#include <cstdint>

#include "game/core/money.h"
#include "game/core/rounding.h"

namespace tycorra {

class Quantity {
public:
    constexpr Quantity() = default;

    static Quantity Whole(std::int64_t n) { return Quantity(Money::FromWhole(n)); }
    // The quantity with the same four-decimal figure as an amount: for reading saved games and forms,
    // which keep quantities in the currency's column.
    static constexpr Quantity FromFixed(Money fixed) { return Quantity(fixed); }
    // The four-decimal figure, for writing saved games and formatting.
    constexpr Money Fixed() const { return fixed_; }

    bool IsWhole() const { return fixed_.IsWhole(); }
    std::int64_t FloorWhole() const { return fixed_.FloorWhole(); }
    double ToDouble() const { return fixed_.ToDouble(); }

    Quantity operator+(Quantity other) const { return Quantity(fixed_ + other.fixed_); }
    Quantity operator-(Quantity other) const { return Quantity(fixed_ - other.fixed_); }
    Quantity operator-() const { return Quantity(-fixed_); }
    Quantity& operator+=(Quantity other) { return *this = *this + other; }
    Quantity& operator-=(Quantity other) { return *this = *this - other; }
    // A split multiplies every holding by a whole factor.
    Quantity operator*(std::int64_t factor) const { return Quantity(fixed_ * factor); }

    constexpr auto operator<=>(const Quantity&) const = default;

private:
    constexpr explicit Quantity(Money fixed) : fixed_(fixed) {}
    Money fixed_;
};

// What a quantity is worth at a price, rounded to four decimals halves to even, with the product of the two
// four-decimal figures taken in 128 bits: for the rare product beyond 64 bits.
Money WideProduct(Quantity quantity, Money price);

// What a quantity is worth at a price, rounded to four decimals halves to even. The game's quantities and
// prices are small, so the product of their figures nearly always fits 64 bits and is divided there; the
// 128-bit path rounds the same way and raises MoneyOverflow for a result beyond the currency.
inline Money operator*(Quantity quantity, Money price) {
    std::int64_t product;
    if (__builtin_mul_overflow(quantity.Fixed().Raw(), price.Raw(), &product)) return WideProduct(quantity, price);
    return Money::FromRaw(DivideHalfEven(product, Money::kScale));
}
inline Money operator*(Money price, Quantity quantity) { return quantity * price; }

inline Quantity operator""_shares(unsigned long long n) { return Quantity::Whole(static_cast<std::int64_t>(n)); }

}  // namespace tycorra
