// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "model/army.h"
#include "model/tests/oracle.h"

namespace {

using army::TExtended;

// The value is significand × 2^power, with the sign kept apart. The power belongs to the lowest
// bit, and a normalised significand has bit 63 set, so 1 is 2^63 × 2^-63.
TExtended Ext(bool negative, uint64_t significand, int32_t power) {
    return TExtended::FromParts(negative, significand, power);
}

using oracle::Show;

// A 64-bit significand holds every int64_t without rounding. INT64_MAX is 2^63 - 1, one bit short
// of normalised, so it is doubled to 2^64 - 2 with power -1. INT64_MIN has magnitude 2^63, which
// int64_t cannot hold as a positive number.
TEST(Extended, FromIntIsExactAndNormalised) {
    EXPECT_EQ(TExtended::FromInt(1), Ext(false, uint64_t{1} << 63, -63));
    EXPECT_EQ(TExtended::FromInt(-3), Ext(true, uint64_t{3} << 62, -62));
    EXPECT_EQ(TExtended::FromInt(INT64_MIN), Ext(true, uint64_t{1} << 63, 0));
    EXPECT_EQ(TExtended::FromInt(INT64_MAX), Ext(false, UINT64_MAX - 1, -1));
    EXPECT_TRUE(TExtended::FromInt(0).IsZero());
    for (const int64_t v :
         {int64_t{1}, int64_t{-7}, int64_t{2147483647}, INT64_MIN + 1, INT64_MAX}) {
        EXPECT_EQ(TExtended::FromInt(v).RoundToInt64(), v);
    }
}

// The spacing of values just above 1 is 2^-63, so adding 2^-64 falls exactly between two
// neighbours and the one with the even significand wins.
TEST(Extended, RoundsEachOperationToNearestEven) {
    const TExtended one = TExtended::FromInt(1);
    const TExtended ulpHalf = Ext(false, uint64_t{1} << 63, -127);  // 2^-64: half an ulp of 1
    const TExtended justOver = Ext(false, (uint64_t{1} << 63) + 1, -127);  // 2^-64 + 2^-127
    const TExtended oneUp = Ext(false, (uint64_t{1} << 63) + 1, -63);      // 1 + 2^-63
    EXPECT_EQ(one + ulpHalf, one);                                         // tie, stays even
    EXPECT_EQ(oneUp + ulpHalf, Ext(false, (uint64_t{1} << 63) + 2, -63));  // tie, up to even
    EXPECT_EQ(one + justOver, oneUp);
    EXPECT_EQ(one + Ext(true, uint64_t{1} << 63, -63), TExtended());  // x - x is +0
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1: its low half is 1, far below half an ulp, so the top
    // 64 bits stand as they are.
    const TExtended allOnes = Ext(false, UINT64_MAX, 0);
    EXPECT_EQ(allOnes * allOnes, Ext(false, UINT64_MAX - 1, 64));
    // The exact sum 2^64 needs 65 bits, so the significand moves down one place and the power
    // rises from 0 to 1.
    EXPECT_EQ(allOnes + Ext(false, uint64_t{1} << 63, -63), Ext(false, uint64_t{1} << 63, 1));
}

// The corners of the arithmetic that the calculation's own figures seldom or never reach, each
// against its exact answer and against MPFR.
TEST(Extended, ArithmeticCorners) {
    // The expected value is written out by hand, so that the model and MPFR are each held to a
    // third, independent answer.
    struct TRow {
        const char* what;
        TExtended a;
        char op;
        TExtended b;
        TExtended expected;
    };
    const uint64_t top = uint64_t{1} << 63;
    // Just below 1 the spacing halves to 2^-64. That is why subtracting 2^-65 in the rows below is
    // a tie, and why anything slightly larger gives the next value down.
    const TExtended one = Ext(false, top, -63);
    const TExtended plusZero = Ext(false, 0, 0), minusZero = Ext(true, 0, 0);
    // clang-format off
    const TRow rows[] = {
        {"rounding up carries into the exponent: (2^64 - 1) + 0.5 is 2^64",
         Ext(false, UINT64_MAX, 0), '+', Ext(false, top, -64), Ext(false, top, 1)},
        {"the sum carries out of 64 bits: (2^64 - 1) + 1",
         Ext(false, UINT64_MAX, 0), '+', one, Ext(false, top, 1)},
        {"alignment by 64: just over half an ulp rounds up",
         one, '+', Ext(false, top + 1, -127), Ext(false, top + 1, -63)},
        {"alignment by 65: a tie stays at the even 1",
         one, '+', Ext(true, top, -128), one},
        {"alignment by 65: only the sticky bit shows the tie is passed",
         one, '+', Ext(true, top + 1, -128), Ext(false, UINT64_MAX, -64)},
        {"alignment by 100 leaves the larger value",
         Ext(false, top + 1, -63), '+', Ext(true, top + 5, -163), Ext(false, top + 1, -63)},
        {"alignment by 128 or more leaves the larger value",
         one, '+', Ext(true, top, -400), one},
        {"cancelling 64 bits: 2^63 - (2^64 - 1) / 2 is 0.5",
         Ext(false, top, 0), '+', Ext(true, UINT64_MAX, -1), Ext(false, top, -64)},
        {"cancelling 63 bits",
         Ext(false, top + 1, -63), '+', Ext(true, top, -63), Ext(false, top, -126)},
        {"x - x is +0", one, '+', Ext(true, top, -63), plusZero},
        {"-0 + +0 is +0", minusZero, '+', plusZero, plusZero},
        {"+0 + -0 is +0", plusZero, '+', minusZero, plusZero},
        {"-0 + -0 is -0", minusZero, '+', minusZero, minusZero},
        {"-0 + 1 is 1", minusZero, '+', one, one},
        {"-1 + +0 is -1", Ext(true, top, -63), '+', plusZero, Ext(true, top, -63)},
        {"the low word of a product breaks the tie",
         Ext(false, top + 1, -63), '*', Ext(false, 0xC000000000000001, -63),
         Ext(false, 0xC000000000000003, -63)},
        {"a product that needs no normalising shift",
         Ext(false, UINT64_MAX, -63), '*', Ext(false, UINT64_MAX, -63), Ext(false, UINT64_MAX - 1, -62)},
        {"-1 × +0 is -0", Ext(true, top, -63), '*', plusZero, minusZero},
        {"+1 × -0 is -0", one, '*', minusZero, minusZero},
        {"-1 × -0 is +0", Ext(true, top, -63), '*', minusZero, plusZero},
        {"-0 × -0 is +0", minusZero, '*', minusZero, plusZero},
        {"-3 × -3 is 9", TExtended::FromInt(-3), '*', TExtended::FromInt(-3), TExtended::FromInt(9)},
    };
    // clang-format on
    const auto mpfr = oracle::MakeMpfrOracle();
    // In the row where the low word breaks the tie, the product over 2^63 is 0xC000000000000002
    // plus a little more than one half, so it rounds to ...03. Dropping the low bits would leave a
    // tie and stay at the even ...02.
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.what);
        const TExtended model = row.op == '+' ? row.a + row.b : row.a * row.b;
        const TExtended reference =
            row.op == '+' ? mpfr->Add(row.a, row.b) : mpfr->Multiply(row.a, row.b);
        // The reference is checked before the model, so a wrong expectation in the table can be
        // told from a wrong result of the arithmetic.
        EXPECT_EQ(Show(reference), Show(row.expected));
        EXPECT_EQ(Show(model), Show(row.expected));
    }
}

