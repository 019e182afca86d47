// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "model/number_rule.h"

namespace {

using army::ParseIntOrDefault;

constexpr int32_t D = 424242;  // a default no valid text produces

struct TCase {
    std::string_view text;
    int32_t expected;
};

// clang-format off
constexpr TCase Cases[] = {
    // empty and blank
    {"", D}, {" ", D}, {"   ", D},
    // plain decimal, leading spaces and one sign
    {"7", 7}, {" 7", 7}, {"  7", 7}, {"+7", 7}, {" +7", 7},
    {"-7", -7}, {" -7", -7},
    // only the space is skipped, and only in front
    {"\t7", D}, {"7\t", D}, {"7 ", D}, {"1 000", D}, {"1\t000", D},
    {"\xC2\xA0" "7", D},           // non-breaking space
    {"\xD9\xA7", D},               // Arabic-Indic digit seven
    {"\xEF\xBC\x97", D},           // fullwidth digit seven
    {std::string_view("7\0", 2), D}, {std::string_view("\0" "7", 2), D},
    {"1.5", D}, {"1,5", D}, {"1e3", D},
    // signs
    {"- 7", D}, {"+ 7", D}, {"--7", D}, {"+-7", D}, {"-", D}, {"+", D},
    // zeros are never octal
    {"0", 0}, {"00", 0}, {"-0", 0}, {"007", 7}, {"09", 9}, {"0a", D}, {"0 ", D},
    // the int32 range
    {"2147483647", 2147483647}, {"0000000000002147483647", 2147483647},
    {"2147483648", D}, {"4294967295", D}, {"9999999999", D}, {"99999999999999999999999", D},
    {"-2147483648", INT32_MIN}, {"-0002147483648", INT32_MIN}, {"-2147483649", D},
    // too long to hold: never read modulo 2^32 or 2^64
    {"4294967301", D}, {"18446744073709551621", D}, {"-18446744073709551621", D},
    {"$10000000000000005", D}, {"$100000005", D}, {"-$100000005", D},
    // hexadecimal prefixes
    {"$1F", 31}, {"$1f", 31}, {"x1F", 31}, {"X1F", 31}, {"0x1F", 31}, {"0X1f", 31}, {"+0X1f", 31},
    {" $1F", 31}, {"+$10", 16}, {"+x10", 16}, {"$0000000010", 16},
    {"-$10", -16}, {"-x10", -16}, {"-0x10", -16},
    // 32 bits as two's complement, "-" modulo 2^32
    {"$7FFFFFFF", 2147483647}, {"$FFFFFFFF", -1}, {"$ffffffff", -1},
    {"$80000000", INT32_MIN}, {"-$80000000", INT32_MIN}, {"-$FFFFFFFF", 1},
    {"$12345678", 0x12345678}, {"$000000012345678", 0x12345678},
    // every hex digit in both cases
    {"$a", 10}, {"$b", 11}, {"$c", 12}, {"$d", 13}, {"$e", 14}, {"$f", 15},
    {"$A", 10}, {"$B", 11}, {"$C", 12}, {"$D", 13}, {"$E", 14}, {"$F", 15},
    {"x9abcdef0", static_cast<int32_t>(0x9ABCDEF0)}, {"X9ABCDEF0", static_cast<int32_t>(0x9ABCDEF0)},
    {"$fedcba98", static_cast<int32_t>(0xFEDCBA98)}, {"0x01234567", 0x01234567},
    {"$100000000", D}, {"$FFFFFFFF0", D}, {"$123456789", D},
    // a prefix needs digits right after it, and only at the start
    {"$", D}, {"x", D}, {"X", D}, {"0x", D}, {"0X", D}, {"-$", D}, {"$ 1", D},
    {"$G", D}, {"$1G", D}, {"$-1", D}, {"00x10", D}, {"0$10", D}, {"x1F ", D}, {"1x1F", D},
    {"$$1", D}, {"0xx1", D}, {"h1F", D}, {"1Fh", D},
};
// clang-format on

TEST(NumberRule, ReadsTextsAsTheRuleSays) {
    for (const TCase& c : Cases) {
        EXPECT_EQ(ParseIntOrDefault(c.text, D), c.expected) << "text: [" << c.text << "]";
    }
}

TEST(NumberRule, InvalidTextGivesTheCallersDefault) {
    for (const int32_t defaultValue : {0, 1, -5, INT32_MAX}) {
        EXPECT_EQ(ParseIntOrDefault("abc", defaultValue), defaultValue);
        EXPECT_EQ(ParseIntOrDefault("", defaultValue), defaultValue);
    }
}

TEST(NumberRule, AcceptsTheWholeInt32RangeInBothNotations) {
    for (int64_t v = INT32_MIN; v <= INT32_MAX; v += 65537 * 97) {
        const auto value = static_cast<int32_t>(v);
        EXPECT_EQ(ParseIntOrDefault(std::to_string(value), D), value);
        char hex[16];
        std::snprintf(hex, sizeof hex, "$%X", static_cast<uint32_t>(value));
        EXPECT_EQ(ParseIntOrDefault(hex, D), value) << hex;
    }
}

}  // namespace
