// SPDX-License-Identifier: GPL-3.0-or-later
// The "Посчитать" command's logic: the fifteen input texts in, the sixteen result texts out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/catalog.h"
#include "model/extended.h"
#include "model/number_rule.h"

namespace army {

// The texts exactly as the input fields hold them (UTF-8).
struct TArmyInput {
    std::array<std::string, UnitKindCount> CountTexts;  // indexed by TUnitKind
    std::string BarracksLevelText;
    std::string StableLevelText;
    std::string WorkshopLevelText;
};

// Days, hours, minutes, seconds.
using TTimeTexts = std::array<std::string, 4>;

struct TArmyResult {
    std::string WoodTotalText;
    std::string ClayTotalText;
    std::string IronTotalText;
    std::string PopulationTotalText;
    TTimeTexts InfantryTimeTexts;
    TTimeTexts CavalryTimeTexts;
    TTimeTexts SiegeTimeTexts;
    bool CapPaladinCount = false;  // the paladin count field must be rewritten to "1"
};

// A duration split with truncating division, so a negative duration has negative parts.
// 64-bit, so that even the largest army's time is shown in full.
struct TDurationParts {
    int64_t Days = 0;
    int64_t Hours = 0;
    int64_t Minutes = 0;
    int64_t Seconds = 0;
    friend bool operator==(const TDurationParts&, const TDurationParts&) = default;
};

using TUnitCounts = std::array<int32_t, UnitKindCount>;  // indexed by TUnitKind

// The group's production time before rounding: for each of its kinds, in order,
// ((count × BaseSeconds) × percent) × PercentFactor, added up from the first term on.
TExtended ProductionSeconds(TBuildingGroup group, const TUnitCounts& counts, int32_t percent);

TDurationParts SplitDuration(int64_t seconds);

TArmyResult CalculateArmy(const TArmyInput& input);

// The steps of CalculateArmy besides the production time, for a caller that computes the time
// another way (the benchmark's long double yardstick).
TUnitCounts ReadCounts(const TArmyInput& input);
TTimeTexts DurationTexts(int64_t seconds);
// Caps the paladin count and writes the four totals and CapPaladinCount into `result`.
void SetCostTotals(TArmyResult& result, TUnitCounts counts);

}  // namespace army
