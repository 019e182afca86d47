// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/printed_plan.h"

#include <array>
#include <functional>
#include <map>

#include "form/commands.h"
#include "form/control_roles.h"
#include "form/form_layout.h"
#include "form/spoken_text.h"

namespace form {
namespace {

// Every control's text, starting from the table's as a new window does.
class TWindowlessForm final : public TControlTexts {
public:
    TWindowlessForm() {
        for (const TControlEntry& control : FormControls) {
            texts.emplace(control.Name, control.Text);
        }
    }
    std::string Text(std::string_view control) const override {
        return texts.find(control)->second;
    }
    void SetText(std::string_view control, std::string_view text) override {
        texts.find(control)->second = text;
    }

private:
    std::map<std::string, std::string, std::less<>> texts;
};

constexpr std::array<std::string_view, 4> TotalKeys = {"wood", "clay", "iron", "population"};
constexpr std::array<std::string_view, 3> GroupKeys = {"barracks", "stable", "workshop"};
constexpr std::array<std::string_view, 4> TimeKeys = {"days", "hours", "minutes", "seconds"};

// The labels hold plain decimal numbers, which are JSON numbers as they stand.
std::string ResultJson(const TControlTexts& form) {
    std::string json = "{";
    for (std::size_t i = 0; i < TotalLabels.size(); ++i) {
        json.append(i == 0 ? "\"" : ", \"").append(TotalKeys[i]).append("\": ");
        json.append(form.Text(TotalLabels[i]));
    }
    for (std::size_t group = 0; group < TimeLabels.size(); ++group) {
        json.append(", \"").append(GroupKeys[group]).append("\": {");
        for (std::size_t part = 0; part < TimeKeys.size(); ++part) {
            json.append(part == 0 ? "\"" : ", \"").append(TimeKeys[part]).append("\": ");
            json.append(form.Text(TimeLabels[group][part]));
        }
        json.append("}");
    }
    return json.append("}");
}

}  // namespace

TPrintedPlan PrintPlan(std::string_view plan, TPrintFormat format) {
    TWindowlessForm form;
    FormCreated(form);
    TPrintedPlan printed;
    printed.Reading = ReadPlan(form, plan);
    // The selector changes only the price of one unit, which nothing here prints.
    Calculate(form);
    printed.Output = format == pfJson ? ResultJson(form) : ResultWords(form);
    return printed;
}

}  // namespace form
