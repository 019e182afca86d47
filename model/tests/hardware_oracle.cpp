// SPDX-License-Identifier: GPL-3.0-or-later
// Built without fast-math or contraction, so each long double operation is one x87 instruction
// rounded once at the start-up precision (64-bit significand, nearest, ties to even).
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/tests/oracle.h"

namespace oracle {

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__)) && !defined(__FAST_MATH__)
// Chooses between two sets of definitions for the same two functions, so the tests link on every
// platform and learn at run time whether a hardware oracle exists.
#define BRIVOLT_HARDWARE_EXTENDED 1
#endif

#ifdef BRIVOLT_HARDWARE_EXTENDED
namespace {

using army::TExtended;

// The x87 memory layout: 64-bit significand, then sign and 15-bit biased exponent.
long double ToLongDouble(TExtended value) {
    // Only 10 bytes carry the value; long double is usually padded to 12 or 16, and the padding
    // stays zero.
    unsigned char bytes[sizeof(long double)] = {};
    const uint64_t significand = value.Significand();
    // Power belongs to the lowest bit, the stored exponent to the highest, hence + 63 before the
    // bias of 16383. For 1 that is -63 + 63 + 16383 = 16383. A zero needs exponent 0, and other
    // values must land between 1 and 32766.
    const auto biased = static_cast<uint16_t>(value.IsZero() ? 0 : value.Power() + 63 + 16383);
    const auto signAndExponent = static_cast<uint16_t>((value.Negative() ? 0x8000 : 0) | biased);
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double result;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

TExtended FromLongDouble(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    uint64_t significand;
    uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const bool negative = (signAndExponent & 0x8000) != 0;
    // A zero comes back with power 0 and its sign kept, so -0 survives the round trip.
    if (significand == 0) {
        return TExtended::FromParts(negative, 0, 0);
    }
    return TExtended::FromParts(negative, significand, (signAndExponent & 0x7FFF) - 16383 - 63);
}

class THardwareOracle final : public TOracle {
public:
    TExtended Multiply(TExtended a, TExtended b) override {
        // The volatile makes the product a stored long double that is read back, so the conversion
        // works on that value.
        const volatile long double product = ToLongDouble(a) * ToLongDouble(b);
        return FromLongDouble(product);
    }
    TExtended Add(TExtended a, TExtended b) override {
        const volatile long double sum = ToLongDouble(a) + ToLongDouble(b);
        return FromLongDouble(sum);
    }
    // llrint follows the current rounding mode, which by default is nearest with ties to even, as
    // the model rounds.
    int64_t RoundToInt64(TExtended a) override { return std::llrint(ToLongDouble(a)); }
};

}  // namespace

// This variant cannot fail, so the caller's string is left untouched.
std::unique_ptr<TOracle> MakeHardwareOracle(std::string&) {
    return std::make_unique<THardwareOracle>();
}

// The L suffix rounds each decimal straight to 64 bits; a double literal would round to 53 bits
// first. 486.5 is exact even as a float.
std::vector<std::pair<std::string, army::TExtended>> HardwareConstants() {
    // clang-format off
    return {
        {"0.01",   FromLongDouble(0.01L)},
        {"486.5",  FromLongDouble(486.5f)},
        {"753.8",  FromLongDouble(753.8L)},  {"665.3",  FromLongDouble(665.3L)},
        {"907.6",  FromLongDouble(907.6L)},  {"451.3",  FromLongDouble(451.3L)},
        {"905.4",  FromLongDouble(905.4L)},  {"1356.7", FromLongDouble(1356.7L)},
        {"1810.8", FromLongDouble(1810.8L)}, {"2411.8", FromLongDouble(2411.8L)},
        {"3618.6", FromLongDouble(3618.6L)},
    };
    // clang-format on
}

#else

// Null tells the tests to skip, and whyNot gives them the reason to print.
std::unique_ptr<TOracle> MakeHardwareOracle(std::string& whyNot) {
#ifdef __FAST_MATH__
    whyNot = "built with fast-math, so long double arithmetic is not one rounding per operation";
#else
    whyNot = "long double is not the 80-bit x87 format on this platform";
#endif
    return nullptr;
}

// An empty list lets the constants test pass on its MPFR comparison alone.
std::vector<std::pair<std::string, army::TExtended>> HardwareConstants() { return {}; }

#endif

}  // namespace oracle
