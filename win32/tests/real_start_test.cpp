// SPDX-License-Identifier: GPL-3.0-or-later
// One real start of the built program: it opens its window as designed, and closing the window
// ends the process with exit code 0. (The icons are checked by the window's own tests: wine
// answers WM_GETICON from another process with no icon.)
#include <windows.h>

#include <cstdio>
#include <string>

#include "form/form_layout.h"
#include "program_version.h"
#include "win32/tests/checks.h"
#include "win32/text.h"

using checks::Check;
using checks::Equal;

namespace {

struct TSearch {
    DWORD processId;
    HWND found;
};

HWND FindProgramWindow(DWORD processId) {
    const ULONGLONG end = GetTickCount64() + 20000;
    while (GetTickCount64() < end) {
        TSearch search{processId, nullptr};
        EnumWindows(
            [](HWND window, LPARAM data) {
                auto* search = reinterpret_cast<TSearch*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == search->processId && IsWindowVisible(window) &&
                    GetWindow(window, GW_OWNER) == nullptr) {
                    search->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        Sleep(20);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: real_start_test PROGRAM.exe\n");
        return 2;
    }
    std::wstring commandLine = L"\"" + Utf16(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!Check(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process),
               "the program starts")) {
        return checks::ExitCode();
    }
    HWND window = FindProgramWindow(process.dwProcessId);
    if (Check(window != nullptr, "it opens a window")) {
        wchar_t caption[64] = {};
        GetWindowTextW(window, caption, 64);
        Equal(Utf8(caption), std::string(form::FormCaption), "caption");
        RECT rect{};
        GetWindowRect(window, &rect);
        RECT client{};
        GetClientRect(window, &client);
        Equal(rect.left, form::DesignedWindow.Left, "left");
        Equal(rect.top, form::DesignedWindow.Top, "top");
        Equal(client.right, form::DesignedClientArea.Width, "client width");
        Equal(client.bottom, form::DesignedClientArea.Height, "client height");
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    const bool ended = WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0;
    Check(ended, "closing the window ends the program");
    if (!ended) {
        TerminateProcess(process.hProcess, 1);
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    Equal(static_cast<long long>(exitCode), 0, "exit code");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return checks::ExitCode();
}
