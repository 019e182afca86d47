#include "bench/hardware_army.h"

#include <cmath>
#include <string>

using namespace army;

namespace {

// Long double images of the stored constants, as the compiler converts the decimals.
long double BaseSeconds(TUnitKind kind) {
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
        const long double term = ((counts[kind] * BaseSeconds(kind)) * percent) * 0.01L;
        sum = first ? term : sum + term;
        first = false;
    }
    const TDurationParts parts = SplitDuration(std::llrint(sum));
    return {std::to_string(parts.Days), std::to_string(parts.Hours), std::to_string(parts.Minutes),
            std::to_string(parts.Seconds)};
}

template <typename Figure>
std::string Total(const TUnitCounts& counts, Figure figure) {
    int64_t total = 0;
    for (std::size_t kind = 0; kind < UnitKindCount; ++kind) {
        total += int64_t{counts[kind]} * figure(UnitCatalog[kind]);
    }
    return std::to_string(total);
}

}  // namespace

TArmyResult CalculateArmyWithLongDouble(const TArmyInput& input) {
    TUnitCounts counts{};
    for (std::size_t kind = 0; kind < UnitKindCount; ++kind) {
        counts[kind] = ParseIntOrDefault(input.CountTexts[kind], 0);
    }
    TArmyResult result;
    result.InfantryTimeTexts = GroupTimes(bgBarracks, input.BarracksLevelText, counts);
    result.CavalryTimeTexts = GroupTimes(bgStable, input.StableLevelText, counts);
    result.SiegeTimeTexts = GroupTimes(bgWorkshop, input.WorkshopLevelText, counts);
    if (counts[ukPaladin] > 1) {
        result.CapPaladinCount = true;
        counts[ukPaladin] = 1;
    }
    result.WoodTotalText = Total(counts, [](const TUnitSpec& s) { return s.Wood; });
    result.ClayTotalText = Total(counts, [](const TUnitSpec& s) { return s.Clay; });
    result.IronTotalText = Total(counts, [](const TUnitSpec& s) { return s.Iron; });
    result.PopulationTotalText = Total(counts, [](const TUnitSpec& s) { return s.Population; });
    return result;
}
