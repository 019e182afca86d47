// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule by which a typed text becomes a number.
#pragma once

#include <cstdint>
#include <string_view>

namespace army {

// The value of `text` when it is a valid number, else `defaultValue`.
//
// Valid: any leading spaces (code 32 only), at most one sign directly before the number, then
// either decimal digits (leading zeros allowed, value within int32) or a hexadecimal prefix
// ("$", "x", "X", "0x", "0X") with up to eight significant hex digits, read as a two's-complement
// 32-bit value that a "-" negates modulo 2^32. Nothing may follow the last digit.
int32_t ParseIntOrDefault(std::string_view text, int32_t defaultValue);

}  // namespace army
