// SPDX-License-Identifier: GPL-3.0-or-later
// The plan the program was started with: brivolt.exe --plan PLAN, or a page address with one.
#pragma once

#include <optional>
#include <string>

// Nothing when the command line names no plan. The system's splitting of a command line is
// loaded only when there is more on it than the program, so a plain start pays nothing for it.
std::optional<std::string> CommandLinePlan();
