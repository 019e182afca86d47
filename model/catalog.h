// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed figures of the game: what each unit kind costs, which building produces it and how
// long that takes, and how a building's level shortens the time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "model/extended.h"

namespace army {

// In the order of the count fields; the cost sums and the time sums follow it too.
enum TUnitKind : uint8_t {
    ukSpearman,
    ukSwordsman,
    ukAxeman,
    ukArcher,
    ukScout,
    ukLightCavalry,
    ukMountedArcher,
    ukHeavyCavalry,
    ukRam,
    ukCatapult,
    ukPaladin,
    ukNobleman,
};
inline constexpr std::size_t UnitKindCount = 12;

enum TBuildingGroup : uint8_t { bgBarracks, bgStable, bgWorkshop, bgNone };

// A unit kind's figures: where it is trained, what one costs and how long it takes.
struct TUnitFigures {
    TBuildingGroup Group;
    int32_t Wood;
    int32_t Clay;
    int32_t Iron;
    int32_t Population;
    std::optional<TExtended> BaseSeconds;  // seconds for one unit at 100 percent; none for bgNone
};

extern const std::array<TUnitFigures, UnitKindCount> UnitCatalog;

// Percentage of the base time that one unit takes, by building level (entry 0 is level 1).
using TLevelTable = std::span<const int32_t>;
extern const std::array<int32_t, 25> BarracksLevels;
extern const std::array<int32_t, 20> StableLevels;
extern const std::array<int32_t, 15> WorkshopLevels;

// Turns a percentage into a factor; the time is multiplied by it, never divided by 100.
extern const TExtended PercentFactor;

// The level table of a producing group (empty for bgNone).
TLevelTable LevelTable(TBuildingGroup group);

// Entry `level` of the group's table, `level` counted from 1. A level outside the table counts as
// the nearest level in it (0 and below as 1, above the top as the top), so no read leaves it.
int32_t LevelPercent(TBuildingGroup group, int32_t level);

// The kinds a producing group makes, in the order their times are added.
std::span<const TUnitKind> GroupKinds(TBuildingGroup group);

}  // namespace army
