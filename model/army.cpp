// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/army.h"

#include <string>

namespace army {
namespace {

// Turns the typed counts and building levels into the texts of the result labels. CalculateArmy
// reads the counts once; each building's time is then summed in extended precision, rounded once
// to whole seconds and split into four texts, while costs are summed in 64-bit integers. The times
// use the counts as typed, and the paladin cap touches only the copy used for costs.
constexpr int32_t DefaultCount = 0;
constexpr int32_t DefaultLevel = 1;

// The parsed level goes to LevelPercent as it is, so zero, negative and very large levels all
// reach it.
TTimeTexts GroupTimeTexts(TBuildingGroup group, const std::string& levelText,
                          const TUnitCounts& counts) {
    const int32_t percent = LevelPercent(group, ParseIntOrDefault(levelText, DefaultLevel));
    return DurationTexts(ProductionSeconds(group, counts, percent).RoundToInt64());
}

// Exact in 64 bits: twelve products of an int32 count and a price below 2^16 cannot overflow.
template <typename Figure>
std::string CostTotalText(const TUnitCounts& counts, Figure figure) {
    int64_t total = 0;
    for (std::size_t kind = 0; kind < UnitKindCount; ++kind) {
        // The count is widened before multiplying: 50000 noblemen at 50000 clay make 2500000000,
        // beyond int32.
        total += int64_t{counts[kind]} * figure(UnitCatalog[kind]);
    }
    return std::to_string(total);
}

}  // namespace

TExtended ProductionSeconds(TBuildingGroup group, const TUnitCounts& counts, int32_t percent) {
    const TExtended percentValue = TExtended::FromInt(percent);
    TExtended sum;
    bool first = true;
    for (const TUnitKind kind : GroupKinds(group)) {
        const TExtended count = TExtended::FromInt(counts[kind]);
        // Each operation rounds, so regrouping the factors or summing before scaling can move a
        // result across a half second. Kinds in a group must have BaseSeconds, which is
        // dereferenced unchecked.
        const TExtended term =
            ((count * *UnitCatalog[kind].BaseSeconds) * percentValue) * PercentFactor;
        sum = first ? term : sum + term;
        first = false;
    }
    return sum;
}

TDurationParts SplitDuration(int64_t seconds) {
    constexpr int64_t SecondsPerDay = 86400;
    constexpr int64_t SecondsPerHour = 3600;
    constexpr int64_t SecondsPerMinute = 60;
    // Division truncates toward zero, so all nonzero parts share the sign: -151943 s splits into
    // -1, -18, -12 and -23.
    return {seconds / SecondsPerDay, (seconds % SecondsPerDay) / SecondsPerHour,
            (seconds % SecondsPerHour) / SecondsPerMinute,
            (seconds % SecondsPerHour) % SecondsPerMinute};
}

TUnitCounts ReadCounts(const TArmyInput& input) {
    TUnitCounts counts{};
    for (std::size_t kind = 0; kind < UnitKindCount; ++kind) {
        counts[kind] = ParseIntOrDefault(input.CountTexts[kind], DefaultCount);
    }
    return counts;
}

TTimeTexts DurationTexts(int64_t seconds) {
    const TDurationParts parts = SplitDuration(seconds);
    return {std::to_string(parts.Days), std::to_string(parts.Hours), std::to_string(parts.Minutes),
            std::to_string(parts.Seconds)};
}

// Counts come by value, so the cap stays local: 5 paladins cost 20 wood and set the flag, while -3
// stays uncapped and costs -60.
void SetCostTotals(TArmyResult& result, TUnitCounts counts) {
    // An army has at most one paladin.
    result.CapPaladinCount = counts[ukPaladin] > 1;
    if (result.CapPaladinCount) {
        counts[ukPaladin] = 1;
    }
    result.WoodTotalText = CostTotalText(counts, [](const TUnitFigures& s) { return s.Wood; });
    result.ClayTotalText = CostTotalText(counts, [](const TUnitFigures& s) { return s.Clay; });
    result.IronTotalText = CostTotalText(counts, [](const TUnitFigures& s) { return s.Iron; });
    result.PopulationTotalText =
        CostTotalText(counts, [](const TUnitFigures& s) { return s.Population; });
}

TArmyResult CalculateArmy(const TArmyInput& input) {
    const TUnitCounts counts = ReadCounts(input);
    TArmyResult result;
    result.InfantryTimeTexts = GroupTimeTexts(bgBarracks, input.BarracksLevelText, counts);
    result.CavalryTimeTexts = GroupTimeTexts(bgStable, input.StableLevelText, counts);
    result.SiegeTimeTexts = GroupTimeTexts(bgWorkshop, input.WorkshopLevelText, counts);
    SetCostTotals(result, counts);
    return result;
}

}  // namespace army
