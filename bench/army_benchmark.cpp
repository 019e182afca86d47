// SPDX-License-Identifier: GPL-3.0-or-later
// One "Посчитать", texts in to texts out, with the software 80-bit arithmetic and, side by side,
// with hardware long double. Run: build/…/bench/army_benchmark
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cstdio>

#include "bench/hardware_army.h"
#include "model/army.h"

namespace {

army::TArmyInput TypicalArmy() {
    army::TArmyInput input;
    input.CountTexts = {"500", "300", "1000", "200", "50", "800",
                        "100", "150", "100",  "50",  "1",  "2"};
    input.BarracksLevelText = "20";
    input.StableLevelText = "15";
    input.WorkshopLevelText = "10";
    return input;
}

void SoftwareExtended(benchmark::State& state) {
    const army::TArmyInput input = TypicalArmy();
    for (auto _ : state) {
        benchmark::DoNotOptimize(army::CalculateArmy(input));
    }
}
BENCHMARK(SoftwareExtended);

void HardwareLongDouble(benchmark::State& state) {
    if (LDBL_MANT_DIG != 64) {
        state.SkipWithError("long double is not the 80-bit format here");
        return;
    }
    const army::TArmyInput input = TypicalArmy();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateArmyWithLongDouble(input));
    }
}
BENCHMARK(HardwareLongDouble);

}  // namespace

BENCHMARK_MAIN();
