// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/hardware_army.h"

#include <cmath>
#include <string>

using namespace army;

namespace {

// Long double images of the stored constants, as the compiler converts the decimals.
long double BaseSeconds(TUnitKind kind) {
    // The table has ten entries, so kind must be below 10. 486.5 is exact in binary, so its f
    // suffix loses nothing; the others would be rounded to double first without their L.
    static constexpr long double Seconds[] = {486.5f, 753.8L,  665.3L,  907.6L,  451.3L,
                                              905.4L, 1356.7L, 1810.8L, 2411.8L, 3618.6L};
    return Seconds[kind];
}

TTimeTexts GroupTimes(TBuildingGroup group, const std::string& levelText,
                      const TUnitCounts& counts) {
    const long double percent = LevelPercent(group, ParseIntOrDefault(levelText, 1));
    long double sum = 0;
    bool first = true;
    for (const TUnitKind kind : GroupKinds(group)) {
        // Each product is rounded, so the grouping is part of the result: regrouping the factors
        // can change the last bit of the sum.
        const long double term = ((counts[kind] * BaseSeconds(kind)) * percent) * 0.01L;
        sum = first ? term : sum + term;
        first = false;
    }
    // Under the default rounding mode llrint takes halves to the even neighbour, so an exact 486.5
    // becomes 486.
    return DurationTexts(std::llrint(sum));
}

}  // namespace

TArmyResult CalculateArmyWithLongDouble(const TArmyInput& input) {
    const TUnitCounts counts = ReadCounts(input);
    TArmyResult result;
    result.InfantryTimeTexts = GroupTimes(bgBarracks, input.BarracksLevelText, counts);
    result.CavalryTimeTexts = GroupTimes(bgStable, input.StableLevelText, counts);
    result.SiegeTimeTexts = GroupTimes(bgWorkshop, input.WorkshopLevelText, counts);
    SetCostTotals(result, counts);
    return result;
}
