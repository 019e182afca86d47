// SPDX-License-Identifier: GPL-3.0-or-later
// The commands against a window made of a table of texts, which also records every write.
#include "form/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "form/control_roles.h"
#include "form/tests/recording_form.h"

namespace {

using form::tests::TRecordingForm;
using form::tests::Write;

// Drops the texts and keeps the order and any repeats, so a comparison with ResultOrder fails on a
// missing, extra or swapped write whatever figures were written.
std::vector<std::string> Names(const std::vector<Write>& writes) {
    std::vector<std::string> names;
    for (const auto& write : writes) {
        names.push_back(write.first);
    }
    return names;
}

// The four totals, then days, hours, minutes and seconds for each of the three groups. The tests
// use it both as the expected order of writes and as the order in which to collect labels, so a
// change here moves the expected figures too.
const std::vector<std::string> ResultOrder = {
    "Cost1",  "Cost2",  "Cost3",  "PeopAll", "Time0",  "Time1",  "Time2",  "Time3",
    "TimeK0", "TimeK1", "TimeK2", "TimeK3",  "TimeT0", "TimeT1", "TimeT2", "TimeT3",
};

TEST(Calculate, ReadsTheFifteenInputsOnceBeforeWritingTheSixteenResultsInOrder) {
    TRecordingForm window;
    form::Calculate(window);
    // The number beside each name is how many writes came before that read. Zero in all fifteen
    // rows shows that the inputs are read before the first label changes, and one row per control
    // shows that none is read twice. The levels come before the counts.
    const std::vector<std::pair<std::string, std::size_t>> expectedReads = {
        {"Kaz", 0},   {"Kon", 0},   {"Mas", 0},   {"Kol01", 0}, {"Kol02", 0},
        {"Kol03", 0}, {"Kol04", 0}, {"Kol05", 0}, {"Kol06", 0}, {"Kol07", 0},
        {"Kol08", 0}, {"Kol09", 0}, {"Kol10", 0}, {"Kol11", 0}, {"Kol12", 0},
    };
    EXPECT_EQ(window.reads, expectedReads);
    EXPECT_EQ(Names(window.writes), ResultOrder);
    // A new window has every count at "0", so all sixteen results must be written as "0", even
    // though the labels already show that.
    for (const auto& write : window.writes) {
        EXPECT_EQ(write.second, "0") << write.first;
    }
}

TEST(Calculate, LargeArmyLandsInTheRightLabels) {
    TRecordingForm window;
    // Kol11 stays at "1", so the cap on it plays no part here. The counts differ enough to expose
    // a swapped price: wood is 500*50 + 300*30 + 1000*60 + 200*100 + 50*50 + 800*125 + 100*250 +
    // 150*200 + 100*300 + 50*320 + 1*20 + 2*40000 = 397520.
    const std::pair<const char*, const char*> army[] = {
        {"Kol01", "500"}, {"Kol02", "300"}, {"Kol03", "1000"}, {"Kol04", "200"}, {"Kol05", "50"},
        {"Kol06", "800"}, {"Kol07", "100"}, {"Kol08", "150"},  {"Kol09", "100"}, {"Kol10", "50"},
        {"Kol11", "1"},   {"Kol12", "2"},   {"Kaz", "20"},     {"Kon", "15"},    {"Mas", "10"},
    };
    for (const auto& [control, text] : army) {
        window.texts.at(control) = text;
    }
    form::Calculate(window);
    const std::vector<std::string> expected = {"397520", "315020", "509040", "7810", "3",  "4",
                                               "46",     "44",     "3",      "17",   "46", "9",
                                               "1",      "19",     "23",     "1"};
    // The labels are collected by name, so a right figure written to the wrong label ends up at
    // the wrong place in this list.
    std::vector<std::string> shown;
    for (const std::string& label : ResultOrder) {
        shown.push_back(window.texts.at(label));
    }
    EXPECT_EQ(shown, expected);
}

TEST(Calculate, CappedPaladinCountIsWrittenFirstAndOnlyThen) {
    // All three read as a number above one: a leading space is accepted, and "$10" is hexadecimal
    // for 16.
    for (const char* text : {"5", " 7", "$10"}) {
        TRecordingForm window;
        window.texts.at("Kol11") = text;
        form::Calculate(window);
        ASSERT_FALSE(window.writes.empty());
        // The corrected count must reach the field before any result does, so the field and the
        // totals agree on one paladin.
        EXPECT_EQ(window.writes.front(), (Write{"Kol11", "1"})) << text;
        EXPECT_EQ(window.texts.at("Cost1"), "20") << text;  // one paladin's wood
        // Sixteen results and the one corrected count.
        EXPECT_EQ(window.writes.size(), 17u);
    }
    // None of these triggers the cap: the first three are numbers no greater than one, and "abc"
    // and "2 " do not read as numbers, the latter because of its trailing space. The field then
    // keeps exactly what was typed.
    for (const char* text : {"1", "0", "-3", "abc", "2 "}) {
        TRecordingForm window;
        window.texts.at("Kol11") = text;
        form::Calculate(window);
        EXPECT_EQ(Names(window.writes), ResultOrder) << text;
        EXPECT_EQ(window.texts.at("Kol11"), text);
    }
}

TEST(Reset, WritesInitialTextsInOrderAndLeavesThePriceAlone) {
    TRecordingForm window;
    // No control starts as "x", so a text that Reset leaves alone can be told from one it
    // restores.
    for (auto& [control, text] : window.texts) {
        text = "x";
    }
    form::Reset(window);
    std::vector<Write> expected;
    for (const char* count : {"Kol01", "Kol02", "Kol03", "Kol04", "Kol05", "Kol06", "Kol07",
                              "Kol08", "Kol09", "Kol10", "Kol11", "Kol12"}) {
        expected.emplace_back(count, "0");
    }
    for (const char* level : {"Kaz", "Kon", "Mas"}) {
        expected.emplace_back(level, "1");
    }
    // With the twelve counts and three levels above, this makes 31 writes in a fixed order.
    for (const std::string& result : ResultOrder) {
        expected.emplace_back(result, "0");
    }
    EXPECT_EQ(window.writes, expected);
    EXPECT_EQ(window.texts.at("CostOne1"), "x");
    // The initial texts do not depend on what the window holds, so nothing needs to be read.
    EXPECT_TRUE(window.reads.empty());
}

// Each selector's price, as the window shows it; a handler bound to the wrong kind shows up
// as a wrong row.
TEST(SelectorChecked, ShowsThePriceOfItsKindAndNothingElse) {
    // Wood, clay, iron and population for each selector. The names do not run in sequence: RB00
    // stands between RB08 and RB10, and there is no RB09, so a kind cannot be worked out from the
    // digits.
    const std::pair<const char*, std::vector<std::string>> prices[] = {
        {"RB01", {"50", "30", "10", "1"}},    {"RB02", {"30", "30", "70", "1"}},
        {"RB03", {"60", "30", "40", "1"}},    {"RB04", {"100", "30", "60", "1"}},
        {"RB05", {"50", "50", "20", "2"}},    {"RB06", {"125", "100", "250", "4"}},
        {"RB07", {"250", "100", "150", "5"}}, {"RB08", {"200", "150", "600", "6"}},
        {"RB00", {"300", "200", "200", "5"}}, {"RB10", {"320", "400", "100", "8"}},
        {"RB11", {"20", "20", "40", "10"}},   {"RB12", {"40000", "50000", "50000", "100"}},
    };
    for (const auto& [selector, price] : prices) {
        TRecordingForm window;
        form::SelectorChecked(window, selector);
        // Exactly these four writes, in this order; a write to a total or a field would fail the
        // comparison.
        const std::vector<Write> expected = {{"CostOne1", price[0]},
                                             {"CostOne2", price[1]},
                                             {"CostOne3", price[2]},
                                             {"PeopOne", price[3]}};
        EXPECT_EQ(window.writes, expected) << selector;
        EXPECT_TRUE(window.reads.empty());
    }
}

TEST(FormCreated, ShowsThePriceOfTheSelectorCheckedAtStart) {
    TRecordingForm window;
    form::FormCreated(window);
    // The same figures as the RB01 row above. Nothing but the price is written, because the fields
    // and results already hold their initial texts from the table.
    const std::vector<Write> expected = {
        {"CostOne1", "50"}, {"CostOne2", "30"}, {"CostOne3", "10"}, {"PeopOne", "1"}};
    EXPECT_EQ(window.writes, expected);
}

}  // namespace
