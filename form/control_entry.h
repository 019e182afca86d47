// SPDX-License-Identifier: GPL-3.0-or-later
// One control of the stored form, as every window lays it out.
#pragma once

#include <cstdint>
#include <string_view>

namespace form {

enum TControlKind : uint8_t {
    ckLabel,        // static text, sized to its text
    ckEdit,         // single-line text field
    ckRadioButton,  // one of the unit selectors
    ckButton,       // push button
    ckPicture,      // a box with one picture, as large as its rectangle
    ckLine,         // a black line one pixel high
};

// Pixels at 96 dots per inch, relative to the window's client area.
struct TRect {
    int Left;
    int Top;
    int Width;
    int Height;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TControlEntry {
    std::string_view Name;
    TControlKind Kind;
    TRect Rect;
    std::string_view Text;  // UTF-8
    int PointSize;          // 0: the form's own font
    bool Bold;
    int TabOrder;  // -1: not a tab stop
    bool Checked;  // the selector checked at start
    bool Filled;   // a label on the button-face colour instead of the window's
    std::string_view AccessibleName;
    std::string_view AccessibleDescription;
    bool Decorative;  // left out of what a screen reader reads
};

}  // namespace form