// Results that do not fit come out as INT64_MIN, which is also what the x87 conversion stores. The
// same number is the right answer for -2^63, so the result alone does not tell the two apart.
TEST(Extended, RoundToInt64TiesToEven) {
    struct TRow {
        TExtended value;
        int64_t rounded;
    };
    // Halves are built from odd integers: 486.5 is 973 / 2, so 973 is shifted up by 54 to fill the
    // significand and the power is -55.
    const uint64_t half = uint64_t{1} << 63;  // × 2^-64 is 0.5
    // clang-format off
    const TRow rows[] = {
        {Ext(false, half, -64), 0},               {Ext(true, half, -64), 0},
        {Ext(false, half + 1, -64), 1},           {Ext(false, half - 1, -65), 0},
        {Ext(false, uint64_t{3} << 62, -62), 3},  // 3
        {Ext(false, uint64_t{973} << 54, -55), 486},   // 486.5
        {Ext(false, uint64_t{2919} << 52, -53), 1460}, // 1459.5
        {Ext(true, uint64_t{973} << 54, -55), -486},   // -486.5
        {Ext(false, UINT64_MAX, -64), 1},               // just below 1
        {Ext(false, UINT64_MAX, -1), std::numeric_limits<int64_t>::min()},  // rounds up to 2^63
        {Ext(true, half, 0), std::numeric_limits<int64_t>::min()},          // -2^63 itself
        {Ext(false, half, 10), std::numeric_limits<int64_t>::min()},        // out of range
        {Ext(false, half, -2000), 0},
    };
    // clang-format on
    for (const TRow& row : rows) {
        EXPECT_EQ(row.value.RoundToInt64(), row.rounded) << Show(row.value);
    }
}

