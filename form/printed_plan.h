// SPDX-License-Identifier: GPL-3.0-or-later
// A plan calculated with no window, for scripts: the fields and labels as a table of texts that
// starts as the window does, the plan read into it, and «Посчитать» pressed.
#pragma once

#include <string>
#include <string_view>

#include "form/plan.h"

namespace form {

enum TPrintFormat { pfWords, pfJson };

struct TPrintedPlan {
    TPlanReading Reading;
    // One line: the words a screen reader hears after «Посчитать», or a JSON object with the
    // four totals and each building's days, hours, minutes and seconds as numbers.
    std::string Output;
};

TPrintedPlan PrintPlan(std::string_view plan, TPrintFormat format);

}  // namespace form
