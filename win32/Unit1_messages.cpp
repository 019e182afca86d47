// SPDX-License-Identifier: GPL-3.0-or-later
// The window procedure: the dialog manager's keyboard handling, and a handler per message the
// window answers itself.
#include <windows.h>

#include "win32/Unit1.h"
#include "win32/failure_report.h"
#include "win32/gdi.h"
#include "win32/scrolling.h"

namespace {

constexpr int ScrollLine = 8;  // pixels at 96 dpi

// Scroll bar or wheel, by the notch: as many lines as the system's setting says.
int WheelLines() {
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines == WHEEL_PAGESCROLL ? 20 : static_cast<int>(lines);
}

}  // namespace

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    if (form == nullptr) {
        return DefDlgProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // Nothing reaches the object after this: its window is gone.
        if (form->accessible) {
            form->accessible->Disconnect();
        }
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window = nullptr;
        return DefDlgProcW(window, message, wParam, lParam);
    }
    if (form->failed) {
        return DefDlgProcW(window, message, wParam, lParam);
    }
    // No exception may unwind through the system's code that called this procedure.
    try {
        return form->Handle(message, wParam, lParam);
    } catch (...) {
        form->Fail(std::current_exception());
        return 0;
    }
}

void TForm1::Fail(std::exception_ptr failure) noexcept {
    failed = true;
    ReportFailure(window, failure);
    DestroyWindow(window);
    PostQuitMessage(1);
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // IDOK and IDCANCEL, which the dialog manager sends for Enter and Escape, do
            // nothing: the window has no default and no cancel button.
            OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case WM_CTLCOLORDLG:
            return reinterpret_cast<LRESULT>(GetSysColorBrush(FormBackground));
        case WM_CTLCOLORSTATIC:
            return OnControlColour(reinterpret_cast<HDC>(wParam));
        case WM_PAINT:
            OnPaint(TPaintDC(window).Get());
            return 0;
        case WM_PRINTCLIENT:
            OnPaint(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_GETOBJECT:
            return OnGetObject(wParam, lParam);
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return HandleGeometry(message, wParam, lParam);
    }
}

// The messages that move or resize what the window shows.
LRESULT TForm1::HandleGeometry(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            UpdateScrollBars(window, ScaledExtent());
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
            OnMouseWheel(message, wParam);
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        default:
            return DefDlgProcW(window, message, wParam, lParam);
    }
}

void TForm1::OnCommand(HWND control, WORD notification) {
    const form::TControlEntry* entry = EntryOf(control);
    if (notification != BN_CLICKED || entry == nullptr) {
        return;
    }
    if (entry->Kind == form::ckRadioButton) {
        SelectorClicked(control);
    } else if (const THandler handler = handlers[form::ControlIndex(*entry)]) {
        (this->*handler)();
    }
}

// The selectors' texts on the window's colour, in the system's text colour, as the labels.
LRESULT TForm1::OnControlColour(HDC dc) const {
    SetBkColor(dc, GetSysColor(FormBackground));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(FormBackground));
}

LRESULT TForm1::OnGetObject(WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    return accessible != nullptr && apartment.Start() && accessible->Answer(wParam, lParam, answer)
               ? answer
               : DefDlgProcW(window, WM_GETOBJECT, wParam, lParam);
}

POINT TForm1::ScrollPosition() const {
    return {GetScrollPos(window, SB_HORZ), GetScrollPos(window, SB_VERT)};
}

SIZE TForm1::ScaledExtent() const {
    const form::TRect extent = form::ControlsExtent();
    return {Scaled(extent.Width), Scaled(extent.Height)};
}

void TForm1::OnScroll(int bar, WORD request) {
    ScrollRequest(window, bar, request, Scaled(ScrollLine));
}

// The wheel away from the user scrolls up; with Shift, or tilted, it scrolls sideways, a tilt to
// the right to the right.
void TForm1::OnMouseWheel(UINT message, WPARAM wParam) {
    const bool tilted = message == WM_MOUSEHWHEEL;
    const int bar = tilted || (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) ? SB_HORZ : SB_VERT;
    const int towards = tilted ? GET_WHEEL_DELTA_WPARAM(wParam) : -GET_WHEEL_DELTA_WPARAM(wParam);
    ScrollBy(window, bar, MulDiv(towards, WheelLines() * Scaled(ScrollLine), WHEEL_DELTA));
}

void TForm1::OnDpiChanged(UINT newDpi, const RECT& suggested) {
    dpi = newDpi;
    // The old fonts stay selected into the controls until LayOut has given them the new ones.
    std::unique_ptr<TFormFonts> previous = std::exchange(fonts, std::make_unique<TFormFonts>(dpi));
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
    UpdateScrollBars(window, ScaledExtent());
}

void TForm1::OnTimer(UINT_PTR timer) {
    if (timer == DescribeTimer) {
        KillTimer(window, DescribeTimer);
        DescribeControls();
    }
}
