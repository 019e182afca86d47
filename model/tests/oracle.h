// SPDX-License-Identifier: GPL-3.0-or-later
// Independent evaluations of the extended-precision operations, to check the software model.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/extended.h"

namespace army {
// Test failures show a value as its parts, significand in hex.
void PrintTo(TExtended value, std::ostream* out);
}  // namespace army

namespace oracle {

std::string Show(army::TExtended value);

class TOracle {
public:
    virtual ~TOracle() = default;
    virtual army::TExtended Multiply(army::TExtended a, army::TExtended b) = 0;
    virtual army::TExtended Add(army::TExtended a, army::TExtended b) = 0;
    virtual int64_t RoundToInt64(army::TExtended a) = 0;
};

// MPFR at 64-bit precision, rounding to nearest: available everywhere.
std::unique_ptr<TOracle> MakeMpfrOracle();

// The nearest value with a 64-bit significand to a decimal text, by MPFR.
army::TExtended MpfrFromDecimal(const std::string& text);

// The x87 unit through long double, where long double is the 80-bit format; else null, and
// `whyNot` says why.
std::unique_ptr<TOracle> MakeHardwareOracle(std::string& whyNot);

// The real constants as the compiler converts long double literals (486.5 as a float literal),
// keyed by their decimal text; empty where long double is not the 80-bit format.
std::vector<std::pair<std::string, army::TExtended>> HardwareConstants();

}  // namespace oracle
