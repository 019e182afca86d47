// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's yardstick: a bare Win32 window of the form's place and size with one
// label, the form's heading. Built twice, without a manifest and with the program's own.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "form/form_layout.h"

namespace {

// Shows one top-level window with a single STATIC child and runs a plain message loop until the
// window is destroyed. WinMain sizes the frame around the designed client area, picks the label's
// entry out of FormControls and converts its text with Wide. WindowProc turns WM_DESTROY into the
// quit message, without which the loop would go on waiting after the window had gone.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring Wide(std::string_view utf8) {
    std::wstring wide(utf8.size(), L'\0');
    // The length is passed explicitly, so no terminating zero is converted or counted, and an
    // empty text stays empty.
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_MENU);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    RECT frame = {0, 0, form::DesignedClientArea.Width, form::DesignedClientArea.Height};
    // Grows the client rectangle by the borders and caption; FALSE says that there is no menu bar
    // to allow for.
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window =
        CreateWindowExW(0, L"BareWindow", L"Bare Win32 window", WS_OVERLAPPEDWINDOW,
                        form::DesignedWindow.Left, form::DesignedWindow.Top, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    // The heading: the form's one bold label.
    const form::TControlEntry& heading = *std::find_if(
        std::begin(form::FormControls), std::end(form::FormControls),
        [](const form::TControlEntry& entry) { return entry.Kind == form::ckLabel && entry.Bold; });
    // No WM_SETFONT follows, so the label is drawn in the system's default font and no font is
    // created.
    CreateWindowExW(0, L"STATIC", Wide(heading.Text).c_str(), WS_CHILD | WS_VISIBLE,
                    heading.Rect.Left, heading.Rect.Top, heading.Rect.Width, heading.Rect.Height,
                    window, nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    MSG message;
    // Zero is WM_QUIT and -1 an error; comparing with > 0 ends the loop on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
