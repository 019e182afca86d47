// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows after the window's own painting, read back from the window's device
// context once nothing is left to paint: after «Сброс» that follows a wide total no old digit
// stays, and a window enlarged after being scrolled to its end shows everything where designed.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "form/form_layout.h"
#include "win32/form_fonts.h"
#include "win32/tests/form_driver.h"
#include "win32/text.h"

namespace {

// Waits, with a bound, until the window has painted all it was asked to.
bool Painted(HWND window) {
    return WaitFor([window] { return !GetUpdateRect(window, nullptr, FALSE); });
}

// The pixels on the screen in `area` of the window's client area, 0x00RRGGBB, rows from the top.
std::vector<uint32_t> ScreenPixels(HWND window, const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC screen = GetDC(window);
    std::vector<uint32_t> shown = DrawnPixels(width, height, [&](HDC memory) {
        BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    });
    ReleaseDC(window, screen);
    return shown;
}

// What a paint of the whole client area draws in `area` now, on the window's background (which
// the window's class erases, and printing leaves unpainted).
std::vector<uint32_t> FreshPaint(HWND window, const RECT& area) {
    std::vector<uint32_t> pixels = PrintedPixels(window, area);
    const uint32_t background = AsPixel(GetSysColor(COLOR_MENU));
    std::replace(pixels.begin(), pixels.end(), 0x00FF00FFu, background);
    return pixels;
}

long Drawn(const std::vector<uint32_t>& pixels, uint32_t background) {
    return std::count_if(pixels.begin(), pixels.end(),
                         [background](uint32_t pixel) { return pixel != background; });
}

}  // namespace

TEST(Repaint, ResetAfterAWideTotal) {
    TRunningForm running;
    HWND form = running.Handle();
    SetForegroundWindow(form);
    SetText(running, "Kol12", "2147483647");
    Click(running, "Button1");
    const std::string wide = Text(running, "Cost2");
    ASSERT_EQ(wide.size(), 15u) << "the clay of the largest count of noblemen: " << wide;
    // Where the wide figure stood, past the first digit's place.
    const form::TControlEntry& entry = form::FindControl("Cost2");
    TFormFonts fonts(USER_DEFAULT_SCREEN_DPI);
    HFONT font = fonts.Font(entry.PointSize, entry.Bold);
    const int digit = FormTextWidth(running, L"0", font);
    const RECT past = {entry.Rect.Left + digit + 1, entry.Rect.Top,
                       entry.Rect.Left + FormTextWidth(running, Utf16(wide), font),
                       entry.Rect.Top + entry.Rect.Height};
    const uint32_t background = AsPixel(GetSysColor(COLOR_MENU));
    ASSERT_TRUE(Painted(form));
    EXPECT_GT(Drawn(ScreenPixels(form, past), background), 20) << "the wide figure on the screen";
    EXPECT_EQ(ScreenPixels(form, past), FreshPaint(form, past)) << "before the reset";
    Click(running, "Button2");
    EXPECT_EQ(Text(running, "Cost2"), "0");
    ASSERT_TRUE(Painted(form));
    // What is on the screen is what a paint of the whole window draws there now: no old digit.
    EXPECT_EQ(ScreenPixels(form, past), FreshPaint(form, past))
        << "the screen after the reset, where the old figure stood";
}

TEST(Repaint, EnlargedAfterScrollingToTheEnd) {
    TRunningForm running;
    HWND form = running.Handle();
    RECT designed{};
    GetWindowRect(form, &designed);
    SetWindowPos(form, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    Send(form, WM_VSCROLL, SB_BOTTOM, 0);
    Send(form, WM_HSCROLL, SB_RIGHT, 0);
    ASSERT_GT(GetScrollPos(form, SB_VERT), 0);
    ASSERT_GT(GetScrollPos(form, SB_HORZ), 0);
    SetWindowPos(form, nullptr, 0, 0, designed.right - designed.left + 40,
                 designed.bottom - designed.top + 40, SWP_NOMOVE | SWP_NOZORDER);
    // Every child window back at its designed place.
    for (const form::TControlEntry& entry : form::FormControls) {
        if (HWND control = Control(running, entry.Name)) {
            const RECT rect = ClientRect(running, control);
            EXPECT_EQ(rect.left, entry.Rect.Left) << entry.Name;
            EXPECT_EQ(rect.top, entry.Rect.Top) << entry.Name;
        }
    }
    // And the painted ones, as a fresh paint of the whole client area draws them.
    ASSERT_TRUE(Painted(form));
    for (const char* name : {"Label2", "Label14", "Image13", "Cost1", "TimeT3"}) {
        const RECT rect = ClientRect(running, name);
        EXPECT_EQ(ScreenPixels(form, rect), FreshPaint(form, rect)) << name << " on the screen";
    }
}
