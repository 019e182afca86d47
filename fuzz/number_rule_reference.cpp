// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/number_rule_reference.h"

#include <array>
#include <bit>
#include <cstddef>
#include <string_view>

namespace numref {
namespace {

// Every byte falls in exactly one class; everything the grammar does not name is ccOther
// (tabs, NUL, the bytes of any multi-byte UTF-8 character, points, commas, other letters).
enum TCharClass : uint8_t {
    ccSpace,      // ' ' only
    ccPlus,       // '+'
    ccMinus,      // '-'
    ccDollar,     // '$'
    ccZero,       // '0'
    ccNonZero,    // '1'..'9'
    ccHexLetter,  // 'A'..'F', 'a'..'f'
    ccLetterX,    // 'x', 'X'
    ccOther,
    ccCount
};

constexpr std::array<TCharClass, 256> MakeClasses() {
    std::array<TCharClass, 256> classes{};
    classes.fill(ccOther);
    classes[static_cast<unsigned char>(' ')] = ccSpace;
    classes[static_cast<unsigned char>('+')] = ccPlus;
    classes[static_cast<unsigned char>('-')] = ccMinus;
    classes[static_cast<unsigned char>('$')] = ccDollar;
    classes[static_cast<unsigned char>('0')] = ccZero;
    for (char c = '1'; c <= '9'; ++c) {
        classes[static_cast<unsigned char>(c)] = ccNonZero;
    }
    for (char c : std::string_view("ABCDEFabcdef")) {
        classes[static_cast<unsigned char>(c)] = ccHexLetter;
    }
    classes[static_cast<unsigned char>('x')] = ccLetterX;
    classes[static_cast<unsigned char>('X')] = ccLetterX;
    return classes;
}
constexpr std::array<TCharClass, 256> ClassOf = MakeClasses();

enum TState : uint8_t {
    stBlank,      // only spaces so far
    stSigned,     // spaces, then one sign
    stLoneZero,   // ...then a single '0': a whole decimal number, or the start of "0x"
    stDecimal,    // ...then decimal digits
    stHexPrefix,  // ...then a hexadecimal prefix, still waiting for its first digit
    stHex,        // ...then a prefix and at least one hex digit
    stDead,       // no continuation can make the text valid
    stCount
};

constexpr bool Accepting[stCount] = {false, false, true, true, false, true, false};

constexpr TState D = stDead;
// clang-format off
constexpr TState Next[stCount][ccCount] = {
    //               space    plus     minus    dollar       zero         non-zero     hex letter  letter x     other
    /* stBlank    */ {stBlank, stSigned, stSigned, stHexPrefix, stLoneZero, stDecimal,   D,          stHexPrefix, D},
    /* stSigned   */ {D,       D,        D,        stHexPrefix, stLoneZero, stDecimal,   D,          stHexPrefix, D},
    /* stLoneZero */ {D,       D,        D,        D,           stDecimal,  stDecimal,   D,          stHexPrefix, D},
    /* stDecimal  */ {D,       D,        D,        D,           stDecimal,  stDecimal,   D,          D,           D},
    /* stHexPrefix*/ {D,       D,        D,        D,           stHex,      stHex,       stHex,      D,           D},
    /* stHex      */ {D,       D,        D,        D,           stHex,      stHex,       stHex,      D,           D},
    /* stDead     */ {D,       D,        D,        D,           D,          D,           D,          D,           D},
};
// clang-format on

// The digits with their leading zeros dropped ("" for zero).
std::string_view Significant(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// Decimal: compared as digit strings against the bound before any arithmetic, so nothing can
// overflow on the way.
std::optional<int32_t> DecimalValue(std::string_view digits, bool negative) {
    const std::string_view significant = Significant(digits);
    const std::string_view bound = negative ? "2147483648" : "2147483647";
    if (significant.size() > bound.size() ||
        (significant.size() == bound.size() && significant > bound)) {
        return std::nullopt;
    }
    int64_t magnitude = 0;
    for (char c : significant) {
        magnitude = magnitude * 10 + (c - '0');
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// Hexadecimal: at most eight significant digits fill 32 bits exactly; the sign then negates
// modulo 2^32 and the bits are read as two's complement.
std::optional<int32_t> HexValue(std::string_view digits, bool negative) {
    const std::string_view significant = Significant(digits);
    if (significant.size() > 8) {
        return std::nullopt;
    }
    constexpr std::string_view Lower = "0123456789abcdef";
    constexpr std::string_view Upper = "0123456789ABCDEF";
    uint32_t bits = 0;
    for (char c : significant) {
        std::size_t nibble = Lower.find(c);
        if (nibble == std::string_view::npos) {
            nibble = Upper.find(c);
        }
        bits = (bits << 4) | static_cast<uint32_t>(nibble);
    }
    if (negative) {
        bits = 0u - bits;
    }
    return std::bit_cast<int32_t>(bits);
}

}  // namespace

std::optional<int32_t> ReadNumber(std::string_view text) {
    TState state = stBlank;
    bool negative = false;
    std::size_t digitsBegin = 0;
    for (std::size_t i = 0; i < text.size() && state != stDead; ++i) {
        const TCharClass cls = ClassOf[static_cast<unsigned char>(text[i])];
        const TState next = Next[state][cls];
        if (next == stSigned) {
            negative = cls == ccMinus;
        }
        // Where the digits that carry the value start: the first digit of a decimal number, or
        // the first digit after a hexadecimal prefix ("0x" passes through stLoneZero first).
        const bool fromBeforeNumber = state == stBlank || state == stSigned;
        if ((fromBeforeNumber && (next == stLoneZero || next == stDecimal)) ||
            (state == stHexPrefix && next == stHex)) {
            digitsBegin = i;
        }
        state = next;
    }
    if (!Accepting[state]) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(digitsBegin);
    return state == stHex ? HexValue(digits, negative) : DecimalValue(digits, negative);
}

}  // namespace numref
