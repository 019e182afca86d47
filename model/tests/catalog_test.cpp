// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "model/catalog.h"

namespace {

using namespace army;

TEST(LevelPercent, TableEntries) {
    struct TRow {
        TBuildingGroup group;
        int32_t level, percent;
    };
    // clang-format off
    const TRow rows[] = {
        {bgBarracks, 1, 63}, {bgStable, 1, 63}, {bgWorkshop, 1, 63},
        {bgBarracks, 5, 50}, {bgStable, 5, 50}, {bgWorkshop, 5, 50},
        {bgBarracks, 8, 42}, {bgBarracks, 15, 28}, {bgBarracks, 16, 26}, {bgBarracks, 20, 21},
        {bgBarracks, 23, 17}, {bgBarracks, 25, 15}, {bgStable, 20, 21}, {bgWorkshop, 15, 28},
        // outside a table: the nearest level in it
        {bgBarracks, 0, 63}, {bgBarracks, -3, 63}, {bgBarracks, INT32_MIN, 63}, {bgBarracks, 26, 15},
        {bgStable, 21, 21}, {bgStable, INT32_MAX, 21}, {bgWorkshop, 16, 28}, {bgWorkshop, -1, 63},
    };
    // clang-format on
    for (const TRow& row : rows) {
        EXPECT_EQ(LevelPercent(row.group, row.level), row.percent)
            << "group " << int{row.group} << " level " << row.level;
    }
}

TEST(LevelPercent, TablesShareOneFallingSequence) {
    ASSERT_EQ(LevelTable(bgBarracks).size(), 25u);
    ASSERT_EQ(LevelTable(bgStable).size(), 20u);
    ASSERT_EQ(LevelTable(bgWorkshop).size(), 15u);
    EXPECT_TRUE(LevelTable(bgNone).empty());
    for (int32_t level = 1; level <= 25; ++level) {
        if (level > 1) {
            EXPECT_LT(LevelPercent(bgBarracks, level), LevelPercent(bgBarracks, level - 1));
        }
        if (level <= 20) {
            EXPECT_EQ(LevelPercent(bgStable, level), LevelPercent(bgBarracks, level));
        }
        if (level <= 15) {
            EXPECT_EQ(LevelPercent(bgWorkshop, level), LevelPercent(bgBarracks, level));
        }
    }
}

TEST(UnitCatalog, GroupsAndTheirKinds) {
    for (const TBuildingGroup group : {bgBarracks, bgStable, bgWorkshop, bgNone}) {
        for (const TUnitKind kind : GroupKinds(group)) {
            EXPECT_EQ(UnitCatalog[kind].Group, group);
            EXPECT_TRUE(UnitCatalog[kind].BaseSeconds.has_value());
        }
    }
    EXPECT_EQ(
        GroupKinds(bgBarracks).size() + GroupKinds(bgStable).size() + GroupKinds(bgWorkshop).size(),
        10u);
    EXPECT_EQ(GroupKinds(bgStable).front(), ukScout);
    EXPECT_TRUE(GroupKinds(bgNone).empty());
    EXPECT_FALSE(UnitCatalog[ukPaladin].BaseSeconds.has_value());
    EXPECT_FALSE(UnitCatalog[ukNobleman].BaseSeconds.has_value());
}

TEST(UnitCatalog, PricesOfOneUnit) {
    auto row = [](TUnitKind kind) {
        const TUnitSpec& s = UnitCatalog[kind];
        return std::to_string(s.Wood) + " " + std::to_string(s.Clay) + " " +
               std::to_string(s.Iron) + " " + std::to_string(s.Population);
    };
    EXPECT_EQ(row(ukSpearman), "50 30 10 1");
    EXPECT_EQ(row(ukLightCavalry), "125 100 250 4");
    EXPECT_EQ(row(ukCatapult), "320 400 100 8");
    EXPECT_EQ(row(ukPaladin), "20 20 40 10");
    EXPECT_EQ(row(ukNobleman), "40000 50000 50000 100");
}

// One unit at level 1 takes BaseSeconds × 63 / 100: 306.495 s for a spearman, 2279.718 s for a
// catapult.
TEST(UnitCatalog, OneUnitAtLevelOne) {
    auto seconds = [](TUnitKind kind) {
        return ((TExtended::FromInt(1) * *UnitCatalog[kind].BaseSeconds) * TExtended::FromInt(63)) *
               PercentFactor;
    };
    EXPECT_EQ(seconds(ukSpearman).RoundToInt64(), 306);
    EXPECT_EQ(seconds(ukCatapult).RoundToInt64(), 2280);
}

}  // namespace
