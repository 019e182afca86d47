// SPDX-License-Identifier: GPL-3.0-or-later
// The worked examples, one table for every window's tests: an army typed into the fields, and
// what "Посчитать" must show for it.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace form::examples {

// Pairs compact army strings with the label texts expected after the calculation, and splits such
// a string into the fields to fill. A test passes Army through ArmyTexts, puts each returned text
// into its control, runs the calculation and compares the labels with Totals, Times and
// PaladinAfter. Expected values are texts rather than numbers, so a stray space or sign would show
// up in the comparison. The views point at string literals, so the table is built at compile time
// and owns nothing.
struct TWorkedExample {
    std::string_view Name;  // its number among the worked examples, and what it shows
    // "control=text;…" over the fields' initial texts; "_" stands for a space.
    std::string_view Army;
    // Negative counts give negative totals, and a total may pass the 32-bit range, so these texts
    // need 64 bits if a test ever parses them.
    std::array<std::string_view, 4> Totals;  // wood, clay, iron, population
    // Barracks, stable, workshop: days, hours, minutes, seconds each.
    std::array<std::string_view, 12> Times;
    // Compared as it stands, without the underscore rule of Army: example 19 types "2_" but
    // expects "2 " with a real space, because an unreadable count is left in the field. Only a
    // count above 1 is replaced by "1"; -3 stays -3.
    std::string_view PaladinAfter;  // Kol11 after the calculation
};

// An idle building shows "0" in all four of its labels, not empty texts.
inline constexpr std::array<std::string_view, 12> NoTime = {"0", "0", "0", "0", "0", "0",
                                                            "0", "0", "0", "0", "0", "0"};

