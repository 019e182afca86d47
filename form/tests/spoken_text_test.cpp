// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says after "Посчитать": every figure from its own label, each building's
// time from its own row.
#include "form/spoken_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "form/control_roles.h"
#include "form/tests/recording_form.h"

namespace {

using form::tests::TRecordingForm;

// Each result label holds its own name, so a figure read from the wrong label names that label.
TEST(ResultWords, ReadsEveryFigureFromItsOwnLabel) {
    TRecordingForm window;
    for (const auto name : form::TotalLabels) {
        window.texts.at(std::string(name)) = name;
    }
    for (const auto& row : form::TimeLabels) {
        for (const auto name : row) {
            window.texts.at(std::string(name)) = name;
        }
    }
    EXPECT_EQ(form::ResultWords(window),
              "Дерево Cost1, глина Cost2, железо Cost3, население PeopAll; "
              "пехота Time0 д Time1 ч Time2 м Time3 с; "
              "кавалерия TimeK0 д TimeK1 ч TimeK2 м TimeK3 с; "
              "осадные орудия TimeT0 д TimeT1 ч TimeT2 м TimeT3 с");
    EXPECT_TRUE(window.writes.empty());
}

// Armies that keep only one building busy, and a large one that keeps all three busy,
// calculated and then read back.
TEST(ResultWords, SpeaksWhatTheCalculationWrote) {
    const std::pair<std::vector<std::pair<const char*, const char*>>, const char*> armies[] = {
        {{{"Kol02", "1"}, {"Kol04", "7"}, {"Kaz", "5"}},
         "Дерево 730, глина 240, железо 490, население 8; пехота 0 д 0 ч 59 м 13 с; "
         "кавалерия 0 д 0 ч 0 м 0 с; осадные орудия 0 д 0 ч 0 м 0 с"},
        {{{"Kol07", "90"}, {"Kon", "5"}},
         "Дерево 22500, глина 9000, железо 13500, население 450; пехота 0 д 0 ч 0 м 0 с; "
         "кавалерия 0 д 16 ч 57 м 31 с; осадные орудия 0 д 0 ч 0 м 0 с"},
        {{{"Kol09", "-100"}},
         "Дерево -30000, глина -20000, железо -20000, население -500; пехота 0 д 0 ч 0 м 0 с; "
         "кавалерия 0 д 0 ч 0 м 0 с; осадные орудия -1 д -18 ч -12 м -23 с"},
        {{{"Kol01", "500"},
          {"Kol02", "300"},
          {"Kol03", "1000"},
          {"Kol04", "200"},
          {"Kol05", "50"},
          {"Kol06", "800"},
          {"Kol07", "100"},
          {"Kol08", "150"},
          {"Kol09", "100"},
          {"Kol10", "50"},
          {"Kol11", "1"},
          {"Kol12", "2"},
          {"Kaz", "20"},
          {"Kon", "15"},
          {"Mas", "10"}},
         "Дерево 397520, глина 315020, железо 509040, население 7810; "
         "пехота 3 д 4 ч 46 м 44 с; кавалерия 3 д 17 ч 46 м 9 с; "
         "осадные орудия 1 д 19 ч 23 м 1 с"},
    };
    for (const auto& [army, spoken] : armies) {
        TRecordingForm window;
        for (const auto& [control, text] : army) {
            window.texts.at(control) = text;
        }
        form::Calculate(window);
        EXPECT_EQ(form::ResultWords(window), spoken) << army.front().first;
    }
}

TEST(PriceWords, NamesTheFourFiguresOfOneUnit) {
    EXPECT_EQ(form::PriceWords(army::UnitCatalog[army::ukCatapult]),
              "дерево 320, глина 400, железо 100, население 8");
}

}  // namespace
