// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary texts to the whole calculation and checks what must hold for every army:
// result texts are plain integers, the paladin cap follows the count, the cost totals are the
// exact sums, the time parts are a proper split, and each time is the one the x87 computes.
//
// The input is split on '\n' into the twelve count texts and then the barracks, stable and
// workshop level texts; missing fields are empty, anything after the fifteenth is ignored.
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/number_rule_reference.h"
#include "model/army.h"

namespace {

constexpr std::size_t KindCount = 12;
constexpr std::size_t FieldCount = KindCount + 3;
constexpr std::size_t PaladinIndex = 10;

struct TPrice {
    int64_t Wood, Clay, Iron, Population;
};
// Spearman, swordsman, axeman, archer, scout, light cavalry, mounted archer, heavy cavalry,
// ram, catapult, paladin, nobleman.
// clang-format off
constexpr TPrice Prices[KindCount] = {
    {50, 30, 10, 1},    {30, 30, 70, 1},    {60, 30, 40, 1},        {100, 30, 60, 1},
    {50, 50, 20, 2},    {125, 100, 250, 4}, {250, 100, 150, 5},     {200, 150, 600, 6},
    {300, 200, 200, 5}, {320, 400, 100, 8}, {20, 20, 40, 10},       {40000, 50000, 50000, 100},
};
// clang-format on

std::array<std::string, FieldCount> Fields;  // kept between runs to save allocations

void SplitInput(std::string_view input) {
    for (std::string& field : Fields) {
        field.clear();
    }
    for (std::size_t i = 0; i < FieldCount; ++i) {
        const std::size_t end = input.find('\n');
        Fields[i] = input.substr(0, end);
        if (end == std::string_view::npos) {
            break;
        }
        input.remove_prefix(end + 1);
    }
}

void PrintInput() {
    std::fprintf(stderr, "    input fields:\n");
    for (std::size_t i = 0; i < FieldCount; ++i) {
        std::fprintf(stderr, "      %2zu: \"", i);
        for (const char c : Fields[i]) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
                std::fputc(byte, stderr);
            } else {
                std::fprintf(stderr, "\\x%02X", byte);
            }
        }
        std::fprintf(stderr, "\"\n");
    }
}

template <typename... TArgs>
[[noreturn]] void Fail(const char* format, TArgs... args) {
    std::fprintf(stderr, "\n*** army: ");
    std::fprintf(stderr, format, args...);
    std::fprintf(stderr, "\n");
    PrintInput();
    std::fflush(stderr);
    std::abort();
}

// ^-?(0|[1-9][0-9]*)$ and within int64; "-0" is not plain.
int64_t PlainInteger(const std::string& text, const char* name) {
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    bool plain =
        !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    plain = plain && (digits == "0" ? !negative : digits.front() != '0');
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!plain || error != std::errc() || end != text.data() + text.size()) {
        Fail("%s is \"%s\", not a plain integer", name, text.c_str());
    }
    return value;
}

void CheckTotal(const std::string& text, const char* name, int64_t expected) {
    const int64_t shown = PlainInteger(text, name);
    if (shown != expected) {
        Fail("%s is %lld, the exact sum is %lld", name, static_cast<long long>(shown),
             static_cast<long long>(expected));
    }
}

// The percent tables, level 1 first; the stable uses the first 20 entries, the workshop 15.
constexpr int32_t LevelPercents[25] = {63, 59, 56, 53, 50, 47, 44, 42, 39, 37, 35, 33, 31,
                                       29, 28, 26, 25, 23, 22, 21, 20, 19, 17, 16, 15};

struct TGroup {
    const char* Name;
    std::size_t FirstKind, KindEnd;  // kinds [FirstKind, KindEnd), added in this order
    std::size_t LevelField;
    int32_t TopLevel;
    std::array<long double, 4> BaseSeconds;
};
const TGroup Groups[3] = {
    {"infantry", 0, 4, 12, 25, {486.5L, 753.8L, 665.3L, 907.6L}},
    {"cavalry", 4, 8, 13, 20, {451.3L, 905.4L, 1356.7L, 1810.8L}},
    {"siege", 8, 10, 14, 15, {2411.8L, 3618.6L, 0, 0}},
};