// Each stored constant is the extended value nearest to its decimal; 486.5 is exact.
TEST(Extended, StoredConstantsAreTheNearestValues) {
    using namespace army;
    // The decimal text is the key for both checks below, so it must match the spelling in
    // HardwareConstants exactly.
    const std::pair<std::string, TExtended> stored[] = {
        {"0.01", PercentFactor},
        {"486.5", *UnitCatalog[ukSpearman].BaseSeconds},
        {"753.8", *UnitCatalog[ukSwordsman].BaseSeconds},
        {"665.3", *UnitCatalog[ukAxeman].BaseSeconds},
        {"907.6", *UnitCatalog[ukArcher].BaseSeconds},
        {"451.3", *UnitCatalog[ukScout].BaseSeconds},
        {"905.4", *UnitCatalog[ukLightCavalry].BaseSeconds},
        {"1356.7", *UnitCatalog[ukMountedArcher].BaseSeconds},
        {"1810.8", *UnitCatalog[ukHeavyCavalry].BaseSeconds},
        {"2411.8", *UnitCatalog[ukRam].BaseSeconds},
        {"3618.6", *UnitCatalog[ukCatapult].BaseSeconds},
    };
    for (const auto& [decimal, value] : stored) {
        // MPFR reads the decimal from its text. Going through a double first would round twice and
        // could miss the nearest extended value.
        EXPECT_EQ(Show(value), Show(oracle::MpfrFromDecimal(decimal))) << decimal;
    }
    // The list is empty where there is no x87 format, and then this loop checks nothing.
    for (const auto& constant : oracle::HardwareConstants()) {
        const auto it = std::find_if(std::begin(stored), std::end(stored),
                                     [&](const auto& row) { return row.first == constant.first; });
        // An assertion, not an expectation, because the next line dereferences the iterator.
        ASSERT_NE(it, std::end(stored));
        EXPECT_EQ(Show(it->second), Show(constant.second)) << constant.first;
    }
}

// Operands drawn as the calculation meets them: counts of any size up to 2^31 in both signs,
// every base time, every percentage, the percent factor.
class TOperandSource {
public:
    // The seed fixes the generator's output, but the standard leaves uniform_int_distribution's
    // method open, so another standard library may draw other operands from the same seed.
    explicit TOperandSource(uint64_t seed) : random_(seed) {}

