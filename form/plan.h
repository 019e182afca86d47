// SPDX-License-Identifier: GPL-3.0-or-later
// A plan: the army typed into the fields, as one line of text that fits a page address's
// fragment, a command line or a chat message: "Kol01=2000&Kol06=500&Kaz=20&RB=RB06".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "form/commands.h"

namespace form {

// The name under which a plan gives the checked selector.
inline constexpr std::string_view PlanSelectorName = "RB";

// Each count and level field whose text is not its initial text, in the control table's order,
// then the checked selector when it is not the one checked at start; as name=text pairs joined
// by '&', every byte of a text but letters, digits and "-._~" percent-encoded, so any text
// travels exactly as typed.
std::string PlanText(const TControlTexts& form, std::string_view checkedSelector);

struct TPlanReading {
    // The selector the window is to check: the plan's, or the one checked at start.
    std::string_view Selector;
    // Pairs that changed nothing: an unknown name, a pair without '=', a broken escape, a text
    // that is not UTF-8 or holds a NUL, a selector that is none, a name given again.
    std::size_t IgnoredCount = 0;
    std::vector<std::string> Ignored;  // the first few of them as written, shortened
};

// Writes every count and level field: its text from the plan, or its initial text when the plan
// does not name it, so the fields hold the army of the plan whatever they held before. Writes
// nothing else; checking the selector is the window's, which runs its handler as a click does.
// A text is as long as the plan makes it: the fields take any length.
TPlanReading ReadPlan(TControlTexts& form, std::string_view plan);

// One line for the user about the ignored pairs, empty when there were none:
// "ignored in the plan: «x=1», «Kol01» and 3 more".
std::string IgnoredWords(const TPlanReading& reading);

// What follows the first '#' of a page address, or the whole text when it has none, so a plan
// can be given as itself or as the address of a page that holds it.
std::string_view PlanOfAddress(std::string_view text);

}  // namespace form
