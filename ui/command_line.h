// SPDX-License-Identifier: GPL-3.0-or-later
// The options the program answers without opening its window, and the plan it opens with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "form/plan.h"
#include "form/plan_options.h"

// The text that -h/--help or -v/--version ask for, whichever comes first; nothing when the window
// is to open. Every other argument is left alone, as before.
std::optional<std::string> CommandLineAnswer(int argc, const char* const argv[]);

// Writes an answer to standard output; the exit status: 0, or 1 with a line on standard error
// when it could not be written (a full disk, a closed pipe), so a script never takes a lost
// answer for a given one.
int PrintAnswer(const std::string& answer);

// Prints the result of the plan on standard output, one line; the exit status: 0, 1 when it could
// not be written, 2 when the plan holds something that is no field's text, with a line on
// standard error each time and nothing printed for a plan that could not be read.
int PrintPlanResult(std::string_view plan, bool json);

// Says on standard error, in one line, what a plan opened in the window ignored, if anything.
void ReportIgnored(const form::TPlanReading& reading);
