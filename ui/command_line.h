// SPDX-License-Identifier: GPL-3.0-or-later
// The two options the program answers without opening its window.
#pragma once

#include <optional>
#include <string>

// The text that -h/--help or -v/--version ask for, whichever comes first; nothing when the window
// is to open. Every other argument is left alone, as before.
std::optional<std::string> CommandLineAnswer(int argc, const char* const argv[]);

// Writes an answer to standard output; the exit status: 0, or 1 with a line on standard error
// when it could not be written (a full disk, a closed pipe), so a script never takes a lost
// answer for a given one.
int PrintAnswer(const std::string& answer);
