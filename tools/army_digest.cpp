// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the calculation over a fixed, seeded set of armies that covers the whole input space and
// prints one digest of every result text, so that builds on other compilers, flags and machines
// can be compared bit for bit. Usage: army_digest [ARMIES]   (default 100000)
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/army.h"

namespace {

// SplitMix64: fully specified here, so every platform draws the same numbers.
class TRandom {
public:
    explicit TRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    uint64_t Below(uint64_t n) { return Next() % n; }
    int64_t Between(int64_t low, int64_t high) {
        return low + static_cast<int64_t>(Below(static_cast<uint64_t>(high - low) + 1));
    }

private:
    uint64_t state_;
};

// FNV-1a, 64 bits: enough to tell two runs apart, and simple to get the same everywhere.
class TDigest {
public:
    void Add(std::string_view text) {
        for (const char c : text) {
            hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
        }
        hash_ = (hash_ ^ 0xFFu) * 0x100000001B3u;  // a separator no text contains
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325u;
};

// Texts from the edges of the number rule.
constexpr std::string_view EdgeTexts[] = {
    "",
    " ",
    "0",
    "-0",
    "+7",
    " -7",
    "\t7",
    "7 ",
    "1 000",
    "1.5",
    "1,5",
    "1e3",
    "- 7",
    "--7",
    "007",
    "09",
    "0a",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "$1F",
    "x1F",
    "0X1f",
    "-$10",
    "$7FFFFFFF",
    "$FFFFFFFF",
    "$80000000",
    "-$80000000",
    "-$FFFFFFFF",
    "$100000000",
    "$",
    "0x",
    "$G",
    "00x10",
    "\xC2\xA0"
    "7",
    "abc",
};

std::string HexText(TRandom& random) {
    static constexpr std::string_view Prefixes[] = {"$", "x", "X", "0x", "0X", "-$", "+x", " $"};
    // One draw per statement: the order of evaluation of arguments differs between compilers.
    const bool upper = random.Below(2) != 0;
    const uint64_t value = random.Below(uint64_t{1} << 32);
    const std::string_view prefix = Prefixes[random.Below(std::size(Prefixes))];
    char digits[16];
    std::snprintf(digits, sizeof digits, upper ? "%" PRIX64 : "%" PRIx64, value);
    return std::string(prefix) + digits;
}

std::string CountText(TRandom& random) {
    switch (random.Below(6)) {
        case 0:
            return std::to_string(random.Between(INT32_MIN, INT32_MAX));  // any int32
        case 1:
            return std::to_string(random.Between(0, 1000));
        case 2:
            return std::to_string(random.Between(-100, 100));
        case 3:
            return HexText(random);
        case 4:
            return std::to_string(random.Between(0, int64_t{1} << (1 + random.Below(31))));
        default:
            return std::string(EdgeTexts[random.Below(std::size(EdgeTexts))]);
    }
}

std::string LevelText(TRandom& random) {
    switch (random.Below(4)) {
        case 0:
        case 1:
            return std::to_string(random.Between(-3, 28));  // in and out of every table
        case 2:
            return std::to_string(random.Between(INT32_MIN, INT32_MAX));
        default:
            return std::string(EdgeTexts[random.Below(std::size(EdgeTexts))]);
    }
}

army::TArmyInput RandomArmy(TRandom& random) {
    army::TArmyInput input;
    // Many armies use only some kinds, as players do.
    const uint64_t used = random.Next();
    for (std::size_t kind = 0; kind < army::UnitKindCount; ++kind) {
        input.CountTexts[kind] = (used >> kind) & 1 ? CountText(random) : "0";
    }
    input.BarracksLevelText = LevelText(random);
    input.StableLevelText = LevelText(random);
    input.WorkshopLevelText = LevelText(random);
    return input;
}

void AddResult(TDigest& digest, const army::TArmyResult& r) {
    for (const std::string* text :
         {&r.WoodTotalText, &r.ClayTotalText, &r.IronTotalText, &r.PopulationTotalText}) {
        digest.Add(*text);
    }
    for (const army::TTimeTexts* times :
         {&r.InfantryTimeTexts, &r.CavalryTimeTexts, &r.SiegeTimeTexts}) {
        for (const std::string& text : *times) {
            digest.Add(text);
        }
    }
    digest.Add(r.CapPaladinCount ? "capped" : "as typed");
}

}  // namespace

int main(int argc, char* argv[]) {
    const long armies = argc > 1 ? std::stol(argv[1]) : 100000;
    TRandom random(20261215);
    TDigest digest;
    for (long i = 0; i < armies; ++i) {
        AddResult(digest, army::CalculateArmy(RandomArmy(random)));
    }
    std::printf("%ld armies, digest %016" PRIx64 "\n", armies, digest.Value());
    return 0;
}
