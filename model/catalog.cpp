// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalog.h"

#include <algorithm>

namespace army {
namespace {

// The stored real constants: significand × 2^power, each the extended value nearest to its
// decimal, except 486.5, which is exact.
constexpr TExtended Ext(uint64_t significand, int32_t power) {
    // FromParts stores its arguments unchanged and does not normalise, so a significand passed
    // here needs its top bit set, which means a leading hex digit of 8 or more.
    return TExtended::FromParts(false, significand, power);
}
// clang-format off
constexpr TExtended Seconds486_5  = Ext(0xF340000000000000, -55);
constexpr TExtended Seconds753_8  = Ext(0xBC73333333333333, -54);
constexpr TExtended Seconds665_3  = Ext(0xA653333333333333, -54);
constexpr TExtended Seconds907_6  = Ext(0xE2E6666666666666, -54);
constexpr TExtended Seconds451_3  = Ext(0xE1A6666666666666, -55);
constexpr TExtended Seconds905_4  = Ext(0xE25999999999999A, -54);
constexpr TExtended Seconds1356_7 = Ext(0xA996666666666666, -53);
constexpr TExtended Seconds1810_8 = Ext(0xE25999999999999A, -53);
constexpr TExtended Seconds2411_8 = Ext(0x96BCCCCCCCCCCCCD, -52);
constexpr TExtended Seconds3618_6 = Ext(0xE22999999999999A, -52);

// The order of these entries is the order of addition. Since each addition rounds, swapping
// entries can move a total across a half second.
constexpr TUnitKind BarracksKinds[] = {ukSpearman, ukSwordsman, ukAxeman, ukArcher};
constexpr TUnitKind StableKinds[]   = {ukScout, ukLightCavalry, ukMountedArcher, ukHeavyCavalry};
constexpr TUnitKind WorkshopKinds[] = {ukRam, ukCatapult};
// clang-format on

}  // namespace

// Slightly less than 0.01, because the tail cut off the significand is under half a unit.
// constinit fixes the value at compile time, so static initialisers in other source files can read
// it.
constinit const TExtended PercentFactor = Ext(0xA3D70A3D70A3D70A, -70);  // 0.01

// clang-format off
constinit const std::array<TUnitFigures, UnitKindCount> UnitCatalog = {{
    //  group        wood   clay   iron  population  base seconds
    {bgBarracks,       50,    30,    10,     1,      Seconds486_5},   // ukSpearman
    {bgBarracks,       30,    30,    70,     1,      Seconds753_8},   // ukSwordsman
    {bgBarracks,       60,    30,    40,     1,      Seconds665_3},   // ukAxeman
    {bgBarracks,      100,    30,    60,     1,      Seconds907_6},   // ukArcher
    {bgStable,         50,    50,    20,     2,      Seconds451_3},   // ukScout
    {bgStable,        125,   100,   250,     4,      Seconds905_4},   // ukLightCavalry
    {bgStable,        250,   100,   150,     5,      Seconds1356_7},  // ukMountedArcher
    {bgStable,        200,   150,   600,     6,      Seconds1810_8},  // ukHeavyCavalry
    {bgWorkshop,      300,   200,   200,     5,      Seconds2411_8},  // ukRam
    {bgWorkshop,      320,   400,   100,     8,      Seconds3618_6},  // ukCatapult
    {bgNone,           20,    20,    40,    10,      std::nullopt},   // ukPaladin
    {bgNone,        40000, 50000, 50000,   100,      std::nullopt},   // ukNobleman
}};

// The stable's table is the first 20 levels of the barracks', the workshop's the first 15.
constinit const std::array<int32_t, 25> BarracksLevels = {
    63, 59, 56, 53, 50, 47, 44, 42, 39, 37,   // levels  1-10
    35, 33, 31, 29, 28, 26, 25, 23, 22, 21,   // levels 11-20
    20, 19, 17, 16, 15,                       // levels 21-25
};
constinit const std::array<int32_t, 20> StableLevels = {
    63, 59, 56, 53, 50, 47, 44, 42, 39, 37,
    35, 33, 31, 29, 28, 26, 25, 23, 22, 21,
};
constinit const std::array<int32_t, 15> WorkshopLevels = {
    63, 59, 56, 53, 50, 47, 44, 42, 39, 37,
    35, 33, 31, 29, 28,
};
// clang-format on

TLevelTable LevelTable(TBuildingGroup group) {
    // Each array becomes a span without being copied. The arrays live for the whole run, so the
    // returned view stays valid.
    switch (group) {
        case bgBarracks:
            return BarracksLevels;
        case bgStable:
            return StableLevels;
        case bgWorkshop:
            return WorkshopLevels;
        case bgNone:
            break;
    }
    return {};
}

int32_t LevelPercent(TBuildingGroup group, int32_t level) {
    const TLevelTable table = LevelTable(group);
    // This test has to come before the clamp: an empty table gives a top of 0, and std::clamp
    // requires that its low bound not exceed its high one.
    if (table.empty()) {
        return 0;
    }
    const auto top = static_cast<int32_t>(table.size());
    // Clamping comes before the subtraction, so even INT32_MIN cannot overflow. Workshop level 22
    // becomes 15, index 14, 28 percent; level 0 becomes 1, index 0, 63 percent.
    return table[static_cast<std::size_t>(std::clamp(level, 1, top) - 1)];
}

std::span<const TUnitKind> GroupKinds(TBuildingGroup group) {
    switch (group) {
        case bgBarracks:
            return BarracksKinds;
        case bgStable:
            return StableKinds;
        case bgWorkshop:
            return WorkshopKinds;
        case bgNone:
            break;
    }
    return {};
}

}  // namespace army
