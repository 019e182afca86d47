// SPDX-License-Identifier: GPL-3.0-or-later
// The two options the program answers without opening its window.
#pragma once

#include <optional>
#include <string>

// The text that -h/--help or -v/--version ask for, whichever comes first; nothing when the window
// is to open. Every other argument is left alone, as before.
std::optional<std::string> CommandLineAnswer(int argc, const char* const argv[]);
