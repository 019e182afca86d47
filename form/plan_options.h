// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line options that carry a plan, read the same way by every desktop program.
#pragma once

#include <optional>
#include <string>

namespace form {

// --plan PLAN opens the window with the plan; --print PLAN prints its result instead, as words or,
// with --json, as an object. PLAN may also be a page address that holds a plan after its '#'.
struct TPlanOptions {
    std::optional<std::string> Open;
    std::optional<std::string> Print;
    bool Json = false;
    std::string Error;  // an option given without its plan
};
TPlanOptions PlanOptions(int argc, const char* const argv[]);

// The arguments with the plan options and their plans taken out, for the toolkit, which would
// otherwise read a plan that starts with '-' as one of its own options.
int WithoutPlanOptions(int argc, char* argv[]);

}  // namespace form
