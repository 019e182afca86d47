// SPDX-License-Identifier: GPL-3.0-or-later
// What the window paints itself, as a user sees it: where painted texts overlap, a screen
// reader's hit test finds the one painted last, which is the one on top; and the lines keep
// the system's text colour, so a high-contrast theme shows them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "form/control_entry.h"
#include "form/form_layout.h"
#include "win32/Unit1.h"
#include "win32/tests/form_driver.h"

namespace {

bool Holds(const RECT& rect, POINT point) { return PtInRect(&rect, point) != FALSE; }

// Where each control the window paints is shown, in the order it is painted: the form's own.
struct TPainted {
    const form::TControlEntry* Entry;
    RECT Client;
};
std::vector<TPainted> PaintedInOrder(const TRunningForm& running) {
    std::vector<TPainted> painted;
    for (const form::TControlEntry& entry : form::FormControls) {
        if (!IsChildWindow(entry)) {
            painted.push_back({&entry, entry.Decorative ? PaintedRect(running, entry)
                                                        : ClientRect(running, entry.Name)});
        }
    }
    return painted;
}

// A screen reader's questions come through COM, as from another process.
class ScreenReaderHitTest : public testing::Test {
protected:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(ScreenReaderHitTest, FindsThePaintedTextOnTopWhereTextsOverlap) {
    TRunningForm running;
    // Days of building so many that the figures run over the hours beside them.
    for (const char* edit : {"Kol01", "Kol06", "Kol10"}) {
        SetText(running, edit, "999999999");
    }
    Click(running, "Button1");
    const std::vector<TPainted> painted = PaintedInOrder(running);
    int overlaps = 0;
    int firstReadIsUnder = 0;  // overlaps where the text read first is painted under the other
    for (std::size_t under = 0; under < painted.size(); ++under) {
        for (std::size_t over = under + 1; over < painted.size(); ++over) {
            RECT both{};
            if (painted[under].Entry->Decorative || painted[over].Entry->Decorative ||
                !IntersectRect(&both, &painted[under].Client, &painted[over].Client)) {
                continue;
            }
            const POINT point = {(both.left + both.right) / 2, (both.top + both.bottom) / 2};
            // The one seen there is the last painted of all that hold the point.
            const auto top = std::find_if(painted.rbegin(), painted.rend(), [&](const TPainted& p) {
                return Holds(p.Client, point);
            });
            if (top->Entry->Decorative) {
                continue;
            }
            ++overlaps;
            const long expected = TForm1::AccessibleChildId(top->Entry->Name);
            firstReadIsUnder += TForm1::AccessibleChildId(painted[under].Entry->Name) < expected;
            EXPECT_EQ(HitTest(running, point), expected)
                << painted[under].Entry->Name << " under " << painted[over].Entry->Name << " at ("
                << point.x << ", " << point.y << ")";
        }
    }
    EXPECT_GT(firstReadIsUnder, 0) << "the figures overlap as planned: " << overlaps;
}

TEST_F(ScreenReaderHitTest, FindsAChildWindowOverPaintedText) {
    TRunningForm running;
    const RECT edit = ClientRect(running, "Kol01");
    const POINT inside = {(edit.left + edit.right) / 2, (edit.top + edit.bottom) / 2};
    EXPECT_EQ(HitTest(running, inside), HitChildWindow);
}

// The system's colours for a while, and back as they were.
class TSystemColours {
public:
    TSystemColours(COLORREF text, COLORREF window) {
        for (std::size_t i = 0; i < std::size(elements); ++i) {
            saved[i] = GetSysColor(elements[i]);
        }
        const COLORREF colours[] = {text, window, window};
        SetSysColors(static_cast<int>(std::size(elements)), elements, colours);
    }
    ~TSystemColours() { SetSysColors(static_cast<int>(std::size(elements)), elements, saved); }
    TSystemColours(const TSystemColours&) = delete;
    TSystemColours& operator=(const TSystemColours&) = delete;

private:
    static constexpr INT elements[] = {COLOR_WINDOWTEXT, COLOR_MENU, COLOR_BTNFACE};
    COLORREF saved[std::size(elements)]{};
};

TEST(Lines, TakeTheSystemsTextColour) {
    const struct {
        const char* theme;
        COLORREF text;
        COLORREF window;
    } themes[] = {
        {"high contrast black", RGB(255, 255, 255), RGB(0, 0, 0)},
        {"high contrast white", RGB(0, 0, 0), RGB(255, 255, 255)},
        {"yellow on black", RGB(255, 255, 0), RGB(0, 0, 0)},
    };
    TRunningForm running;
    for (const auto& [theme, text, background] : themes) {
        const TSystemColours colours(text, background);
        for (const form::TControlEntry& entry : form::FormControls) {
            if (entry.Kind != form::ckLine) {
                continue;
            }
            const std::vector<uint32_t> shown = ShownPixels(running, entry);
            ASSERT_FALSE(shown.empty()) << entry.Name;
            EXPECT_EQ(std::count(shown.begin(), shown.end(), AsPixel(text)),
                      static_cast<std::ptrdiff_t>(shown.size()))
                << entry.Name << " in " << theme;
        }
    }
}

}  // namespace
