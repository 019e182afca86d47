// SPDX-License-Identifier: GPL-3.0-or-later
// A second reading of the number rule, kept apart from the model so that the fuzzers can set
// the two against each other. It runs a table-driven automaton over character classes and then
// evaluates the digits as strings, a route unlike the model's.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace numref {

// The value of `text` when it is a valid number, nothing when it is not.
std::optional<int32_t> ReadNumber(std::string_view text);

inline int32_t ReadNumberOr(std::string_view text, int32_t fallback) {
    return ReadNumber(text).value_or(fallback);
}

}  // namespace numref
