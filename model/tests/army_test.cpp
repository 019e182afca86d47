// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/army.h"
#include "model/tests/oracle.h"

namespace {

using namespace army;

using TFieldTexts = std::vector<std::pair<std::string_view, std::string_view>>;

// Builds the input from the window's field names; fields not named keep their initial text.
TArmyInput Army(const TFieldTexts& fields) {
    TArmyInput input;
    // Without these defaults the texts would be empty rather than "0" and "1". An example that
    // names one field therefore tests that field against a known background.
    input.CountTexts.fill("0");
    input.BarracksLevelText = input.StableLevelText = input.WorkshopLevelText = "1";
    // Fields are applied in the order given, so a name listed twice keeps its last text. The text
    // is stored as it stands, spaces and invalid characters included, because reading it is what
    // the tests exercise.
    for (const auto& [name, text] : fields) {
        if (name == "Kaz") {
            input.BarracksLevelText = text;
        } else if (name == "Kon") {
            input.StableLevelText = text;
        } else if (name == "Mas") {
            input.WorkshopLevelText = text;
        } else {
            // std::stoi reads base 10 by default, so the leading zero in "Kol08" does not make it
            // octal.
            const int number = std::stoi(std::string(name.substr(3)));  // "Kol07" -> 7
            // Field numbers start at 1 and TUnitKind at 0: "Kol07" goes to index 6,
            // ukMountedArcher. at() throws for a number outside 1 to 12, so a mistyped name cannot
            // write past the array; for 0 the cast wraps to a huge index, which throws too.
            input.CountTexts.at(static_cast<std::size_t>(number - 1)) = text;
        }
    }
    return input;
}

// The pairs hold views of string literals, which live for the whole run, so the returned list can
// be passed around freely.
TFieldTexts AllCountsOne() {
    return {{"Kol01", "1"}, {"Kol02", "1"}, {"Kol03", "1"}, {"Kol04", "1"},
            {"Kol05", "1"}, {"Kol06", "1"}, {"Kol07", "1"}, {"Kol08", "1"},
            {"Kol09", "1"}, {"Kol10", "1"}, {"Kol11", "1"}, {"Kol12", "1"}};
}

// Puts the four parts in one string so that an expectation fits in one table cell. A negative
// duration shows its sign on each non-zero part, as in "0, 0, -8, -6".
std::string Joined(const TTimeTexts& t) { return t[0] + ", " + t[1] + ", " + t[2] + ", " + t[3]; }

// The expected figures are texts, not numbers, so the comparison also covers how CalculateArmy
// formats them. The input is a full TArmyInput that owns its strings, while the other texts are
// views of literals.
struct TExample {
    std::string_view name;
    TArmyInput input;
    std::string_view wood, clay, iron, population;
    std::string_view infantry, cavalry, siege;
    bool capPaladin;
};

// The rows are built before main runs, so an exception thrown by Army for a bad field name would
// end the program before a test starts. To check a row by hand, take example 5: 2 × 486.5 × 50
// percent = 486.5 seconds, a tie that goes to the even 486, which is 8 minutes 6 seconds. Example
// 14 mixes prefixes: 16 scouts, 16 light cavalry and -1 nobleman cost 800 + 2000 - 40000 = -37200
// wood.
const TExample Examples[] = {
    // clang-format off
    // no.   input                                                  Cost1     Cost2     Cost3    PeopAll  Time0-3             TimeK0-3          TimeT0-3           Kol11 becomes "1"
    {"1",   Army({}),                                                  "0",      "0",      "0",     "0",    "0, 0, 0, 0",       "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"2",   Army(AllCountsOne()),                                      "41505",  "51140",  "51540", "144",  "0, 0, 29, 32",     "0, 0, 47, 30",   "0, 1, 3, 19",      false},
    {"3",   Army({{"Kol01", "100"}}),                                  "5000",   "3000",   "1000",  "100",  "0, 8, 30, 50",     "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"4",   Army({{"Kol01", "300"}}),                                  "15000",  "9000",   "3000",  "300",  "1, 1, 32, 28",     "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"5",   Army({{"Kol01", "2"}, {"Kaz", "5"}}),                      "100",    "60",     "20",    "2",    "0, 0, 8, 6",       "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"6",   Army({{"Kol01", "-2"}, {"Kaz", "5"}}),                     "-100",   "-60",    "-20",   "-2",   "0, 0, -8, -6",     "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"7",   Army({{"Kol02", "1"}, {"Kol04", "7"}, {"Kaz", "5"}}),      "730",    "240",    "490",   "8",    "0, 0, 59, 13",     "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"8",   Army({{"Kol07", "90"}, {"Kon", "5"}}),                     "22500",  "9000",   "13500", "450",  "0, 0, 0, 0",       "0, 16, 57, 31",  "0, 0, 0, 0",       false},
    {"9",   Army({{"Kol01", "1"}, {"Kol02", "2"}, {"Kol03", "19"}, {"Kol04", "2"}}),
                                                                    "1450",   "720",    "1030",  "24",   "0, 2, 52, 43",     "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"10",  Army({{"Kol01", "12a"}, {"Kol02", "1.5"}, {"Kol03", "1,5"}, {"Kaz", "abc"}, {"Kon", ""}, {"Mas", "x"}}),
                                                                    "0",      "0",      "0",     "0",    "0, 0, 0, 0",       "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"11",  Army({{"Kol01", "  3"}}),                                  "150",    "90",     "30",    "3",    "0, 0, 15, 19",     "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"12",  Army({{"Kol01", "3 "}}),                                   "0",      "0",      "0",     "0",    "0, 0, 0, 0",       "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"13",  Army({{"Kol01", "$10"}}),                                  "800",    "480",    "160",   "16",   "0, 1, 21, 44",     "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"14",  Army({{"Kol05", "0x10"}, {"Kol06", "x10"}, {"Kol12", "-$1"}}),
                                                                    "-37200", "-47600", "-45680", "-4",  "0, 0, 0, 0",       "0, 3, 47, 56",   "0, 0, 0, 0",       false},
    {"15",  Army({{"Kol01", "-5"}}),                                   "-250",   "-150",   "-50",   "-5",   "0, 0, -25, -32",   "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"16",  Army({{"Kol11", "5"}}),                                    "20",     "20",     "40",    "10",   "0, 0, 0, 0",       "0, 0, 0, 0",     "0, 0, 0, 0",       true},
    {"17",  Army({{"Kol11", "-3"}}),                                   "-60",    "-60",    "-120",  "-30",  "0, 0, 0, 0",       "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"18",  Army({{"Kol11", " 7"}, {"Kol12", "1"}}),                   "40020",  "50020",  "50040", "110",  "0, 0, 0, 0",       "0, 0, 0, 0",     "0, 0, 0, 0",       true},
    {"19",  Army({{"Kol11", "2 "}}),                                   "0",      "0",      "0",     "0",    "0, 0, 0, 0",       "0, 0, 0, 0",     "0, 0, 0, 0",       false},
    {"20",  Army({{"Kol01", "1"}, {"Kol02", "1"}, {"Kol03", "1"}, {"Kol04", "1"}, {"Kol05", "1"}, {"Kol06", "1"}, {"Kol07", "1"},
               {"Kol08", "1"}, {"Kol09", "1"}, {"Kol10", "1"}, {"Kaz", "25"}, {"Kon", "20"}, {"Mas", "15"}}),
                                                                    "1485",   "1120",   "1500",  "34",   "0, 0, 7, 2",       "0, 0, 15, 50",   "0, 0, 28, 9",      false},
    {"21",  Army({{"Kol01", "1"}, {"Kol02", "1"}, {"Kol03", "1"}, {"Kol04", "1"}, {"Kol05", "1"}, {"Kol06", "1"}, {"Kol07", "1"},
               {"Kol08", "1"}, {"Kol09", "1"}, {"Kol10", "1"}, {"Kaz", "$19"}, {"Kon", "020"}, {"Mas", "+15"}}),
                                                                    "1485",   "1120",   "1500",  "34",   "0, 0, 7, 2",       "0, 0, 15, 50",   "0, 0, 28, 9",      false},
    {"22",  Army({{"Kol10", "100"}}),                                  "32000",  "40000",  "10000", "800",  "0, 0, 0, 0",       "0, 0, 0, 0",     "2, 15, 19, 32",    false},
    {"23",  Army({{"Kol09", "-100"}}),                                 "-30000", "-20000", "-20000", "-500", "0, 0, 0, 0",      "0, 0, 0, 0",     "-1, -18, -12, -23", false},
    {"24",  Army({{"Kol01", "500"}, {"Kol02", "300"}, {"Kol03", "1000"}, {"Kol04", "200"}, {"Kol05", "50"}, {"Kol06", "800"},
               {"Kol07", "100"}, {"Kol08", "150"}, {"Kol09", "100"}, {"Kol10", "50"}, {"Kol11", "1"}, {"Kol12", "2"},
               {"Kaz", "20"}, {"Kon", "15"}, {"Mas", "10"}}),
                                                                    "397520", "315020", "509040", "7810", "3, 4, 46, 44",    "3, 17, 46, 9",   "1, 19, 23, 1",     false},
    // clang-format on
};

// Cases a fault could hide behind in the worked examples: a paladin count of exactly 2, invalid
// level texts beside real counts, levels 9 and 22 in each table, and a stable sum whose last
// second holds only when its terms are added in their order.
const TExample FurtherCases[] = {
    // clang-format off
    {"paladin 2",            Army({{"Kol11", "2"}}),                   "20",     "20",     "40",    "10",   "0, 0, 0, 0",       "0, 0, 0, 0",     "0, 0, 0, 0",       true},
    {"invalid levels",       Army({{"Kol01", "100"}, {"Kol07", "90"}, {"Kol10", "100"}, {"Kaz", "abc"}, {"Kon", "5 "}, {"Mas", "x"}}),
                                                                       "59500",  "52000",  "24500", "1350", "0, 8, 30, 50",     "0, 21, 22, 5",   "2, 15, 19, 32",    false},
    {"levels 9",             Army({{"Kol01", "10"}, {"Kol02", "20"}, {"Kol03", "30"}, {"Kol04", "40"}, {"Kol05", "10"}, {"Kol06", "20"},
                                   {"Kol07", "30"}, {"Kol08", "40"}, {"Kol09", "10"}, {"Kol10", "20"}, {"Kaz", "9"}, {"Kon", "9"}, {"Mas", "9"}}),
                                                                       "34800",  "24500",  "42800", "800",  "0, 8, 15, 20",     "0, 14, 42, 24",  "0, 10, 27, 11",    false},
    {"levels 22",            Army({{"Kol01", "10"}, {"Kol02", "20"}, {"Kol03", "30"}, {"Kol04", "40"}, {"Kol05", "10"}, {"Kol06", "20"},
                                   {"Kol07", "30"}, {"Kol08", "40"}, {"Kol09", "10"}, {"Kol10", "20"}, {"Kaz", "22"}, {"Kon", "22"}, {"Mas", "22"}}),
                                                                       "34800",  "24500",  "42800", "800",  "0, 4, 1, 19",      "0, 7, 55, 8",    "0, 7, 30, 17",     false},
    // 71809.5 - 2^-47 in order; most other orders give 71809.5 or above
    {"stable sum order",     Army({{"Kol05", "53"}, {"Kol06", "58"}, {"Kol07", "51"}, {"Kol08", "14"}, {"Kon", "8"}}),
                                                                       "25450",  "15650",  "31610", "677",  "0, 0, 0, 0",       "0, 19, 56, 49",  "0, 0, 0, 0",       false},
    // clang-format on
};

void ExpectResult(const TExample& e) {
    // Adds the case name to each failure message below; without it a failure would not tell which
    // row of the table it came from.
    SCOPED_TRACE(std::string("case ") + std::string(e.name));
    const TArmyResult r = CalculateArmy(e.input);
    // EXPECT rather than ASSERT lets the remaining fields be compared after a mismatch, so one run
    // shows everything that differs in a case.
    EXPECT_EQ(r.WoodTotalText, e.wood);
    EXPECT_EQ(r.ClayTotalText, e.clay);
    EXPECT_EQ(r.IronTotalText, e.iron);
    EXPECT_EQ(r.PopulationTotalText, e.population);
    EXPECT_EQ(Joined(r.InfantryTimeTexts), e.infantry);
    EXPECT_EQ(Joined(r.CavalryTimeTexts), e.cavalry);
    EXPECT_EQ(Joined(r.SiegeTimeTexts), e.siege);
    EXPECT_EQ(r.CapPaladinCount, e.capPaladin);
}

TEST(CalculateArmy, WorkedExamples) {
    for (const TExample& e : Examples) {
        ExpectResult(e);
    }
}

TEST(CalculateArmy, FurtherCases) {
    // In "levels 22" only the barracks table reaches that far and gives 19 percent; the stable
    // falls back to level 20 with 21 percent and the workshop to level 15 with 28. In "stable sum
    // order" the sum just below 71809.5 rounds to 71809, which is 19:56:49, while an exact tie
    // would go to the even 71810.
    for (const TExample& e : FurtherCases) {
        ExpectResult(e);
    }
}

TUnitCounts Counts(std::initializer_list<std::pair<TUnitKind, int32_t>> kinds) {
    // The braces set all counts to zero; without them the kinds not listed would hold
    // indeterminate values.
    TUnitCounts counts{};
    for (const auto& [kind, count] : kinds) {
        // TUnitKind is an unscoped enum, so it converts to the array index by itself. A kind
        // listed twice keeps its last count.
        counts[kind] = count;
    }
    return counts;
}

// Exact sums from the worked examples: those that sit on a half second go to the even second,
// and those a few units in the last place below one stay below it.
TEST(ProductionSeconds, SumsAtAndNextToAHalfSecond) {
    // 100 × 486.5 = 48650, × 63 = 3064950, and × PercentFactor gives 30649.5. The factor is a
    // little under 0.01, but the rounding of the last product lands on the exact half.
    const TExtended half30649 = ProductionSeconds(bgBarracks, Counts({{ukSpearman, 100}}), 63);
    // 61299 / 2 = 30649.5. The number 61299 has 16 bits, so shifting it by 48 puts its top bit at
    // bit 63, as FromParts requires, and the power -49 undoes the shift and halves it.
    EXPECT_EQ(half30649, TExtended::FromParts(false, uint64_t{61299} << 48, -49));
    EXPECT_EQ(half30649.RoundToInt64(), 30650);
    // 91948.5 is a tie as well, but here the even neighbour is the lower one. Together with the
    // line above, which goes up, this rules out rounding that sends each half the same way.
    EXPECT_EQ(ProductionSeconds(bgBarracks, Counts({{ukSpearman, 300}}), 63).RoundToInt64(), 91948);
    EXPECT_EQ(ProductionSeconds(bgBarracks, Counts({{ukSpearman, 2}}), 50).RoundToInt64(), 486);
    // Ties to even treat both signs alike: -486.5 goes to -486, where rounding down would give
    // -487.
    EXPECT_EQ(ProductionSeconds(bgBarracks, Counts({{ukSpearman, -2}}), 50).RoundToInt64(), -486);

    // 3553.5 - 2^-52, 61051.5 - 2^-47 and 10363.5 - 2^-50.
    EXPECT_EQ(ProductionSeconds(bgBarracks, Counts({{ukSwordsman, 1}, {ukArcher, 7}}), 50),
              TExtended::FromParts(false, (uint64_t{7107} << 51) - 1, -52));
    // 122103 has 17 bits, hence the shift of 47. Taking off 2 units at power -48 is 2^-47 below
    // 61051.5. That shortfall decides the shown second: the sum rounds to 61051, or 16:57:31 as in
    // example 8, while an exact tie would go to the even 61052.
    EXPECT_EQ(ProductionSeconds(bgStable, Counts({{ukMountedArcher, 90}}), 50),
              TExtended::FromParts(false, (uint64_t{122103} << 47) - 2, -48));
    // One unit at power -50 below 10363.5, so the sum rounds to 10363, or 2:52:43 as in example 9.
    // An exact tie would go to 10364.
    EXPECT_EQ(ProductionSeconds(
                  bgBarracks,
                  Counts({{ukSpearman, 1}, {ukSwordsman, 2}, {ukAxeman, 19}, {ukArcher, 2}}), 63),
              TExtended::FromParts(false, (uint64_t{20727} << 49) - 1, -50));
}

// Adding the terms in another order lands on the other side of the half second: the figures
// depend on the order.
TEST(ProductionSeconds, OrderDecidesTheLastSecond) {
    // With exact arithmetic the base times add up to 486.5 + 1507.6 + 12640.7 + 1815.2 = 16450
    // seconds, and 63 percent of that is exactly 10363.5. At this spot the smallest rounding error
    // picks the second.
    const TUnitCounts counts =
        Counts({{ukSpearman, 1}, {ukSwordsman, 2}, {ukAxeman, 19}, {ukArcher, 2}});
    // Groups the factors as ProductionSeconds is declared to: count by base time, then percent,
    // then PercentFactor. Each product rounds, so another grouping could change the term itself
    // and the test would no longer isolate the order of addition. The dereference needs a kind
    // with a base time, which the paladin and the nobleman lack.
    auto term = [&](TUnitKind kind) {
        return ((TExtended::FromInt(counts[kind]) * *UnitCatalog[kind].BaseSeconds) *
                TExtended::FromInt(63)) *
               PercentFactor;
    };
    // The parentheses spell out the reverse of the order in GroupKinds, with the archers first and
    // the spearmen last.
    const TExtended lastToFirst =
        ((term(ukArcher) + term(ukAxeman)) + term(ukSwordsman)) + term(ukSpearman);
    // Both results are pinned, not just their difference, so a change that made the sum
    // independent of order would fail here whichever second it settled on.
    EXPECT_EQ(lastToFirst.RoundToInt64(), 10364);
    EXPECT_EQ(ProductionSeconds(bgBarracks, counts, 63).RoundToInt64(), 10363);
}

TEST(ProductionSeconds, PaladinAndNoblemanTakeNoTime) {
    const TUnitCounts counts = Counts({{ukPaladin, 1000}, {ukNobleman, 1000}});
    // bgNone is in the list because the two kinds belong to it. The producing groups must give
    // zero as well, which shows that these counts do not leak into another building's time.
    for (const TBuildingGroup group : {bgBarracks, bgStable, bgWorkshop, bgNone}) {
        EXPECT_TRUE(ProductionSeconds(group, counts, 63).IsZero());
    }
}

// The parts must add back up to the input: for -151943 they are -86400 - 64800 - 720 - 23.
// Rounding toward minus infinity would instead give -2 days with positive remainders. The 2^45 row
// checks a number of seconds that 32 bits cannot hold.
TEST(SplitDuration, TruncatesTowardZero) {
    struct TRow {
        int64_t seconds;
        TDurationParts parts;
    };
    // clang-format off
    const TRow rows[] = {
        {0,       {0, 0, 0, 0}},
        {59,      {0, 0, 0, 59}},
        {3599,    {0, 0, 59, 59}},
        {3600,    {0, 1, 0, 0}},
        {86399,   {0, 23, 59, 59}},
        {86400,   {1, 0, 0, 0}},
        {-1532,   {0, 0, -25, -32}},
        {-151943, {-1, -18, -12, -23}},
        {-86400,  {-1, 0, 0, 0}},
        {int64_t{1} << 45, {407226528, 19, 20, 32}},
    };
    // clang-format on
    for (const TRow& row : rows) {
        // Streams the input after the comparison so that a failure names the row; the parts alone
        // would not.
        EXPECT_EQ(SplitDuration(row.seconds), row.parts) << row.seconds;
    }
}

// Levels outside a table count as the nearest level in it.
TEST(CalculateArmy, LevelsOutsideTheTableAreClamped) {
    struct TRow {
        std::string_view field, text, sameAs;
    };
    // clang-format off
    const TRow rows[] = {
        {"Kaz", "0", "1"}, {"Kaz", "-3", "1"}, {"Kaz", "-2147483648", "1"},
        {"Kaz", "26", "25"}, {"Kaz", "2147483647", "25"}, {"Kaz", "$FFFFFFFF", "1"},
        {"Kon", "0", "1"}, {"Kon", "21", "20"}, {"Kon", "26", "20"},
        {"Mas", "0", "1"}, {"Mas", "-3", "1"}, {"Mas", "16", "15"}, {"Mas", "21", "15"},
    };
    // clang-format on
    for (const TRow& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " " + std::string(row.text));
        // Each producing group gets 100 units, so all three times are non-zero. With a count of
        // zero the time would be zero at any level and the comparison would prove nothing.
        const TFieldTexts counts = {{"Kol01", "100"}, {"Kol05", "100"}, {"Kol09", "100"}};
        TArmyInput outside = Army(counts), inside = Army(counts);
        // All three branches are std::string lvalues, so the conditional yields a reference to the
        // field itself, and the assignment below changes the input instead of a copy. Any name
        // other than "Kaz" and "Kon" selects the workshop, so a new row must use one of the three
        // names.
        std::string& outsideLevel = row.field == "Kaz"   ? outside.BarracksLevelText
                                    : row.field == "Kon" ? outside.StableLevelText
                                                         : outside.WorkshopLevelText;
        std::string& insideLevel = row.field == "Kaz"   ? inside.BarracksLevelText
                                   : row.field == "Kon" ? inside.StableLevelText
                                                        : inside.WorkshopLevelText;
        outsideLevel = row.text;
        // The expectation is the result for the nearest valid level, not a fixed text, so these
        // rows stay right if the percentages change but must be adapted if a table changes length.
        // "$FFFFFFFF" reads as -1 and so is paired with level 1.
        insideLevel = row.sameAs;
        const TArmyResult a = CalculateArmy(outside), b = CalculateArmy(inside);
        // The two inputs differ in one level only, so the other two times must match as well.
        EXPECT_EQ(a.InfantryTimeTexts, b.InfantryTimeTexts);
        EXPECT_EQ(a.CavalryTimeTexts, b.CavalryTimeTexts);
        EXPECT_EQ(a.SiegeTimeTexts, b.SiegeTimeTexts);
    }
}

// Totals and times beyond 32 bits are shown exactly, never wrapped.
TEST(CalculateArmy, FiguresBeyond32BitsAreShownInFull) {
    // 50000 noblemen cost 50000 × 40000 = 2000000000 wood, which still fits in int32_t, and 50000
    // × 50000 = 2500000000 clay, which does not. The pair stands on either side of the 2147483647
    // limit.
    const TArmyResult nobles = CalculateArmy(Army({{"Kol12", "50000"}}));
    EXPECT_EQ(nobles.WoodTotalText, "2000000000");
    EXPECT_EQ(nobles.ClayTotalText, "2500000000");
    EXPECT_EQ(nobles.IronTotalText, "2500000000");
    EXPECT_EQ(nobles.PopulationTotalText, "5000000");

    TArmyInput everything = Army({});
    // Fills the paladin count too, which is then capped to 1. That is why the wood total below
    // uses 41485, the cost of one of each other kind, and adds the paladin's 20 separately.
    everything.CountTexts.fill("2147483647");
    const TArmyResult most = CalculateArmy(everything);
    EXPECT_TRUE(most.CapPaladinCount);
    EXPECT_EQ(most.WoodTotalText, "89088359095815");  // 41485 × (2^31 - 1) + one paladin's 20

    everything.CountTexts.fill("-2147483648");
    // A negative paladin count is not capped, so here the paladin's 20 clay is part of the 51140
    // that multiplies -2^31.
    EXPECT_EQ(CalculateArmy(everything).ClayTotalText, "-109822313758720");  // 51140 × -2^31

    // 2^31 - 1 catapults at level 1: 2147483647 × 3618.6 × 0.63 = 4895657124771.546…
    const TArmyResult catapults = CalculateArmy(Army({{"Kol10", "2147483647"}}));
    // The time rounds up to 4895657124772 seconds. Taking off 56662698 × 86400 leaves 17572, which
    // is 4 hours, 52 minutes and 52 seconds; cutting the fraction off instead would show 51.
    EXPECT_EQ(Joined(catapults.SiegeTimeTexts), "56662698, 4, 52, 52");
    // About seven million spearmen pass 2^31 seconds.
    EXPECT_EQ(CalculateArmy(Army({{"Kol01", "7100000"}})).InfantryTimeTexts[0], "25186");
}

}  // namespace
