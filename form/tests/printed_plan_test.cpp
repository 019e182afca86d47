// SPDX-License-Identifier: GPL-3.0-or-later
// A plan calculated with no window gives every worked example's figures.
#include "form/printed_plan.h"

#include <gtest/gtest.h>

#include <string>

#include "form/tests/recording_form.h"
#include "form/tests/worked_examples.h"

namespace {

using form::examples::WorkedExamples;

// Builds the plan with PlanText from a filled window, so each example also passes through writing
// and reading a plan. Fields still at their initial texts do not appear in it.
std::string PlanOf(const form::examples::TWorkedExample& example) {
    form::tests::TRecordingForm typed;
    for (const auto& [name, text] : form::examples::ArmyTexts(example.Army)) {
        typed.texts.at(name) = text;
    }
    return form::PlanText(typed, "RB01");
}

// The object written out from the table's own figures.
std::string ExpectedJson(const form::examples::TWorkedExample& example) {
    // The twelve times lie in one row, four to a group, so group g starts at g * 4: the stable's
    // minutes are t[1 * 4 + 2], the seventh entry.
    const auto& t = example.Times;
    std::string json = "{\"wood\": " + std::string(example.Totals[0]) +
                       ", \"clay\": " + std::string(example.Totals[1]) +
                       ", \"iron\": " + std::string(example.Totals[2]) +
                       ", \"population\": " + std::string(example.Totals[3]);
    const char* groups[] = {"barracks", "stable", "workshop"};
    for (int g = 0; g < 3; ++g) {
        json += std::string(", \"") + groups[g] + "\": {\"days\": " + std::string(t[g * 4]) +
                ", \"hours\": " + std::string(t[g * 4 + 1]) +
                ", \"minutes\": " + std::string(t[g * 4 + 2]) +
                ", \"seconds\": " + std::string(t[g * 4 + 3]) + "}";
    }
    return json + "}";
}

TEST(PrintedPlan, GivesEveryWorkedExample) {
    for (const auto& example : WorkedExamples) {
        SCOPED_TRACE(std::string(example.Name));
        const form::TPrintedPlan printed = form::PrintPlan(PlanOf(example), form::pfJson);
        EXPECT_EQ(printed.Output, ExpectedJson(example));
        // Confirms that the figures come from the whole army and not from a plan read in part.
        EXPECT_EQ(printed.Reading.IgnoredCount, 0u);
    }
}

TEST(PrintedPlan, SaysWhatAScreenReaderHears) {
    const form::TPrintedPlan printed =
        form::PrintPlan("Kol01=100&Mas=%2415&RB=RB06", form::pfWords);
    EXPECT_EQ(printed.Output,
              "Дерево 5000, глина 3000, железо 1000, население 100; пехота 0 д 8 ч 30 м 50 с; "
              "кавалерия 0 д 0 ч 0 м 0 с; осадные орудия 0 д 0 ч 0 м 0 с");
}

TEST(PrintedPlan, ReportsWhatItIgnored) {
    const form::TPrintedPlan printed = form::PrintPlan("Kol01=3&Kol99=1", form::pfJson);
    // Kol99 is no field, so its pair is counted as ignored and the rest is still calculated.
    EXPECT_EQ(printed.Reading.IgnoredCount, 1u);
    // Three units at 50, 30 and 10 give 150, 90 and 30. The first 40 characters end just inside
    // the population key, so the times are not compared here.
    EXPECT_EQ(printed.Output.substr(0, 40), "{\"wood\": 150, \"clay\": 90, \"iron\": 30, \"p");
}

}  // namespace