    // A shift of 63 leaves one bit, a shift of 32 leaves 32 bits, and each width is equally
    // likely. The left side of >> is evaluated first, so the order of the two draws is fixed.
    int32_t Count() {
        // Below 2^1 to 2^32 alike, so small and huge counts are both common; the ends clamp.
        const auto magnitude = static_cast<int64_t>(random_() >> (63 - Uniform(0, 31)));
        const int64_t count = Uniform(0, 1) != 0 ? -magnitude : magnitude;
        // A magnitude of 3000000000 becomes 2147483647, or -2147483648 when negated. Without the
        // clamp the cast would wrap to an unrelated count.
        return static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
    }
    // Both ends are included. The range must hold only kinds with a base time, because the callers
    // dereference BaseSeconds unchecked; the paladin and the nobleman stay outside it.
    army::TUnitKind ProducedKind() {
        return static_cast<army::TUnitKind>(Uniform(army::ukSpearman, army::ukCatapult));
    }
    // The barracks table contains the percentages of the other two, so its 25 levels cover them
    // all.
    int32_t Percent() { return army::LevelPercent(army::bgBarracks, Uniform(1, 25)); }
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    uint64_t Bits() { return random_(); }

private:
    // Every draw advances this one generator, so an added or removed draw changes all the operands
    // after it.
    std::mt19937_64 random_;
};

// Counts what was really compared, so that CompareWithOracle can fail a run that stopped early or
// rarely came near a half.
struct TTally {
    long operations = 0;
    long nearHalf = 0;  // sums within a few units in the last place of a half second
};

// Runs each operation through the model and the oracle and counts the differences. The model's
// result is handed back, so a chain of calls follows the model's own path and every step is
// compared on identical operands.
class TComparison {
public:
    explicit TComparison(oracle::TOracle& oracle) : oracle_(oracle) {}

    TExtended Multiply(TExtended a, TExtended b) {
        const TExtended model = a * b;
        Check(model, oracle_.Multiply(a, b), "*", a, b);
        return model;
    }
    TExtended Add(TExtended a, TExtended b) {
        const TExtended model = a + b;
        Check(model, oracle_.Add(a, b), "+", a, b);
        return model;
    }
    void Round(TExtended a) {
        ++tally.operations;
        const int64_t model = a.RoundToInt64();
        // The right side of && runs only on a mismatch, so failures_ counts mismatches alone.
        // Those after the tenth are counted but not reported.
        if (model != oracle_.RoundToInt64(a) && ++failures_ <= 10) {
            ADD_FAILURE() << "round " << Show(a) << ": model " << model << ", oracle "
                          << oracle_.RoundToInt64(a);
        }
    }
    // The loops test this before each case, so a run ends with the first case that differs.
    bool Clean() const { return failures_ == 0; }

    TTally tally;

private:
    void Check(TExtended model, TExtended expected, const char* op, TExtended a, TExtended b) {
        ++tally.operations;
        if (!(model == expected) && ++failures_ <= 10) {
            ADD_FAILURE() << Show(a) << " " << op << " " << Show(b) << ": model " << Show(model)
                          << ", oracle " << Show(expected);
        }
    }

    // Held by reference: the oracle must outlive the comparison.
    oracle::TOracle& oracle_;
    long failures_ = 0;
};

// A random group: 2 to 4 terms, each ((count × base) × percent) × factor, summed in order.
void CompareRandomGroup(TOperandSource& source, TComparison& compare) {
    // One percentage serves the whole group, as in ProductionSeconds, where a group has one level.
    const TExtended percent = TExtended::FromInt(source.Percent());
    const int terms = source.Uniform(2, 4);
    TExtended sum;
    for (int i = 0; i < terms; ++i) {
        const TExtended count = TExtended::FromInt(source.Count());
        const TExtended base = *army::UnitCatalog[source.ProducedKind()].BaseSeconds;
        // The nesting fixes the order of the three products. Each one rounds, so multiplying
        // percent by factor first could give another last bit.
        const TExtended term = compare.Multiply(
            compare.Multiply(compare.Multiply(count, base), percent), army::PercentFactor);
        // The first term is taken as it is, which keeps the additions one fewer than the terms.
        // Three terms make 9 products, 2 sums and 1 rounding, 12 operations in all.
        sum = i == 0 ? term : compare.Add(sum, term);
    }
    compare.Round(sum);
}

