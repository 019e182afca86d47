// SPDX-License-Identifier: GPL-3.0-or-later
// The window opened with a plan, as the program opens the plan of its command line: the fields
// filled, the selector checked, the result painted. Given a file of plans the page made for the
// worked examples (a name and a plan a line), each of them too.
// Usage: plan_test [PLANS_FILE]
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_roles.h"
#include "form/tests/worked_examples.h"
#include "win32/tests/checks.h"
#include "win32/tests/form_driver.h"

using checks::Check;
using checks::Equal;

namespace {

// The fifteen inputs, the four totals and the twelve times as the window shows them, or as
// the worked example's table has them, "name=text" each.
std::vector<std::string> Shown(const TRunningForm& running) {
    std::vector<std::string> shown;
    const auto add = [&](std::string_view name) {
        shown.push_back(std::string(name) + "=" + Text(running, name));
    };
    for (const auto name : form::CountEdits) add(name);
    for (const auto name : form::LevelEdits) add(name);
    for (const auto name : form::TotalLabels) add(name);
    for (const auto& row : form::TimeLabels) {
        for (const auto name : row) add(name);
    }
    return shown;
}

std::vector<std::string> Expected(const form::examples::TWorkedExample& example) {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const auto name : form::CountEdits) inputs.emplace_back(name, "0");
    for (const auto name : form::LevelEdits) inputs.emplace_back(name, "1");
    for (const auto& [name, text] : form::examples::ArmyTexts(example.Army)) {
        for (auto& input : inputs) {
            input.second = input.first == name ? text : input.second;
        }
    }
    std::vector<std::string> expected;
    for (const auto& [name, text] : inputs) {
        expected.push_back(name + "=" + std::string(name == "Kol11" ? example.PaladinAfter : text));
    }
    std::size_t i = 0;
    for (const auto name : form::TotalLabels) {
        expected.push_back(std::string(name) + "=" + std::string(example.Totals[i++]));
    }
    i = 0;
    for (const auto& row : form::TimeLabels) {
        for (const auto name : row) {
            expected.push_back(std::string(name) + "=" + std::string(example.Times[i++]));
        }
    }
    return expected;
}

void EqualLists(const std::vector<std::string>& shown, const std::vector<std::string>& expected,
                const std::string& what) {
    Check(shown.size() == expected.size(), what + ": as many figures");
    for (std::size_t i = 0; i < shown.size() && i < expected.size(); ++i) {
        Equal(shown[i], expected[i], what);
    }
}

const form::examples::TWorkedExample* Example(std::string_view name) {
    for (const auto& example : form::examples::WorkedExamples) {
        if (example.Name == name)
            return &example;
    }
    return nullptr;
}

bool Checked(const TRunningForm& running, std::string_view selector) {
    return Send(Control(running, selector), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Worked example 3 with a text that reads as 0, the noblemen checked.
void HandWrittenPlan() {
    TRunningForm running(std::nullopt, "Kol01=100&Kol05=%24FF%20&RB=RB12");
    std::vector<std::string> expected = Expected(*Example("3 a hundred spearmen"));
    expected[4] = "Kol05=$FF ";
    EqualLists(Shown(running), expected, "hand-written plan");
    Check(Checked(running, "RB12"), "its selector is checked");
    Check(!Checked(running, "RB01"), "the start selector is not");
    Equal(Text(running, "CostOne1"), "40000", "the price shown is the noblemen's");
}

void PlansOfThePage(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!Check(static_cast<bool>(file), std::string("the plans file opens: ") + path)) {
        return;
    }
    std::size_t opened = 0;
    for (std::string line; std::getline(file, line);) {
        const std::size_t tab = line.find('\t');
        const auto* example = tab == std::string::npos ? nullptr : Example(line.substr(0, tab));
        if (!Check(example != nullptr, "a worked example's plan: " + line)) {
            continue;
        }
        TRunningForm running(std::nullopt, line.substr(tab + 1));
        EqualLists(Shown(running), Expected(*example), std::string(example->Name));
        ++opened;
    }
    Equal(static_cast<long long>(opened),
          static_cast<long long>(std::size(form::examples::WorkedExamples)), "plans opened");
}

}  // namespace

int main(int argc, char** argv) {
    CoInitializeEx(
        nullptr,
        COINIT_APARTMENTTHREADED);  // the painted labels are read as a screen reader reads them
    checks::Group("a plan opens filled, checked and calculated", HandWrittenPlan);
    if (argc > 1) {
        checks::Group("every plan the page made", [&] { PlansOfThePage(argv[1]); });
    }
    return checks::ExitCode();
}
