// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "model/army.h"

namespace {

using namespace army;

// The three tables in full, level by level; 0 where a table has no such level.
TEST(LevelPercent, EveryLevelOfEveryTable) {
    // One row carries a level's percentage for all three tables. The 0 is only a marker that the
    // loop skips, so the shorter tables are not checked past their ends here.
    struct TRow {
        int32_t level, barracks, stable, workshop;
    };
    // clang-format off
    const TRow rows[] = {
        // level  barracks  stable  workshop
        {  1,       63,       63,      63},
        {  2,       59,       59,      59},
        {  3,       56,       56,      56},
        {  4,       53,       53,      53},
        {  5,       50,       50,      50},
        {  6,       47,       47,      47},
        {  7,       44,       44,      44},
        {  8,       42,       42,      42},
        {  9,       39,       39,      39},
        { 10,       37,       37,      37},
        { 11,       35,       35,      35},
        { 12,       33,       33,      33},
        { 13,       31,       31,      31},
        { 14,       29,       29,      29},
        { 15,       28,       28,      28},
        { 16,       26,       26,       0},
        { 17,       25,       25,       0},
        { 18,       23,       23,       0},
        { 19,       22,       22,       0},
        { 20,       21,       21,       0},
        { 21,       20,        0,       0},
        { 22,       19,        0,       0},
        { 23,       17,        0,       0},
        { 24,       16,        0,       0},
        { 25,       15,        0,       0},
    };
    // clang-format on
    for (const TRow& row : rows) {
        // Levels 1 to 15 agree in all three columns, so two swapped columns would show only
        // further down: at level 21 the barracks expect 20 while the stable gives 21.
        const std::pair<TBuildingGroup, int32_t> entries[] = {
            {bgBarracks, row.barracks}, {bgStable, row.stable}, {bgWorkshop, row.workshop}};
        for (const auto& [group, percent] : entries) {
            // LevelPercent never yields the marker. For the workshop at level 16 it falls back to
            // level 15 and gives 28, so comparing that with 0 would fail.
            if (percent != 0) {
                EXPECT_EQ(LevelPercent(group, row.level), percent)
                    << "group " << int{group} << " level " << row.level;
            }
        }
    }
}

// Outside a table a level counts as the nearest level in it.
TEST(LevelPercent, LevelsOutsideATableCountAsTheNearest) {
    // The rows sit just outside each table and at the ends of int32_t. The extremes matter because
    // a step such as level - 1 taken before the level is limited would overflow at INT32_MIN.
    struct TRow {
        TBuildingGroup group;
        int32_t level, percent;
    };
    // clang-format off
    const TRow rows[] = {
        {bgBarracks, 0, 63}, {bgBarracks, -3, 63}, {bgBarracks, INT32_MIN, 63}, {bgBarracks, 26, 15},
        {bgStable, 0, 63}, {bgStable, 21, 21}, {bgStable, INT32_MAX, 21},
        {bgWorkshop, -1, 63}, {bgWorkshop, 16, 28}, {bgWorkshop, 25, 28},
    };
    // clang-format on
    for (const TRow& row : rows) {
        // The stable at 21 gives level 20's 21, and the workshop at 25 gives level 15's 28.
        EXPECT_EQ(LevelPercent(row.group, row.level), row.percent)
            << "group " << int{row.group} << " level " << row.level;
    }
}

// The stable and workshop tables must be the first 20 and 15 entries of the barracks table, which
// itself falls strictly. The operand source in the extended tests relies on this when it draws
// percentages from the barracks alone.
TEST(LevelPercent, TablesShareOneFallingSequence) {
    // The sizes are asserted first because a short table would still answer: with 14 workshop
    // levels, level 15 would quietly return level 14's 29.
    ASSERT_EQ(LevelTable(bgBarracks).size(), 25u);
    ASSERT_EQ(LevelTable(bgStable).size(), 20u);
    ASSERT_EQ(LevelTable(bgWorkshop).size(), 15u);
    EXPECT_TRUE(LevelTable(bgNone).empty());
    for (int32_t level = 1; level <= 25; ++level) {
        // Level 1 has no predecessor. Level 0 counts as level 1, so the comparison would be 63 <
        // 63 and fail.
        if (level > 1) {
            EXPECT_LT(LevelPercent(bgBarracks, level), LevelPercent(bgBarracks, level - 1));
        }
        // From level 21 the stable stays at 21 while the barracks go on falling, so equality holds
        // only up to here.
        if (level <= 20) {
            EXPECT_EQ(LevelPercent(bgStable, level), LevelPercent(bgBarracks, level));
        }
        if (level <= 15) {
            EXPECT_EQ(LevelPercent(bgWorkshop, level), LevelPercent(bgBarracks, level));
        }
    }
}

// Each producing group's kinds in the order their times are added; the paladin and the
// nobleman belong to none and take no time.
TEST(UnitCatalog, GroupsAndTheirKinds) {
    using TKinds = std::vector<TUnitKind>;
    // Copying into a vector lets one comparison cover length, members and order.
    auto kinds = [](TBuildingGroup group) {
        const auto span = GroupKinds(group);
        return TKinds(span.begin(), span.end());
    };
    // Order is part of the contract: each addition rounds to 64 bits, so adding the same times in
    // another order can change the last bit of the sum.
    EXPECT_EQ(kinds(bgBarracks), (TKinds{ukSpearman, ukSwordsman, ukAxeman, ukArcher}));
    EXPECT_EQ(kinds(bgStable), (TKinds{ukScout, ukLightCavalry, ukMountedArcher, ukHeavyCavalry}));
    EXPECT_EQ(kinds(bgWorkshop), (TKinds{ukRam, ukCatapult}));
    EXPECT_TRUE(kinds(bgNone).empty());
    // The group lists and the catalogue's Group field state the same relation from two sides and
    // must agree. Each listed kind also needs a base time, since the calculation multiplies by it.
    for (const TBuildingGroup group : {bgBarracks, bgStable, bgWorkshop}) {
        for (const TUnitKind kind : GroupKinds(group)) {
            EXPECT_EQ(UnitCatalog[kind].Group, group);
            EXPECT_TRUE(UnitCatalog[kind].BaseSeconds.has_value());
        }
    }
    // The missing time is an empty optional, not a zero, so BaseSeconds must not be dereferenced
    // for these two.
    for (const TUnitKind kind : {ukPaladin, ukNobleman}) {
        EXPECT_EQ(UnitCatalog[kind].Group, bgNone);
        EXPECT_FALSE(UnitCatalog[kind].BaseSeconds.has_value());
    }
}

// One row per kind, in the order of the count fields: wood, clay, iron, population.
TEST(UnitCatalog, PricesOfOneUnit) {
    struct TRow {
        TUnitKind kind;
        int32_t wood, clay, iron, population;
    };
    // clang-format off
    const TRow rows[] = {
        {ukSpearman,         50,    30,    10,   1},
        {ukSwordsman,        30,    30,    70,   1},
        {ukAxeman,           60,    30,    40,   1},
        {ukArcher,          100,    30,    60,   1},
        {ukScout,            50,    50,    20,   2},
        {ukLightCavalry,    125,   100,   250,   4},
        {ukMountedArcher,   250,   100,   150,   5},
        {ukHeavyCavalry,    200,   150,   600,   6},
        {ukRam,             300,   200,   200,   5},
        {ukCatapult,        320,   400,   100,   8},
        {ukPaladin,          20,    20,    40,  10},
        {ukNobleman,      40000, 50000, 50000, 100},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), UnitCatalog.size());
    for (const TRow& row : rows) {
        // The lookup goes by kind, not by row position. With the size check above and no kind
        // listed twice, every catalogue entry is covered.
        const TUnitFigures& unit = UnitCatalog[row.kind];
        EXPECT_EQ(unit.Wood, row.wood) << "kind " << int{row.kind};
        EXPECT_EQ(unit.Clay, row.clay) << "kind " << int{row.kind};
        EXPECT_EQ(unit.Iron, row.iron) << "kind " << int{row.kind};
        EXPECT_EQ(unit.Population, row.population) << "kind " << int{row.kind};
    }
}

// One unit at level 1 takes BaseSeconds × 63 / 100: 306.495 s for a spearman, 2279.718 s for a
// catapult.
TEST(UnitCatalog, OneUnitAtLevelOne) {
    // Both kinds share one count array, the rest being zero. Each call must pick out its own
    // group's kinds, or the catapult's time would show up in the barracks' result.
    TUnitCounts counts{};
    counts[ukSpearman] = 1;
    counts[ukCatapult] = 1;
    EXPECT_EQ(ProductionSeconds(bgBarracks, counts, LevelPercent(bgBarracks, 1)).RoundToInt64(),
              306);
    // This case rounds up and the spearman's rounds down, so plain truncation, which gives 2279,
    // would fail here.
    EXPECT_EQ(ProductionSeconds(bgWorkshop, counts, LevelPercent(bgWorkshop, 1)).RoundToInt64(),
              2280);
}

}  // namespace
