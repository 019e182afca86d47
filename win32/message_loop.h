// SPDX-License-Identifier: GPL-3.0-or-later
// The event loop of the program's one window.
#pragma once

#include <windows.h>

// Runs until the window is closed; returns the exit code, 0.
int RunMessageLoop(HWND form);
