// SPDX-License-Identifier: GPL-3.0-or-later
// A software model of the 80-bit extended floating-point format: a sign, a binary exponent and
// a 64-bit significand with an explicit leading bit. Every operation rounds its exact result once,
// to nearest with ties to even, so the figures do not depend on the compiler, its flags, the FPU
// control word or the width of long double.
//
// Only finite values are modelled. The calculation keeps every value far inside the format's
// normal range (below 2^49 in magnitude), so infinities, NaNs and subnormals never arise.
#pragma once

#include <cstdint>

namespace army {

class TExtended {
public:
    constexpr TExtended() = default;

    // The value (-1)^negative × significand × 2^power, exactly as given. A non-zero significand
    // must have its top bit set, as the format stores it.
    static constexpr TExtended FromParts(bool negative, uint64_t significand, int32_t power) {
        return TExtended(negative, significand, power);
    }

    static TExtended FromInt(int64_t value);  // exact: every int64 fits a 64-bit significand

    friend TExtended operator*(TExtended a, TExtended b);
    friend TExtended operator+(TExtended a, TExtended b);

    // Nearest integer, ties to even. Out of the int64 range gives INT64_MIN, as the x87 does.
    int64_t RoundToInt64() const;

    constexpr bool IsZero() const { return significand_ == 0; }
    constexpr bool Negative() const { return negative_; }
    constexpr uint64_t Significand() const { return significand_; }
    constexpr int32_t Power() const { return power_; }

    friend constexpr bool operator==(TExtended, TExtended) = default;

private:
    constexpr TExtended(bool negative, uint64_t significand, int32_t power)
        : significand_(significand), power_(power), negative_(negative) {}

    // In this order the value packs into 16 bytes and travels in two registers.
    uint64_t significand_ = 0;  // zero, or with bit 63 set
    int32_t power_ = 0;         // value = significand × 2^power
    bool negative_ = false;
};

}  // namespace army
