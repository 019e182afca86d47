// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers, called by the page's script when a control is used; they move texts
// between the page and the form layer and compute nothing themselves.
#include <emscripten.h>

#include <string_view>

#include "form/commands.h"
#include "form/control_roles.h"
#include "form/spoken_text.h"
#include "web/module/dom_texts.h"
#include "web/module/plan_handlers.h"

namespace {
TDomTexts texts;
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void FormCreate() { form::FormCreated(texts); }

// A button was pressed; `button` is its control name. The «?» button opens its box in the page.
EMSCRIPTEN_KEEPALIVE void ButtonClick(const char* button) {
    if (button == form::CalculateButton) {
        form::Calculate(texts);
        Say(form::ResultWords(texts));
        KeepPlan();
    } else if (button == form::ResetButton) {
        form::Reset(texts);
        Say(form::ResetWords);
        ClearPlan();
    }
}

// A unit selector became checked; `selector` is its control name.
EMSCRIPTEN_KEEPALIVE void SelectorClick(const char* selector) {
    form::SelectorChecked(texts, selector);
}

}  // extern "C"