// Rounding cases sit on exact halves. In example 5, 2 × 486.5 s at 50 percent is 486.5 s, and the
// tie goes to the even 486, shown as 8 m 6 s. Example 7 is 3553.5 s on paper, yet extended
// precision lands just below it, so 3553 s (59 m 13 s) is expected where a true tie would give
// 3554.
inline constexpr TWorkedExample WorkedExamples[] = {
    {"1 nothing", "", {"0", "0", "0", "0"}, NoTime, "0"},
    {"2 one of each",
     "Kol01=1;Kol02=1;Kol03=1;Kol04=1;Kol05=1;Kol06=1;Kol07=1;Kol08=1;Kol09=1;Kol10=1;Kol11=1;"
     "Kol12=1",
     {"41505", "51140", "51540", "144"},
     {"0", "0", "29", "32", "0", "0", "47", "30", "0", "1", "3", "19"},
     "1"},
    {"3 a hundred spearmen",
     "Kol01=100",
     {"5000", "3000", "1000", "100"},
     {"0", "8", "30", "50", "0", "0", "0", "0", "0", "0", "0", "0"},
     "0"},
    {"4 past a day",
     "Kol01=300",
     {"15000", "9000", "3000", "300"},
     {"1", "1", "32", "28", "0", "0", "0", "0", "0", "0", "0", "0"},
     "0"},
    {"5 half second",
     "Kol01=2;Kaz=5",
     {"100", "60", "20", "2"},
     {"0", "0", "8", "6", "0", "0", "0", "0", "0", "0", "0", "0"},
     "0"},
    {"6 negative half second",
     "Kol01=-2;Kaz=5",
     {"-100", "-60", "-20", "-2"},
     {"0", "0", "-8", "-6", "0", "0", "0", "0", "0", "0", "0", "0"},
     "0"},
    {"7 just below a half",
     "Kol02=1;Kol04=7;Kaz=5",
     {"730", "240", "490", "8"},
     {"0", "0", "59", "13", "0", "0", "0", "0", "0", "0", "0", "0"},
     "0"},
    {"8 cavalry below a half",
     "Kol07=90;Kon=5",
     {"22500", "9000", "13500", "450"},
     {"0", "0", "0", "0", "0", "16", "57", "31", "0", "0", "0", "0"},
     "0"},
    {"9 mixed infantry",
     "Kol01=1;Kol02=2;Kol03=19;Kol04=2",
     {"1450", "720", "1030", "24"},
     {"0", "2", "52", "43", "0", "0", "0", "0", "0", "0", "0", "0"},
     "0"},
    {"10 invalid texts",
     "Kol01=12a;Kol02=1.5;Kol03=1,5;Kaz=abc;Kon=;Mas=x",
     {"0", "0", "0", "0"},
     NoTime,
     "0"},
    {"11 leading spaces",
     "Kol01=__3",
     {"150", "90", "30", "3"},
     {"0", "0", "15", "19", "0", "0", "0", "0", "0", "0", "0", "0"},
     "0"},
    {"12 a trailing space", "Kol01=3_", {"0", "0", "0", "0"}, NoTime, "0"},
    {"13 dollar hexadecimal",
     "Kol01=$10",
     {"800", "480", "160", "16"},
     {"0", "1", "21", "44", "0", "0", "0", "0", "0", "0", "0", "0"},
     "0"},
    {"14 hexadecimal",
     "Kol05=0x10;Kol06=x10;Kol12=-$1",
     {"-37200", "-47600", "-45680", "-4"},
     {"0", "0", "0", "0", "0", "3", "47", "56", "0", "0", "0", "0"},
     "0"},
    {"15 negative spearmen",
     "Kol01=-5",
     {"-250", "-150", "-50", "-5"},
     {"0", "0", "-25", "-32", "0", "0", "0", "0", "0", "0", "0", "0"},
     "0"},
    {"16 five paladins", "Kol11=5", {"20", "20", "40", "10"}, NoTime, "1"},
    {"17 negative paladins", "Kol11=-3", {"-60", "-60", "-120", "-30"}, NoTime, "-3"},
    {"18 paladin capped", "Kol11=_7;Kol12=1", {"40020", "50020", "50040", "110"}, NoTime, "1"},
    {"19 paladins with a trailing space", "Kol11=2_", {"0", "0", "0", "0"}, NoTime, "2 "},
    {"20 levels at the top",
     "Kol01=1;Kol02=1;Kol03=1;Kol04=1;Kol05=1;Kol06=1;Kol07=1;Kol08=1;Kol09=1;Kol10=1;Kaz=25;"
     "Kon=20;Mas=15",
     {"1485", "1120", "1500", "34"},
     {"0", "0", "7", "2", "0", "0", "15", "50", "0", "0", "28", "9"},
     "0"},
    {"21 levels as hex and padded",
     "Kol01=1;Kol02=1;Kol03=1;Kol04=1;Kol05=1;Kol06=1;Kol07=1;Kol08=1;Kol09=1;Kol10=1;Kaz=$19;"
     "Kon=020;Mas=+15",
     {"1485", "1120", "1500", "34"},
     {"0", "0", "7", "2", "0", "0", "15", "50", "0", "0", "28", "9"},
     "0"},
    {"22 a hundred catapults",
     "Kol10=100",
     {"32000", "40000", "10000", "800"},
     {"0", "0", "0", "0", "0", "0", "0", "0", "2", "15", "19", "32"},
     "0"},
    {"23 negative rams",
     "Kol09=-100",
     {"-30000", "-20000", "-20000", "-500"},
     {"0", "0", "0", "0", "0", "0", "0", "0", "-1", "-18", "-12", "-23"},
     "0"},
    {"24 a large army",
     "Kol01=500;Kol02=300;Kol03=1000;Kol04=200;Kol05=50;Kol06=800;Kol07=100;Kol08=150;Kol09=100;"
     "Kol10=50;Kol11=1;Kol12=2;Kaz=20;Kon=15;Mas=10",
     {"397520", "315020", "509040", "7810"},
     {"3", "4", "46", "44", "3", "17", "46", "9", "1", "19", "23", "1"},
     "1"},
    {"a total past 2^31",
     "Kol12=50000",
     {"2000000000", "2500000000", "2500000000", "5000000"},
     NoTime,
     "0"},
};

// The army's fields and texts, in the order written.
inline std::vector<std::pair<std::string, std::string>> ArmyTexts(std::string_view army) {
    std::vector<std::pair<std::string, std::string>> texts;
    while (!army.empty()) {
        // For the last field find returns npos, and substr then takes everything that is left.
        const std::string_view field = army.substr(0, army.find(';'));
        // The extra 1 drops the semicolon. The last field has none, so the min keeps remove_prefix
        // within the view: for "Kol01=100" it removes 9 characters, not 10, and the loop ends.
        army.remove_prefix(std::min(army.size(), field.size() + 1));
        // Every field must contain an equals sign, since both the name and the text are cut at its
        // position.
        const std::size_t equals = field.find('=');
        // "Kon=" gives an empty text, which clears the field; leaving Kon out of the army keeps
        // its initial text instead.
        std::string text(field.substr(equals + 1));
        for (char& c : text) {
            // Every underscore becomes a space, so an army cannot contain a literal underscore:
            // "__3" is typed as two spaces and a 3.
            c = c == '_' ? ' ' : c;
        }
        texts.emplace_back(std::string(field.substr(0, equals)), text);
    }
    // An empty army skips the loop and returns no pairs, as in example 1.
    return texts;
}

}  // namespace form::examples
