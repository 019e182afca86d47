// SPDX-License-Identifier: GPL-3.0-or-later
// One real start of the built program: it opens its window as designed, a screen reader in
// another process hears the painted figures change, and closing the window ends the process
// with exit code 0. (The icons are checked by the window's own tests: wine
// answers WM_GETICON from another process with no icon.)
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <set>
#include <string>

#include "form/form_layout.h"
#include "program_version.h"
#include "win32/Unit1.h"
#include "win32/tests/checks.h"
#include "win32/tests/screen_reader_fixture.h"
#include "win32/tests/started_program.h"
#include "win32/text.h"

using checks::Check;
using checks::Equal;

namespace {

// The name-change events of the client area's children that reach this process, as a screen
// reader's out-of-context hook receives them.
std::set<long> changedChildren;
HWND hookedWindow{};

void CALLBACK NameChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                          DWORD) {
    if (window == hookedWindow && object == OBJID_CLIENT) {
        changedChildren.insert(child);
    }
}

// Until `condition` holds or the bound passes, handling what arrives meanwhile (the hook's
// events come as messages to this thread).
template <typename Condition>
bool PumpUntil(Condition condition, DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (!condition() && GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
    }
    return condition();
}

bool Answered(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result) !=
           0;
}

// After «Посчитать», each total the window paints is announced as its child's changed name,
// and after «Сброс» again; each child told by its place in the reading order.
void FiguresHeard(HWND window, DWORD processId) {
    hookedWindow = window;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
                                         NameChanged, processId, 0, WINEVENT_OUTOFCONTEXT);
    if (!Check(hook != nullptr, "a screen reader's hook is set")) {
        return;
    }
    const auto allTotals = [] {
        for (const char* name : {"Cost1", "Cost2", "Cost3", "PeopAll"}) {
            if (changedChildren.count(ReadingChildId(name)) == 0) {
                return false;
            }
        }
        return true;
    };
    HWND count = GetDlgItem(window, TForm1::ControlId("Kol01"));
    const wchar_t* hundred = L"100";
    Check(Answered(count, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(hundred)), "Kol01 typed into");
    for (const char* button : {"Button1", "Button2"}) {
        changedChildren.clear();
        Check(Answered(GetDlgItem(window, TForm1::ControlId(button)), BM_CLICK, 0, 0),
              std::string(button) + " clicked");
        Check(PumpUntil(allTotals, 10000),
              std::string(button) + ": every total's new figure is heard from outside the process");
    }
    UnhookWinEvent(hook);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: real_start_test PROGRAM.exe\n");
        return 2;
    }
    const std::wstring commandLine = L"\"" + Utf16(argv[1]) + L"\"";
    {
        const TStartedProgram program(commandLine);
        if (!Check(program.Started(), "the program starts")) {
            return checks::ExitCode();
        }
        HWND window = program.Window();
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
            FiguresHeard(window, program.ProcessId());
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        const bool ended = program.Ended();
        Check(ended, "closing the window ends the program");
        if (!ended) {
            program.Terminate();
        }
        Equal(static_cast<long long>(program.ExitCode()), 0, "exit code");
    }

    // Started with a plan, the window comes up with it filled in and calculated: the paladin
    // count capped, a text that reads as 0 kept as typed.
    const TStartedProgram planned(commandLine +
                                  L" --plan \"https://brivolt.example/#Kol11=5&Kol01=%2412%20\"");
    if (Check(planned.Started(), "the program starts with a plan")) {
        HWND form = planned.Window();
        if (Check(form != nullptr, "it opens a window with the plan")) {
            // Asked by message: GetWindowText does not read another process's edits.
            const auto text = [form](const char* name) {
                wchar_t buffer[64] = {};
                DWORD_PTR copied = 0;
                SendMessageTimeoutW(GetDlgItem(form, TForm1::ControlId(name)), WM_GETTEXT, 64,
                                    reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000,
                                    &copied);
                return Utf8(buffer);
            };
            Equal(text("Kol11"), "1", "the paladin count after the plan's calculation");
            Equal(text("Kol01"), "$12 ", "the spearmen as the plan typed them");
            PostMessageW(form, WM_CLOSE, 0, 0);
        }
        if (!planned.Ended()) {
            Check(false, "closing the window with the plan ends the program");
            planned.Terminate();
        }
    }
    return checks::ExitCode();
}
