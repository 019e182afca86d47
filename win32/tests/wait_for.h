// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded wait of the Windows tests: a condition polled until it holds or the bound passes.
#pragma once

#include <windows.h>

// How long a window may take to answer a message.
inline constexpr UINT AnswerMilliseconds = 5000;

// Waits up to `milliseconds` for the condition; true once it holds.
template <typename Condition>
bool WaitFor(Condition condition, DWORD milliseconds = AnswerMilliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > end) {
            return false;
        }
        Sleep(5);
    }
    return true;
}
