// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's yardstick for the controls the window must have: a bare Win32 window
// of the form's place and size with the same edits, selectors and buttons at their places from
// the control table, in the form's font, with the program's manifest, and nothing else.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>

#include "form/form_layout.h"
#include "win32/Unit1.h"  // which controls are child windows
#include "win32/form_fonts.h"

namespace {

// Puts up one top-level window, fills it with child controls and pumps messages until it closes.
// WinMain walks FormControls once, skips the entries IsChildWindow rejects and makes the others
// EDIT or BUTTON windows, with their text converted by Wide and their fonts drawn from one
// TFormFonts. Closing the window leads through DefWindowProcW to WM_DESTROY, where WindowProc
// posts the quit message that ends the loop.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring Wide(std::string_view utf8) {
    // UTF-16 never needs more units than UTF-8 has bytes, so the byte count is room enough and the
    // returned length trims the rest: two Cyrillic letters are 4 bytes and end as 2 units.
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_MENU);
    windowClass.lpszClassName = L"BareControls";
    RegisterClassExW(&windowClass);
    RECT frame = {0, 0, form::DesignedClientArea.Width, form::DesignedClientArea.Height};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    // AdjustWindowRectEx moves the left and top edges below zero, hence the differences: a client
    // 400 wide with 8-pixel borders runs from -8 to 408, so the window is 416 wide.
    HWND window = CreateWindowExW(0, L"BareControls", L"Bare Win32 window", WS_OVERLAPPEDWINDOW,
                                  form::DesignedWindow.Left, form::DesignedWindow.Top,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    // Kept outside the loop because WM_SETFONT passes a handle, not a copy: the fonts have to
    // outlive their use by the controls.
    TFormFonts fonts(USER_DEFAULT_SCREEN_DPI);
    for (const form::TControlEntry& entry : form::FormControls) {
        if (!IsChildWindow(entry)) {
            continue;
        }
        const bool edit = entry.Kind == form::ckEdit;
        const DWORD style = edit                                ? WS_TABSTOP | ES_AUTOHSCROLL
                            : entry.Kind == form::ckRadioButton ? BS_AUTORADIOBUTTON
                                                                : BS_PUSHBUTTON | WS_TABSTOP;
        HWND control = CreateWindowExW(edit ? WS_EX_CLIENTEDGE : 0, edit ? L"EDIT" : L"BUTTON",
                                       Wide(entry.Text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                       entry.Rect.Left, entry.Rect.Top, entry.Rect.Width,
                                       entry.Rect.Height, window, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(fonts.Font(entry.PointSize, entry.Bold)), FALSE);
    }
    ShowWindow(window, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and the arrow keys between the controls; a message it has taken must not be
        // dispatched a second time.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
