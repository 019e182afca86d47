// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/message_loop.h"

namespace {

// The window has no default button: Enter presses the focused push button, as Space does, and
// does nothing anywhere else.
bool IsEnterInForm(const MSG& message, HWND form) {
    return (message.message == WM_KEYDOWN || message.message == WM_CHAR) &&
           (message.wParam == VK_RETURN || message.wParam == L'\r') &&
           (message.hwnd == form || IsChild(form, message.hwnd));
}

bool IsPushButton(HWND control) {
    return (SendMessageW(control, WM_GETDLGCODE, 0, 0) &
            (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

}  // namespace

int RunMessageLoop(HWND form) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsEnterInForm(message, form)) {
            if (message.message == WM_KEYDOWN && IsPushButton(message.hwnd)) {
                SendMessageW(message.hwnd, BM_CLICK, 0, 0);
            }
            continue;
        }
        // Tab, Shift+Tab and the arrow keys move the focus and the selection.
        if (!IsDialogMessageW(form, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