// A sum that lands a few units in the last place from n + 0.5: the second operand is chosen so.
void CompareNearHalfSum(TOperandSource& source, oracle::TOracle& oracle, TComparison& compare) {
    // This product is only an operand for the sum under test, so it is neither compared nor
    // counted.
    const TExtended term = army::TExtended::FromInt(source.Count()) *
                           *army::UnitCatalog[source.ProducedKind()].BaseSeconds;
    // The shift of 24 to 63 leaves 1 to 40 bits, so 2 × whole + 1 is exact. A whole of 486 gives
    // 973, and times 0.5 that is 486.5.
    const int64_t whole = static_cast<int64_t>(source.Bits() >> (24 + source.Uniform(0, 39)));
    // n + 0.5 exactly, with either sign.
    const TExtended target =
        TExtended::FromInt(2 * whole + 1) * TExtended::FromParts(false, uint64_t{1} << 63, -64);
    const TExtended signedTarget =
        source.Uniform(0, 1) != 0 ? target * TExtended::FromInt(-1) : target;
    // The partner is target - term, worked out by the oracle so that an error in the model cannot
    // spoil the setup. Adding the term back then lands on the target, give or take rounding.
    const TExtended partner = oracle.Add(signedTarget, term * TExtended::FromInt(-1));
    // The term already equals the target, and a zero has no normalised significand to nudge.
    if (partner.IsZero()) {
        return;
    }
    const int64_t nudge = source.Uniform(-4, 4);
    // A negative nudge becomes a huge unsigned number, and the wrapping addition then subtracts:
    // adding 2^64 - 4 takes off 4.
    const uint64_t significand = partner.Significand() + static_cast<uint64_t>(nudge);
    // A clear top bit means that the nudge fell below 2^63 or wrapped past 2^64; either way the
    // partner's power no longer fits.
    if ((significand >> 63) == 0) {
        return;  // left the binade; the next case will do
    }
    const TExtended sum =
        compare.Add(term, TExtended::FromParts(partner.Negative(), significand, partner.Power()));
    compare.Round(sum);
    const TExtended distance = oracle.Add(sum, signedTarget * TExtended::FromInt(-1));
    // The distance is below 2^(its power + 64), so the test accepts sums less than 16 units in
    // their last place from the target. When the sum is much smaller than the partner, a nudge
    // weighs more and the case may go uncounted.
    if (distance.IsZero() || distance.Power() + 64 <= sum.Power() + 4) {
        ++compare.tally.nearHalf;
    }
}

void CompareWithOracle(oracle::TOracle& oracle, uint64_t seed) {
    TOperandSource source(seed);
    TComparison compare(oracle);
    // Each group makes 8, 12 or 16 operations, about 1.2 million over the full loop. The second
    // loop adds at most two per case.
    for (int i = 0; i < 100000 && compare.Clean(); ++i) {
        CompareRandomGroup(source, compare);
    }
    for (int i = 0; i < 150000 && compare.Clean(); ++i) {
        CompareNearHalfSum(source, oracle, compare);
    }
    // These floors also fail if a loop ended early, so a pass means that the comparison really ran
    // at full size.
    EXPECT_GE(compare.tally.operations, 1000000);
    EXPECT_GE(compare.tally.nearHalf, 60000);
    std::printf("compared %ld operations, %ld sums next to a half second\n",
                compare.tally.operations, compare.tally.nearHalf);
}

