// SPDX-License-Identifier: GPL-3.0-or-later
// What the window paints itself: the labels, the pictures and the lines, which are no windows of
// their own, as a form paints its graphic controls.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "win32/Unit1.h"
#include "win32/gdi.h"

namespace {

// The picture the control shows, or none for a control the program has no picture for.
const TPicture* PictureOf(const TPictures& pictures, std::string_view name) {
    const auto found = std::find(PictureNames.begin(), PictureNames.end(), name);
    return found != PictureNames.end()
               ? &pictures[static_cast<std::size_t>(found - PictureNames.begin())]
               : nullptr;
}

// Unscaled from the box's top-left corner, each picture pixel a solid block on a denser screen,
// never a blur: a larger picture loses its last rows and columns. The box is transparent: the
// window's background shows where the picture does not reach.
void PaintPicture(HDC dc, const RECT& box, const TPicture& picture, const form::TRect& designed,
                  UINT dpi) {
    FillRect(dc, &box, GetSysColorBrush(FormBackground));
    if (picture.Empty()) {
        return;  // a picture that is not whole leaves its box empty
    }
    const int width = std::min(picture.Width, designed.Width);
    const int height = std::min(picture.Height, designed.Height);
    std::vector<uint32_t> shown;
    shown.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            shown.push_back(picture.Pixel(x, y));
        }
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int scale = static_cast<int>(dpi);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, box.left, box.top, MulDiv(width, scale, 96), MulDiv(height, scale, 96), 0, 0,
                  width, height, shown.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

// As a static text control draws a label that does not wrap: from the box's top-left corner, `&`
// as itself, cut at the box; a filled label on the button face. Both in the system's text
// colour, so a high-contrast theme reaches them too.
void TForm1::PaintLabel(HDC dc, const form::TControlEntry& entry, RECT box) const {
    const TSelection font(dc, fonts->Font(entry.PointSize, entry.Bold));
    const int background = entry.Filled ? FilledBackground : FormBackground;
    FillRect(dc, &box, GetSysColorBrush(background));
    SetBkColor(dc, GetSysColor(background));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const std::wstring& text = PaintedText(entry);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
}

void TForm1::PaintControl(HDC dc, const form::TControlEntry& entry) const {
    const RECT box = PaintedRect(entry);
    if (entry.Kind == form::ckLabel) {
        PaintLabel(dc, entry, box);
    } else if (entry.Kind == form::ckLine) {
        // In the system's text colour, as the labels: a high-contrast theme keeps it visible.
        FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOWTEXT));
    } else if (const TPicture* picture = PictureOf(pictures, entry.Name)) {
        PaintPicture(dc, box, *picture, entry.Rect, dpi);
    } else {
        FillRect(dc, &box, GetSysColorBrush(FormBackground));  // no such picture: an empty box
    }
}

// In the table's order: where two overlap, the later one is seen (ItemAt answers the same).
void TForm1::OnPaint(HDC dc) const {
    for (const form::TControlEntry& entry : form::FormControls) {
        if (!IsChildWindow(entry)) {
            PaintControl(dc, entry);
        }
    }
}