void CheckTime(const army::TTimeTexts& texts, const TGroup& group,
               const std::array<int32_t, KindCount>& counts) {
    std::array<int64_t, 4> parts{};
    for (std::size_t i = 0; i < 4; ++i) {
        parts[i] = PlainInteger(texts[i], group.Name);
    }
    const int64_t days = parts[0], hours = parts[1], minutes = parts[2], seconds = parts[3];
    if (std::llabs(hours) >= 24 || std::llabs(minutes) >= 60 || std::llabs(seconds) >= 60) {
        Fail("%s time %lld d %lld h %lld m %lld s has a part out of range", group.Name,
             static_cast<long long>(days), static_cast<long long>(hours),
             static_cast<long long>(minutes), static_cast<long long>(seconds));
    }
    bool anyPositive = false, anyNegative = false;
    for (const int64_t part : parts) {
        anyPositive = anyPositive || part > 0;
        anyNegative = anyNegative || part < 0;
    }
    if (anyPositive && anyNegative) {
        Fail("%s time %lld d %lld h %lld m %lld s mixes signs", group.Name,
             static_cast<long long>(days), static_cast<long long>(hours),
             static_cast<long long>(minutes), static_cast<long long>(seconds));
    }

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
    // The x87 with its default 64-bit precision does the same roundings as the model: each
    // term ((count × base) × percent) × 0.01, the terms added in order, then the nearest integer
    // with ties to even.
    const int32_t level = numref::ReadNumberOr(Fields[group.LevelField], 1);
    const int32_t clamped = level < 1 ? 1 : (level > group.TopLevel ? group.TopLevel : level);
    const auto percent = static_cast<long double>(LevelPercents[clamped - 1]);
    long double sum = 0;
    for (std::size_t kind = group.FirstKind; kind < group.KindEnd; ++kind) {
        const long double count = counts[kind];
        const long double term =
            ((count * group.BaseSeconds[kind - group.FirstKind]) * percent) * 0.01L;
        sum = kind == group.FirstKind ? term : sum + term;
    }
    const long long expected = std::llrint(sum);
    if (std::llabs(days) > (int64_t{1} << 40)) {
        Fail("%s time has %lld days", group.Name, static_cast<long long>(days));
    }
    const int64_t shown = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    if (shown != expected) {
        Fail("%s time is %lld s, the x87 gives %lld s", group.Name, static_cast<long long>(shown),
             expected);
    }
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));

    army::TArmyInput input;
    for (std::size_t kind = 0; kind < KindCount; ++kind) {
        input.CountTexts[kind] = Fields[kind];
    }
    input.BarracksLevelText = Fields[12];
    input.StableLevelText = Fields[13];
    input.WorkshopLevelText = Fields[14];
    const army::TArmyResult result = army::CalculateArmy(input);

    std::array<int32_t, KindCount> counts{};
    for (std::size_t kind = 0; kind < KindCount; ++kind) {
        counts[kind] = numref::ReadNumberOr(Fields[kind], 0);
    }

    const bool cap = counts[PaladinIndex] > 1;
    if (result.CapPaladinCount != cap) {
        Fail("CapPaladinCount is %d for a paladin count read as %d", result.CapPaladinCount ? 1 : 0,
             counts[PaladinIndex]);
    }

    // Times are computed from the counts as typed; only the costs see the capped paladin, and
    // the paladin has no building anyway.
    CheckTime(result.InfantryTimeTexts, Groups[0], counts);
    CheckTime(result.CavalryTimeTexts, Groups[1], counts);
    CheckTime(result.SiegeTimeTexts, Groups[2], counts);

    TPrice total{};
    for (std::size_t kind = 0; kind < KindCount; ++kind) {
        const int64_t count = kind == PaladinIndex && cap ? 1 : counts[kind];
        total.Wood += count * Prices[kind].Wood;
        total.Clay += count * Prices[kind].Clay;
        total.Iron += count * Prices[kind].Iron;
        total.Population += count * Prices[kind].Population;
    }
    CheckTotal(result.WoodTotalText, "wood total", total.Wood);
    CheckTotal(result.ClayTotalText, "clay total", total.Clay);
    CheckTotal(result.IronTotalText, "iron total", total.Iron);
    CheckTotal(result.PopulationTotalText, "population total", total.Population);
    return 0;
}
