// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/tests/started_program.h"

#include <utility>

#include "win32/tests/wait_for.h"

// Launches a program and finds windows on the desktop by polling. The constructor fills `process`;
// its handles serve the waits, the termination and the exit code until the destructor closes them,
// so those calls need Started() to be true. Windows are matched through a predicate, which
// Window() builds from the process id.
HWND ShownWindow(const std::function<bool(HWND)>& wanted) {
    struct TSearch {
        const std::function<bool(HWND)>& wanted;
        HWND found;
    } search{wanted, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto* search = reinterpret_cast<TSearch*>(data);
            if (IsWindowVisible(window) && search->wanted(window)) {
                search->found = window;
                // FALSE ends the enumeration, so a later match cannot replace the first.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForShownWindow(const std::function<bool(HWND)>& wanted, DWORD milliseconds) {
    HWND found = nullptr;
    // Each poll overwrites `found`, so after a timeout it is null.
    WaitFor([&] { return (found = ShownWindow(wanted)) != nullptr; }, milliseconds);
    return found;
}

TStartedProgram::TStartedProgram(std::wstring commandLine, const wchar_t* folder) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write into the command line, hence the string taken by value and passed
    // as a mutable buffer.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder,
                        &startup, &process)) {
        process = {};
    }
}

TStartedProgram::~TStartedProgram() {
    if (Started()) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

HWND TStartedProgram::Window(DWORD milliseconds) const {
    const DWORD id = ProcessId();
    return WaitForShownWindow(
        [id](HWND window) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // The owner test passes over dialogs and message boxes that belong to another window.
            return owner == id && GetWindow(window, GW_OWNER) == nullptr;
        },
        milliseconds);
}

bool TStartedProgram::Ended(DWORD milliseconds) const {
    return WaitForSingleObject(process.hProcess, milliseconds) == WAIT_OBJECT_0;
}

void TStartedProgram::Terminate() const {
    TerminateProcess(process.hProcess, 1);
    // TerminateProcess only starts the ending, so this waits, up to 20 seconds, for it to finish.
    WaitForSingleObject(process.hProcess, 20000);
}

DWORD TStartedProgram::ExitCode() const {
    DWORD code = 1;
    return GetExitCodeProcess(process.hProcess, &code) && code != STILL_ACTIVE ? code : 1;
}
