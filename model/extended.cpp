// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extended.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace army {
namespace {

// A 128-bit unsigned integer, enough to hold any exact product of two significands and any
// aligned sum with 64 guard bits. Written out so the model needs no compiler extension.
struct TWide {
    uint64_t hi = 0;
    uint64_t lo = 0;
};

constexpr uint64_t TopBit = uint64_t{1} << 63;

TWide MultiplyWide(uint64_t a, uint64_t b) {
    const uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
    const uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const uint64_t low = aLo * bLo;
    const uint64_t mid1 = aHi * bLo;
    const uint64_t mid2 = aLo * bHi;
    const uint64_t high = aHi * bHi;
    const uint64_t midSum = (low >> 32) + (mid1 & 0xFFFFFFFFu) + (mid2 & 0xFFFFFFFFu);
    return {high + (mid1 >> 32) + (mid2 >> 32) + (midSum >> 32),
            (midSum << 32) | (low & 0xFFFFFFFFu)};
}

TWide Add(TWide a, TWide b, bool& carry) {
    const uint64_t lo = a.lo + b.lo;
    const uint64_t loCarry = lo < a.lo ? 1 : 0;
    const uint64_t hi = a.hi + b.hi + loCarry;
    carry = hi < a.hi || (hi == a.hi && loCarry != 0);
    return {hi, lo};
}

TWide Subtract(TWide a, TWide b) {  // requires a >= b
    const uint64_t borrow = a.lo < b.lo ? 1 : 0;
    return {a.hi - b.hi - borrow, a.lo - b.lo};
}

// Shifts right, folding every bit shifted out into bit 0 so that rounding still sees it.
TWide ShiftRightSticky(TWide w, uint32_t n) {
    if (n == 0) {
        return w;
    }
    if (n >= 128) {
        return {0, (w.hi | w.lo) != 0 ? 1u : 0u};
    }
    if (n >= 64) {
        const uint64_t lost = (n == 64 ? 0 : w.hi << (128 - n)) | w.lo;
        return {0, (n == 64 ? w.hi : w.hi >> (n - 64)) | (lost != 0 ? 1 : 0)};
    }
    const uint64_t lost = w.lo << (64 - n);
    return {w.hi >> n, (w.lo >> n) | (w.hi << (64 - n)) | (lost != 0 ? 1 : 0)};
}

TWide ShiftLeft(TWide w, uint32_t n) {  // n < 128
    if (n == 0) {
        return w;
    }
    if (n >= 64) {
        return {w.lo << (n - 64), 0};
    }
    return {(w.hi << n) | (w.lo >> (64 - n)), w.lo << n};
}

uint32_t CountLeadingZeros(TWide w) {
    return w.hi != 0 ? std::countl_zero(w.hi) : 64 + std::countl_zero(w.lo);
}

}  // namespace

// The one rounding step: w (bit 127 set) × 2^power becomes the nearest value with a 64-bit
// significand, ties to the even significand.
static TExtended RoundToExtended(bool negative, TWide w, int32_t power) {
    uint64_t significand = w.hi;
    int32_t resultPower = power + 64;
    const bool roundBit = (w.lo & TopBit) != 0;
    const bool stickyBits = (w.lo & ~TopBit) != 0;
    if (roundBit && (stickyBits || (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of the top: 1.111…1 rounded up to 10.000…0
            significand = TopBit;
            ++resultPower;
        }
    }
    return TExtended::FromParts(negative, significand, resultPower);
}

TExtended TExtended::FromInt(int64_t value) {
    if (value == 0) {
        return {};
    }
    const bool negative = value < 0;
    const uint64_t magnitude =
        negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return {negative, magnitude << shift, -shift};
}

TExtended operator*(TExtended a, TExtended b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsZero() || b.IsZero()) {
        return {negative, 0, 0};
    }
    TWide product = MultiplyWide(a.significand_, b.significand_);
    int32_t power = a.power_ + b.power_;
    if ((product.hi & TopBit) == 0) {  // both significands are >= 2^63, so one shift normalises
        product = ShiftLeft(product, 1);
        --power;
    }
    return RoundToExtended(negative, product, power);
}

TExtended operator+(TExtended a, TExtended b) {
    if (a.IsZero() || b.IsZero()) {
        if (a.IsZero() && b.IsZero()) {
            return {a.negative_ && b.negative_, 0, 0};
        }
        return a.IsZero() ? b : a;
    }
    const bool aIsLarger =
        a.power_ != b.power_ ? a.power_ > b.power_ : a.significand_ >= b.significand_;
    const TExtended& big = aIsLarger ? a : b;
    const TExtended& small = aIsLarger ? b : a;

    // Both significands sit in the upper half, the lower half holds guard bits.
    const TWide bigWide{big.significand_, 0};
    const auto distance = static_cast<uint32_t>(static_cast<int64_t>(big.power_) - small.power_);
    const TWide smallWide = ShiftRightSticky({small.significand_, 0}, distance);
    int32_t power = big.power_ - 64;

    if (big.negative_ == small.negative_) {
        bool carry = false;
        TWide sum = Add(bigWide, smallWide, carry);
        if (carry) {
            sum = ShiftRightSticky(sum, 1);
            sum.hi |= TopBit;
            ++power;
        }
        return RoundToExtended(big.negative_, sum, power);
    }
    const TWide difference = Subtract(bigWide, smallWide);
    if (difference.hi == 0 && difference.lo == 0) {
        return {};  // x - x is +0 when rounding to nearest
    }
    const uint32_t shift = CountLeadingZeros(difference);
    return RoundToExtended(big.negative_, ShiftLeft(difference, shift),
                           power - static_cast<int32_t>(shift));
}

int64_t TExtended::RoundToInt64() const {
    constexpr int64_t Indefinite = std::numeric_limits<int64_t>::min();
    if (IsZero() || power_ < -64) {
        return 0;  // below 2^64 × 2^-65 = 0.5 in magnitude
    }
    if (power_ >= 0) {
        // Magnitude is at least 2^63: out of range, or exactly -2^63, which is the same bits.
        return Indefinite;
    }
    const auto shift = static_cast<uint32_t>(-power_);  // 1 to 64
    uint64_t whole = shift == 64 ? 0 : significand_ >> shift;
    const uint64_t fraction =
        shift == 64 ? significand_ : significand_ & ((uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    if (fraction > half || (fraction == half && (whole & 1) != 0)) {
        ++whole;
    }
    if (whole > TopBit || (whole == TopBit && !negative_)) {
        return Indefinite;
    }
    return negative_ ? static_cast<int64_t>(uint64_t{0} - whole) : static_cast<int64_t>(whole);
}

}  // namespace army
