// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_rule.h"

#include <cstdint>
#include <optional>

namespace army {
namespace {

// The empty optional marks a character that is no hex digit, which keeps it apart from the valid
// digit value 0.
std::optional<uint32_t> HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<uint32_t>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<uint32_t>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<uint32_t>(c - 'a' + 10);
    }
    return std::nullopt;
}

// The hex digits after the prefix: one or more, no more than 32 significant bits.
std::optional<uint32_t> ParseHexDigits(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = HexDigitValue(c);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + *digit;
        // Testing after each digit keeps the value below 2^32 before the next step, so value * 16
        // + 15 stays far inside 64 bits. Leading zeros leave the value at 0, so their number is
        // not limited.
        if (value > UINT32_MAX) {
            return std::nullopt;
        }
    }
    return static_cast<uint32_t>(value);
}

// Decimal digits: one or more; the magnitude may reach 2^31 so that -2147483648 reads.
std::optional<uint64_t> ParseDecimalDigits(std::string_view digits) {
    // Reached when a sign has nothing after it, as in "-" or "+".
    if (digits.empty()) {
        return std::nullopt;
    }
    constexpr uint64_t Limit = uint64_t{1} << 31;
    uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > Limit) {
            return std::nullopt;
        }
    }
    return value;
}

// The length of a hexadecimal prefix at the start of `text`, or 0 when there is none.
std::size_t HexPrefixLength(std::string_view text) {
    // "0x10" starts with '0', so it falls through to the two-character test below. A plain "0"
    // matches neither and is read as decimal.
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return 1;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return 2;
    }
    return 0;
}

std::optional<int32_t> ParseSignedNumber(std::string_view text) {
    // One sign at most is removed, and before the prefix is looked for: "-$1" gives -1, while
    // "$-1" and "--1" fail because '-' is no digit.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (const std::size_t prefix = HexPrefixLength(text); prefix != 0) {
        const auto bits = ParseHexDigits(text.substr(prefix));
        if (!bits) {
            return std::nullopt;
        }
        // Two's complement of the 32 bits; "-" negates modulo 2^32.
        return static_cast<int32_t>(negative ? uint32_t{0} - *bits : *bits);
    }
    const auto magnitude = ParseDecimalDigits(text);
    // ParseDecimalDigits lets 2^31 through whatever the sign, but only its negative fits int32_t,
    // so "2147483648" is refused here while "-2147483648" goes on.
    if (!magnitude || (!negative && *magnitude > INT32_MAX)) {
        return std::nullopt;
    }
    return static_cast<int32_t>(negative ? int64_t{0} - static_cast<int64_t>(*magnitude)
                                         : static_cast<int64_t>(*magnitude));
}

}  // namespace

int32_t ParseIntOrDefault(std::string_view text, int32_t defaultValue) {
    const std::size_t firstNonSpace = text.find_first_not_of(' ');
    // Empty text and text of spaces alone end here, since substr would throw on npos. Trailing
    // spaces are not removed, so "3 " fails at its last character.
    if (firstNonSpace == std::string_view::npos) {
        return defaultValue;
    }
    return ParseSignedNumber(text.substr(firstNonSpace)).value_or(defaultValue);
}

}  // namespace army
