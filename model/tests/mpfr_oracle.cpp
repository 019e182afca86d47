// SPDX-License-Identifier: GPL-3.0-or-later
// <cstdint> first, so that mpfr.h declares its intmax_t functions.
#include <cstdint>

#include <mpfr.h>

#include <cstdio>

#include "model/tests/oracle.h"

namespace oracle {
namespace {

using army::TExtended;

// Computes products, sums and integer roundings with MPFR as a reference to compare another
// implementation against. Each operation loads its operands into MPFR variables, lets MPFR round
// once to nearest, and splits the result into sign, significand and power. The precision equals
// the significand's width, so loading and unloading lose nothing.
constexpr mpfr_prec_t Precision = 64;

void ToMpfr(TExtended value, mpfr_t out) {
    mpfr_set_uj(out, value.Significand(), MPFR_RNDN);  // exact: 64 bits fit
    mpfr_mul_2si(out, out, value.Power(), MPFR_RNDN);
    if (value.Negative()) {
        // Applied after the magnitude is set, so a zero significand keeps its sign as -0.
        mpfr_neg(out, out, MPFR_RNDN);
    }
}

TExtended FromMpfr(const mpfr_t value) {
    const bool negative = mpfr_signbit(value) != 0;
    if (mpfr_zero_p(value)) {
        return TExtended::FromParts(negative, 0, 0);
    }
    const mpfr_exp_t exponent = mpfr_get_exp(value);  // value = m × 2^exponent, 0.5 <= |m| < 1
    mpfr_t scaled;
    mpfr_init2(scaled, Precision);
    mpfr_abs(scaled, value, MPFR_RNDN);
    // Moves the leading bit to bit 63; with 64 bits of precision no fraction is left to round. For
    // 1.0, held as 0.5 × 2^1, this gives 2^63 with power -63.
    mpfr_mul_2si(scaled, scaled, 64 - exponent, MPFR_RNDN);
    const uintmax_t significand = mpfr_get_uj(scaled, MPFR_RNDN);
    mpfr_clear(scaled);
    return TExtended::FromParts(negative, significand, static_cast<int32_t>(exponent - 64));
}

class TMpfrOracle final : public TOracle {
public:
    TMpfrOracle() { mpfr_inits2(Precision, a_, b_, r_, static_cast<mpfr_ptr>(nullptr)); }
    ~TMpfrOracle() override { mpfr_clears(a_, b_, r_, static_cast<mpfr_ptr>(nullptr)); }

    TExtended Multiply(TExtended a, TExtended b) override {
        ToMpfr(a, a_);
        ToMpfr(b, b_);
        mpfr_mul(r_, a_, b_, MPFR_RNDN);
        return FromMpfr(r_);
    }
    TExtended Add(TExtended a, TExtended b) override {
        ToMpfr(a, a_);
        ToMpfr(b, b_);
        mpfr_add(r_, a_, b_, MPFR_RNDN);
        return FromMpfr(r_);
    }
    int64_t RoundToInt64(TExtended a) override {
        ToMpfr(a, a_);
        return mpfr_get_sj(a_, MPFR_RNDN);  // nearest, ties to even
    }

private:
    // Scratch variables that each operation overwrites, so one oracle must not serve two threads
    // at once.
    mpfr_t a_, b_, r_;
};

}  // namespace

std::string Show(TExtended v) {
    char text[64];
    std::snprintf(text, sizeof text, "%c%016llX*2^%d", v.Negative() ? '-' : '+',
                  static_cast<unsigned long long>(v.Significand()), v.Power());
    return text;
}

std::unique_ptr<TOracle> MakeMpfrOracle() { return std::make_unique<TMpfrOracle>(); }

TExtended MpfrFromDecimal(const std::string& text) {
    mpfr_t value;
    mpfr_init2(value, Precision);
    // Rounds straight from the decimal text to 64 bits, with no double in between to round first.
    mpfr_set_str(value, text.c_str(), 10, MPFR_RNDN);
    const TExtended result = FromMpfr(value);
    mpfr_clear(value);
    return result;
}

}  // namespace oracle

void army::PrintTo(TExtended value, std::ostream* out) { *out << oracle::Show(value); }
