// SPDX-License-Identifier: GPL-3.0-or-later
// A window smaller than its controls, scrolled as a user scrolls it: the scroll bars' requests,
// the wheel with the system's lines per notch, the tilt wheel, and a real drag of the thumb.
// After each, the bars' positions are those of a table, and the controls moved by as much.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "form/form_layout.h"
#include "win32/tests/form_driver.h"

namespace {

constexpr int Line = 8;  // pixels a line at 96 dpi

struct TSmallWindow {
    TSmallWindow() {
        SetWindowPos(running.Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
        GetClientRect(running.Handle(), &client);
        extent = form::ControlsExtent();
    }
    POINT Position() const {
        return {GetScrollPos(running.Handle(), SB_HORZ), GetScrollPos(running.Handle(), SB_VERT)};
    }
    // Where the first count is, against where the designed form puts it.
    POINT Moved() const {
        const RECT now = ClientRect(running, Control(running, "Kol01"));
        const form::TRect& designed = form::FindControl("Kol01").Rect;
        return {designed.Left - now.left, designed.Top - now.top};
    }
    TRunningForm running;
    RECT client{};
    form::TRect extent{};
};

// The system's wheel settings, for as long as this lives.
class TWheelSetting {
public:
    explicit TWheelSetting(UINT lines) {
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &oldLines, 0);
        SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &oldChars, 0);
        Set(lines);
    }
    ~TWheelSetting() {
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, oldLines, nullptr, 0);
        SystemParametersInfoW(SPI_SETWHEELSCROLLCHARS, oldChars, nullptr, 0);
    }
    void Set(UINT lines) {
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
        SystemParametersInfoW(SPI_SETWHEELSCROLLCHARS, lines, nullptr, 0);
    }

private:
    UINT oldLines = 3;
    UINT oldChars = 3;
};

}  // namespace

TEST(ScrollRequests, ScrollBarRequests) {
    TSmallWindow window;
    const int page = window.client.bottom;
    const int lastDown = window.extent.Height - window.client.bottom;
    const int lastRight = window.extent.Width - window.client.right;
    ASSERT_GT(lastDown, 2 * Line + page);
    ASSERT_GT(lastRight, 2 * Line);
    // Each request in turn, and the positions (across, down) it leaves.
    const struct {
        const char* what;
        UINT message;
        WORD request;
        POINT after;
    } requests[] = {
        {"the down arrow", WM_VSCROLL, SB_LINEDOWN, {0, Line}},
        {"the down arrow again", WM_VSCROLL, SB_LINEDOWN, {0, 2 * Line}},
        {"the up arrow", WM_VSCROLL, SB_LINEUP, {0, Line}},
        {"the right arrow", WM_HSCROLL, SB_LINERIGHT, {Line, Line}},
        {"the right arrow again", WM_HSCROLL, SB_LINERIGHT, {2 * Line, Line}},
        {"the left arrow", WM_HSCROLL, SB_LINELEFT, {Line, Line}},
        {"a page down", WM_VSCROLL, SB_PAGEDOWN, {Line, Line + page}},
        {"a page up", WM_VSCROLL, SB_PAGEUP, {Line, Line}},
        {"the bottom", WM_VSCROLL, SB_BOTTOM, {Line, lastDown}},
        {"the down arrow at the bottom", WM_VSCROLL, SB_LINEDOWN, {Line, lastDown}},
        {"the right end", WM_HSCROLL, SB_RIGHT, {lastRight, lastDown}},
        {"the top", WM_VSCROLL, SB_TOP, {lastRight, 0}},
        {"the up arrow at the top", WM_VSCROLL, SB_LINEUP, {lastRight, 0}},
        {"the left end", WM_HSCROLL, SB_LEFT, {0, 0}},
    };
    for (const auto& [what, message, request, after] : requests) {
        Send(window.running.Handle(), message, MAKEWPARAM(request, 0), 0);
        const POINT position = window.Position();
        EXPECT_EQ(position.x, after.x) << what << ": across";
        EXPECT_EQ(position.y, after.y) << what << ": down";
        const POINT moved = window.Moved();
        EXPECT_EQ(moved.x, after.x) << what << ": the controls across";
        EXPECT_EQ(moved.y, after.y) << what << ": the controls down";
    }
}

