// SPDX-License-Identifier: GPL-3.0-or-later
// Plans in the page's address: the fragment after '#' holds the fields' plan once «Посчитать»
// has run, and a page opened with a plan there fills the fields and calculates. Only the
// current history entry is rewritten, and nothing is stored anywhere else.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "form/commands.h"
#include "form/plan.h"
#include "form/spoken_text.h"
#include "web/module/dom_texts.h"
#include "web/module/plan_handlers.h"

namespace {

// The fragment without its '#', as the browser encodes it.
EM_JS(char*, ReadAddressPlan, (size_t * length), {
    const plan = location.hash.slice(1);
    const size = lengthBytesUTF8(plan) + 1;
    const buffer = _malloc(size);
    stringToUTF8(plan, buffer, size);
    HEAPU32[length >> 2] = size - 1;
    return buffer;
});

// The address with this fragment, or with none for an empty plan; the same history entry.
EM_JS(void, WriteAddressPlan, (const char* plan, size_t length), {
    const text = UTF8ToString(plan, length);
    const address = location.pathname + location.search + (text ? "#" + text : "");
    history.replaceState(history.state, "", address);
});

EM_JS(char*, CheckedSelectorName, (), {
    const checked = document.querySelector("#Form1 input[type=radio]:checked");
    const name = checked ? checked.value : "";
    const size = lengthBytesUTF8(name) + 1;
    const buffer = _malloc(size);
    stringToUTF8(name, buffer, size);
    return buffer;
});

// Checks the selector of that name; whether it was not checked before, so that its handler runs.
EM_JS(bool, CheckSelector, (const char* name), {
    const selector = document.querySelector(
        "#Form1 input[type=radio][value=" + CSS.escape(UTF8ToString(name)) + "]");
    const changed = !selector.checked;
    selector.checked = true;
    return changed;
});

EM_JS(void, WarnIgnored, (const char* words, size_t length),
      { console.warn(UTF8ToString(words, length)); });

TDomTexts texts;

}  // namespace

extern "C" {

// After «Посчитать»: the address holds the plan of the fields as they stand now.
EMSCRIPTEN_KEEPALIVE void KeepPlan() {
    char* const selector = CheckedSelectorName();
    const std::string plan = form::PlanText(texts, selector);
    std::free(selector);
    WriteAddressPlan(plan.data(), plan.size());
}

// After «Сброс»: the address holds no plan.
EMSCRIPTEN_KEEPALIVE void ClearPlan() { WriteAddressPlan("", 0); }

// The plan of the address, if it holds one: the fields filled, its selector checked, and
// «Посчитать» pressed.
EMSCRIPTEN_KEEPALIVE void OpenAddressPlan() {
    size_t length = 0;
    char* const buffer = ReadAddressPlan(&length);
    const std::string plan(buffer, length);
    std::free(buffer);
    if (plan.empty()) {
        return;
    }
    const form::TPlanReading reading = form::ReadPlan(texts, plan);
    const std::string selector(reading.Selector);
    if (CheckSelector(selector.c_str())) {
        form::SelectorChecked(texts, selector);
    }
    form::Calculate(texts);
    Say(form::ResultWords(texts));
    if (const std::string words = form::IgnoredWords(reading); !words.empty()) {
        WarnIgnored(words.data(), words.size());
    }
}

}  // extern "C"
