// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/generator/control_list.h"

#include "web/generator/json_text.h"

namespace web {
namespace {

// Writes the controls as a JSON array: ControlListJson joins the objects that Entry makes, in the
// order given. Texts pass through JsonString, while numbers and kind names go in as they are.
// KindNames is indexed by a control's Kind, so its order must follow that enumeration's values.
constexpr const char* KindNames[] = {"label", "edit", "radio", "button", "picture", "line"};

std::string Number(int value) { return std::to_string(value); }

// The name of each control must be a key of initial, as the result of find is used unchecked.
std::string Entry(const form::TControlEntry& control, const TInitialTexts& initial) {
    const form::TRect& r = control.Rect;
    return "{\"name\":" + JsonString(control.Name) + ",\"kind\":\"" + KindNames[control.Kind] +
           "\",\"left\":" + Number(r.Left) + ",\"top\":" + Number(r.Top) +
           ",\"width\":" + Number(r.Width) + ",\"height\":" + Number(r.Height) +
           ",\"text\":" + JsonString(control.Text) +
           ",\"initial\":" + JsonString(initial.find(control.Name)->second) +
           ",\"tabOrder\":" + Number(control.TabOrder) +
           ",\"checked\":" + (control.Checked ? "true" : "false") +
           ",\"accessibleName\":" + JsonString(control.AccessibleName) +
           ",\"accessibleDescription\":" + JsonString(control.AccessibleDescription) + "}";
}

}  // namespace

std::string ControlListJson(const std::vector<form::TControlEntry>& controls,
                            const TInitialTexts& initial) {
    std::string json = "[\n";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // The last object gets no comma; an empty list gives just the two brackets.
        json += Entry(controls[i], initial) + (i + 1 < controls.size() ? ",\n" : "\n");
    }
    return json + "]\n";
}

}  // namespace web