TEST(ScrollRequests, WheelNotches) {
    TSmallWindow window;
    TWheelSetting setting(1);
    // The system's lines a notch, the notch, and the positions (across, down) it leaves.
    const struct {
        const char* what;
        UINT lines;
        UINT message;
        WORD keys;
        short delta;
        POINT after;
    } notches[] = {
        {"a notch towards the user, one line a notch", 1, WM_MOUSEWHEEL, 0, -WHEEL_DELTA, {0, Line}},
        {"a notch, five lines a notch", 5, WM_MOUSEWHEEL, 0, -WHEEL_DELTA, {0, 6 * Line}},
        {"half a notch, four lines a notch", 4, WM_MOUSEWHEEL, 0, -WHEEL_DELTA / 2, {0, 8 * Line}},
        {"a notch away from the user", 5, WM_MOUSEWHEEL, 0, WHEEL_DELTA, {0, 3 * Line}},
        {"with Shift, sideways", 2, WM_MOUSEWHEEL, MK_SHIFT, -WHEEL_DELTA, {2 * Line, 3 * Line}},
        {"tilted to the right", 3, WM_MOUSEHWHEEL, 0, WHEEL_DELTA, {5 * Line, 3 * Line}},
        {"tilted to the left", 1, WM_MOUSEHWHEEL, 0, -WHEEL_DELTA, {4 * Line, 3 * Line}},
        {"two notches away, past the top", 5, WM_MOUSEWHEEL, 0, 2 * WHEEL_DELTA, {4 * Line, 0}},
    };
    RECT frame{};
    GetWindowRect(window.running.Handle(), &frame);
    const LPARAM at = MAKELPARAM(frame.left + 100, frame.top + 100);
    for (const auto& [what, lines, message, keys, delta, after] : notches) {
        setting.Set(lines);
        Send(window.running.Handle(), message, MAKEWPARAM(keys, static_cast<WORD>(delta)), at);
        const POINT position = window.Position();
        EXPECT_EQ(position.x, after.x) << what << ": across";
        EXPECT_EQ(position.y, after.y) << what << ": down";
        const POINT moved = window.Moved();
        EXPECT_EQ(moved.x, after.x) << what << ": the controls across";
        EXPECT_EQ(moved.y, after.y) << what << ": the controls down";
    }
}

// The thumb dragged with the mouse, as the system delivers it.
TEST(ScrollRequests, ThumbDrag) {
    TSmallWindow window;
    HWND form = window.running.Handle();
    SetForegroundWindow(form);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetScrollBarInfo(form, OBJID_VSCROLL, &bar));
    const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
    const int y = bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2;
    const int drag = 40;
    const auto mouse = [](DWORD flags) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        SendInput(1, &input, sizeof input);
    };
    // The press must land on the thumb of the window in front, and the bar must have taken the
    // mouse before it moves: on a busy machine a press can be lost, so it is made again.
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == form; })) << "the window in front";
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    const DWORD formThread = GetWindowThreadProcessId(form, nullptr);
    const auto tracking = [&] {
        return GetGUIThreadInfo(formThread, &thread) && thread.hwndCapture == form;
    };
    bool pressed = false;
    for (int press = 0; press < 3 && !pressed; ++press) {
        SetCursorPos(x, y);
        ASSERT_TRUE(WaitFor([&] {
            POINT at{};
            return GetCursorPos(&at) && at.x == x && at.y == y;
        })) << "the cursor on the thumb";
        mouse(MOUSEEVENTF_LEFTDOWN);
        pressed = WaitFor(tracking, 3000);
        if (!pressed) {
            mouse(MOUSEEVENTF_LEFTUP);
        }
    }
    ASSERT_TRUE(pressed) << "the scroll bar never took the mouse";
    for (int step = 1; step <= 4; ++step) {
        SetCursorPos(x, y + drag * step / 4);
        mouse(MOUSEEVENTF_MOVE);
    }
    mouse(MOUSEEVENTF_LEFTUP);
    // The thumb covers page / range of the track, so it moves the contents that much faster.
    const int track = bar.rcScrollBar.bottom - bar.rcScrollBar.top - 2 * bar.dxyLineButton;
    const int expected = drag * window.extent.Height / track;
    EXPECT_TRUE(WaitFor([&] {
        return window.Position().y > expected / 2 && window.Moved().y == window.Position().y;
    })) << "moved " << window.Moved().y
        << "the drag moved the bar to " << window.Position().y << ", about " << expected
        << " expected";
    EXPECT_LT(window.Position().y, expected * 2);
    EXPECT_EQ(window.Moved().y, window.Position().y) << "the controls move with the bar";
    EXPECT_EQ(window.Position().x, 0);
}
