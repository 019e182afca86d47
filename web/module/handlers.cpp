// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers, called by the page's script when a control is used; they move texts
// between the page and the form layer and compute nothing themselves.
#include <emscripten.h>

#include <string_view>

#include "form/commands.h"
#include "form/spoken_text.h"
#include "web/module/dom_texts.h"

namespace {
TDomTexts texts;
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void FormCreate() { form::FormCreated(texts); }

EMSCRIPTEN_KEEPALIVE void Button1Click() {
    form::Calculate(texts);
    Say(form::ResultWords(texts));
}

EMSCRIPTEN_KEEPALIVE void Button2Click() {
    form::Reset(texts);
    Say(form::ResetWords);
}

// A unit selector became checked; `selector` is its control name.
EMSCRIPTEN_KEEPALIVE void SelectorClick(const char* selector) {
    form::SelectorChecked(texts, selector);
}

}  // extern "C"
