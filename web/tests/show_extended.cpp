// SPDX-License-Identifier: GPL-3.0-or-later
// How a failing model test shows an extended value, where the MPFR oracle that usually brings
// it is not built: sign, significand in hex, power of two.
#include <cstdio>
#include <ostream>

#include "model/tests/oracle.h"

void army::PrintTo(TExtended value, std::ostream* out) {
    char text[64];
    std::snprintf(text, sizeof text, "%c%016llX*2^%d", value.Negative() ? '-' : '+',
                  static_cast<unsigned long long>(value.Significand()), value.Power());
    *out << text;
}
