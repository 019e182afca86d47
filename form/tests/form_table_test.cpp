// SPDX-License-Identifier: GPL-3.0-or-later
// The control table converted from the stored form: complete, consistent with the names the
// commands use, and laid out as designed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "form/control_roles.h"
#include "form/form_layout.h"

namespace {

using form::FindControl;

TEST(FormTable, HoldsEveryControlOnceWithItsKind) {
    std::set<std::string_view> names;
    for (const form::TControlEntry& control : form::FormControls) {
        // insert reports false for a name already present, so a duplicate is named in the failure.
        // The set's size alone would show only that the count is off.
        EXPECT_TRUE(names.insert(control.Name).second) << control.Name;
    }
    // The total is fixed, so adding or removing a control in the table means changing this number
    // as well.
    EXPECT_EQ(names.size(), 87u);
    // From here on, the name lists that the commands use are checked against the table, so a
    // misspelt name or one that points at the wrong kind of control is caught here and not in a
    // running window.
    for (const auto name : form::CountEdits) {
        EXPECT_EQ(FindControl(name).Kind, form::ckEdit) << name;
    }
    for (const auto name : form::LevelEdits) {
        EXPECT_EQ(FindControl(name).Kind, form::ckEdit) << name;
    }
    for (const auto name : form::PriceLabels) {
        EXPECT_EQ(FindControl(name).Kind, form::ckLabel) << name;
    }
    for (const auto name : form::TotalLabels) {
        EXPECT_EQ(FindControl(name).Kind, form::ckLabel) << name;
    }
    for (const auto& row : form::TimeLabels) {
        for (const auto name : row) {
            EXPECT_EQ(FindControl(name).Kind, form::ckLabel) << name;
        }
    }
    for (const form::TSelector& selector : form::Selectors) {
        EXPECT_EQ(FindControl(selector.Name).Kind, form::ckRadioButton) << selector.Name;
    }
    for (const auto name : {form::CalculateButton, form::ResetButton, form::AboutButton}) {
        EXPECT_EQ(FindControl(name).Kind, form::ckButton) << name;
    }
    int pictures = 0;
    for (const form::TControlEntry& control : form::FormControls) {
        // The comparison adds 1 for a picture and 0 for anything else.
        pictures += control.Kind == form::ckPicture;
    }
    EXPECT_EQ(pictures, 19);
}

TEST(FormTable, TabOrderIsTheDesignedOne) {
    // The tab position comes first in the pair, so sorting the pairs puts the controls in tab
    // order; the name decides only between equal positions.
    std::vector<std::pair<int, std::string_view>> stops;
    for (const form::TControlEntry& control : form::FormControls) {
        // A negative position marks a control that the Tab key does not stop at.
        if (control.TabOrder >= 0) {
            stops.emplace_back(control.TabOrder, control.Name);
        }
    }
    std::sort(stops.begin(), stops.end());
    std::vector<std::string_view> order;
    for (const auto& stop : stops) {
        order.push_back(stop.second);
    }
    // Thirty stops. The order follows the design and not the names: RB00 comes after RB08, and
    // RB12 before RB11.
    const std::vector<std::string_view> expected = {
        "RB01",  "RB02",    "RB03",  "RB04",  "RB05",    "RB06",    "RB07",  "RB08",
        "RB00",  "RB10",    "RB12",  "RB11",  "Button1", "Kol01",   "Kol02", "Kol03",
        "Kol04", "Kol05",   "Kol06", "Kol07", "Kol08",   "Kol09",   "Kol10", "Kol11",
        "Kol12", "Button2", "Kaz",   "Kon",   "Mas",     "Button3",
    };
    EXPECT_EQ(order, expected);
    // The positions must be exactly 0 to 29. The list of names alone would still match if two
    // controls shared a position or a number were skipped.
    for (std::size_t i = 0; i < stops.size(); ++i) {
        EXPECT_EQ(stops[i].first, static_cast<int>(i));
    }
}

TEST(FormTable, RowsReadAsDesigned) {
    // Only the properties compared below; the kind, the tab position and the accessible texts have
    // their own checks.
    struct Row {
        const char* name;
        form::TRect rect;
        const char* text;
        int pointSize;
        bool bold;
    };
    // A sample of rows across the kinds of control, not the whole table. A rectangle is left, top,
    // width and height: Button3 starts at 603, is 25 wide and so ends at 628.
    const Row rows[] = {
        {"Label2", {152, 8, 298, 20}, "Калькулятор армий Войны Племён", 12, true},
        {"Label14", {232, 184, 142, 20}, "Уровень построек:", 12, false},
        {"Label15", {232, 352, 165, 20}, "Время производства:", 12, false},
        {"Label11", {128, 456, 190, 13}, "Время на постройку осадных орудий:", 0, false},
        {"RB07", {264, 112, 85, 17}, "Коннные л.", 0, false},
        {"RB00", {472, 48, 85, 17}, "Тараны", 0, false},
        {"Kol12", {576, 144, 50, 21}, "0", 0, false},
        {"Mas", {576, 216, 49, 21}, "1", 0, false},
        {"PeopAll", {424, 312, 6, 13}, "0", 0, false},
        {"TimeT3", {400, 456, 6, 13}, "0", 0, false},
        {"Button3", {603, 8, 25, 25}, "?", 0, false},
        {"Image6", {240, 48, 17, 17}, "", 0, false},
        {"Shape2", {32, 344, 593, 1}, "", 0, false},
    };
    for (const Row& row : rows) {
        const form::TControlEntry& control = FindControl(row.name);
        EXPECT_EQ(control.Rect, row.rect) << row.name;
        EXPECT_EQ(control.Text, row.text) << row.name;
        EXPECT_EQ(control.PointSize, row.pointSize) << row.name;
        EXPECT_EQ(control.Bold, row.bold) << row.name;
    }
    for (const form::TControlEntry& control : form::FormControls) {
        if (control.Kind == form::ckLabel) {  // the one heading on the button-face colour
            // Checked for every label, so a second filled one fails as surely as Label2 losing its
            // fill.
            EXPECT_EQ(control.Filled, control.Name == "Label2") << control.Name;
        }
    }
    EXPECT_EQ(FindControl("Shape1").Kind, form::ckLine);
    EXPECT_EQ(FindControl("Image13").Kind, form::ckPicture);
}

// What a screen reader is given for a control: its name (empty: its text), its description,
// and whether it is left out as decoration.
TEST(FormTable, AccessibleTextsReadAsDesigned) {
    struct Row {
        const char* name;
        const char* accessibleName;
        const char* description;
        bool decorative;
    };
    // A field's text is only a number, so Kol06 and Kaz need a name. TimeK2 keeps its name empty
    // so that its figure is still read, and puts what the figure means in the description. Button1
    // needs neither, since its own text serves.
    const Row rows[] = {
        {"Kol06", "Лёгкая кавалерия, количество", "", false},
        {"Kaz", "Уровень казармы", "", false},
        {"TimeK2", "", "Кавалерия, минуты", false},
        {"Button1", "", "", false},
        {"Button3", "О программе", "", false},  // its text is only "?"
        {"Label2", "", "", false},              // the filled heading is read
        {"Image16", "Население", "", false},    // population: named, not decoration
        {"Image1", "", "", true},
        {"Shape1", "", "", true},
    };
    for (const Row& row : rows) {
        const form::TControlEntry& control = FindControl(row.name);
        EXPECT_EQ(control.AccessibleName, row.accessibleName) << row.name;
        EXPECT_EQ(control.AccessibleDescription, row.description) << row.name;
        // Both values matter: Image16 and Image1 are both pictures, yet only the second is skipped
        // by a screen reader.
        EXPECT_EQ(control.Decorative, row.decorative) << row.name;
    }
}

TEST(FormTable, OnlyTheFirstSelectorStartsChecked) {
    for (const form::TControlEntry& control : form::FormControls) {
        // Compared for every control, so a second checked selector fails too. RB01 is also the
        // selector whose price FormCreated shows and the one that a plan without RB stands for, so
        // these must change together.
        EXPECT_EQ(control.Checked, control.Name == "RB01") << control.Name;
    }
}

// Right: the about button; bottom: the siege time row.
TEST(FormTable, ControlsCoverTheDesignedArea) {
    // The extent reaches from the origin to the farthest edges: Button3 gives 603 + 25 = 628 and
    // TimeT3 gives 456 + 13 = 469. Moving or enlarging either changes the result.
    EXPECT_EQ(form::ControlsExtent(), (form::TRect{0, 0, 628, 469}));
}

}  // namespace