// The worked examples' groups, through the oracle's operations in the same order.
void CompareWorkedExamples(oracle::TOracle& oracle) {
    // Counts left out of a row are zero, so {100} is 100 spearmen and nothing else. Some rows aim
    // at ties: 2 spearmen at level 5 take 486.5 × 2 × 50 / 100 = 486.5 seconds, where the last bit
    // decides the rounding.
    struct TRow {
        army::TUnitCounts counts;
        int32_t barracks, stable, workshop;  // levels
    };
    // clang-format off
    const TRow rows[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 1, 1},
        {{100}, 1, 1, 1}, {{300}, 1, 1, 1}, {{2}, 5, 1, 1}, {{-2}, 5, 1, 1},
        {{0, 1, 0, 7}, 5, 1, 1}, {{0, 0, 0, 0, 0, 0, 90}, 1, 5, 1}, {{1, 2, 19, 2}, 1, 1, 1},
        {{3}, 1, 1, 1}, {{16}, 1, 1, 1}, {{0, 0, 0, 0, 16, 16, 0, 0, 0, 0, 0, -1}, 1, 1, 1}, {{-5}, 1, 1, 1},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 25, 20, 15},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, 1, 1, 1}, {{0, 0, 0, 0, 0, 0, 0, 0, -100}, 1, 1, 1},
        {{500, 300, 1000, 200, 50, 800, 100, 150, 100, 50, 1, 2}, 20, 15, 10},
    };
    // clang-format on
    for (const TRow& row : rows) {
        const std::pair<army::TBuildingGroup, int32_t> groups[] = {
            {army::bgBarracks, row.barracks},
            {army::bgStable, row.stable},
            {army::bgWorkshop, row.workshop}};
        for (const auto& [group, level] : groups) {
            const int32_t percent = army::LevelPercent(group, level);
            TExtended expected;
            // Marks the first term, which starts the sum without an addition, as in
            // CompareRandomGroup.
            bool first = true;
            for (const army::TUnitKind kind : army::GroupKinds(group)) {
                const TExtended term = oracle.Multiply(
                    oracle.Multiply(oracle.Multiply(TExtended::FromInt(row.counts[kind]),
                                                    *army::UnitCatalog[kind].BaseSeconds),
                                    TExtended::FromInt(percent)),
                    army::PercentFactor);
                expected = first ? term : oracle.Add(expected, term);
                first = false;
            }
            const TExtended model = army::ProductionSeconds(group, row.counts, percent);
            // The unrounded sums are compared as well, since rounding to whole seconds would hide
            // a difference in the last bits.
            EXPECT_EQ(Show(model), Show(expected));
            EXPECT_EQ(model.RoundToInt64(), oracle.RoundToInt64(expected));
        }
    }
}

TEST(ExtendedAgainstMpfr, RandomProductsAndSums) {
    const auto mpfr = oracle::MakeMpfrOracle();
    // A fixed seed, so a failure can be repeated with the same build.
    CompareWithOracle(*mpfr, 20261215);
}

TEST(ExtendedAgainstMpfr, WorkedExamples) {
    const auto mpfr = oracle::MakeMpfrOracle();
    CompareWorkedExamples(*mpfr);
}

TEST(ExtendedAgainstHardware, RandomProductsAndSums) {
    std::string whyNot;
    const auto hardware = oracle::MakeHardwareOracle(whyNot);
    // The oracle is null where long double is not usable for this. GTEST_SKIP returns from the
    // test, so the dereference below is not reached.
    if (!hardware) {
        GTEST_SKIP() << "no hardware comparison: " << whyNot;
    }
    CompareWithOracle(*hardware, 1332);
}

TEST(ExtendedAgainstHardware, WorkedExamples) {
    std::string whyNot;
    const auto hardware = oracle::MakeHardwareOracle(whyNot);
    if (!hardware) {
        GTEST_SKIP() << "no hardware comparison: " << whyNot;
    }
    CompareWorkedExamples(*hardware);
}

}  // namespace
