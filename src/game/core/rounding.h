#pragma once
// Whole-number division rounded as the game rounds amounts: halves to even. One definition for every width,
// so that the quick 64-bit path of a product and its 128-bit fallback can never round differently.

namespace tycorra {

// n / d for a positive d, rounded halves to even. Never overflows: the remainder is compared with what is
// left of the divisor rather than doubled.
template <class Int>
constexpr Int DivideHalfEven(Int n, Int d) {
    Int q = n / d;
    Int r = n % d;
    if (r < 0) {
        r += d;
        q -= 1;
    }
    if (r > d - r || (r == d - r && q % 2 != 0)) q += 1;
    return q;
}

}  // namespace tycorra
