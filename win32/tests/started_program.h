// SPDX-License-Identifier: GPL-3.0-or-later
// A program started in a process of its own, as a player starts it, and the windows it shows,
// found from outside with a bound.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The first visible top-level window for which `wanted` holds; null when there is none now.
HWND ShownWindow(const std::function<bool(HWND)>& wanted);

// Waits up to `milliseconds` for a visible top-level window for which `wanted` holds.
HWND WaitForShownWindow(const std::function<bool(HWND)>& wanted, DWORD milliseconds);

class TStartedProgram {
public:
    // Starts `commandLine` in `folder` (null: this process's current folder); Started() tells
    // whether it did.
    explicit TStartedProgram(std::wstring commandLine, const wchar_t* folder = nullptr);
    ~TStartedProgram();
    TStartedProgram(const TStartedProgram&) = delete;
    TStartedProgram& operator=(const TStartedProgram&) = delete;

    bool Started() const { return process.hProcess != nullptr; }
    HANDLE Process() const { return process.hProcess; }
    DWORD ProcessId() const { return process.dwProcessId; }
    // The process's own main window (visible, with no owner), once it shows within the bound.
    HWND Window(DWORD milliseconds = 20000) const;
    // True once the process has ended within the bound.
    bool Ended(DWORD milliseconds = 20000) const;
    // Ends the process now and waits for it.
    void Terminate() const;
    // What the ended process returned; 1 while it still runs.
    DWORD ExitCode() const;

private:
    PROCESS_INFORMATION process{};
};
