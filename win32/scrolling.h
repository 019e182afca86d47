// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scroll bars: when the window is smaller than the area its controls cover, they
// move the client area's contents, children included.
#pragma once

#include <windows.h>

// Sets both bars' ranges to the controls' extent and their pages to the client area, and
// scrolls back what a larger window no longer needs to hide.
void UpdateScrollBars(HWND window, SIZE extent);

// Moves one bar (SB_HORZ or SB_VERT) by `pixels`, within its range.
void ScrollBy(HWND window, int bar, int pixels);

// A scroll bar request (SB_LINEUP … SB_BOTTOM) on one bar, with `line` pixels a line.
void ScrollRequest(HWND window, int bar, WORD request, int line);
