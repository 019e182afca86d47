// SPDX-License-Identifier: GPL-3.0-or-later
// The form's own face on a system of whatever language the prefix is in, as the screen shows
// the window at 96 dpi: every label as wide as the form was drawn and clear of every other
// control, every selector's and button's text whole inside it, the heading bold, the texts
// without smoothing. The client area as the screen shows it goes to a file, which the test run
// compares with the same window's in other languages; each label's box, face, background and
// text go to another, for the test run to compare its pixels with the source font's strike.
// Usage: face_test CAPTURE.bmp LABELS.txt
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "form/form_layout.h"
#include "win32/Unit1.h"
#include "win32/form_fonts.h"
#include "win32/tests/checks.h"
#include "win32/tests/form_driver.h"
#include "win32/text.h"

using checks::Check;
using checks::Equal;
using checks::Group;

namespace {

// The client area as it is on the screen, child windows and all: 0x00RRGGBB, rows from the top.
struct TCapture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;

    uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

TCapture ScreenCapture(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    TCapture capture{client.right, client.bottom, {}};
    capture.Pixels = DrawnPixels(capture.Width, capture.Height, [&](HDC dc) {
        BitBlt(dc, 0, 0, capture.Width, capture.Height, screen, origin.x, origin.y, SRCCOPY);
    });
    ReleaseDC(nullptr, screen);
    return capture;
}

// Once the window has painted everything: two captures a little apart that agree.
TCapture SettledCapture(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    TCapture last = ScreenCapture(window);
    Check(WaitFor([&] {
              TCapture next = ScreenCapture(window);
              const bool same = next.Pixels == last.Pixels;
              last = std::move(next);
              return same;
          }),
          "the window's pixels settle");
    return last;
}

bool WriteBitmap(const TCapture& capture, const std::string& path) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = capture.Width;
    header.biHeight = -capture.Height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    const DWORD pixelBytes = static_cast<DWORD>(capture.Pixels.size() * sizeof(uint32_t));
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + pixelBytes;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                         std::fwrite(&header, sizeof header, 1, out) == 1 &&
                         std::fwrite(capture.Pixels.data(), pixelBytes, 1, out) == 1;
    return std::fclose(out) == 0 && written;
}

bool Intersect(const RECT& a, const RECT& b) {
    RECT both{};
    return IntersectRect(&both, &a, &b) != FALSE;
}

RECT Designed(const form::TControlEntry& entry) {
    return {entry.Rect.Left, entry.Rect.Top, entry.Rect.Left + entry.Rect.Width,
            entry.Rect.Top + entry.Rect.Height};
}

// Where each control is: a child window's own rectangle, a label or named picture where a screen
// reader is told it is, a line or decorative picture where the form puts it.
RECT Box(const TRunningForm& running, const form::TControlEntry& entry) {
    if (entry.Kind == form::ckLine || entry.Decorative) {
        return Designed(entry);
    }
    return ClientRect(running, entry.Name);
}

uint32_t Background(const form::TControlEntry& label) {
    return AsPixel(GetSysColor(label.Filled ? COLOR_BTNFACE : COLOR_MENU));
}

// Every control's box, asked once, by table index.
std::vector<RECT> Boxes(const TRunningForm& running) {
    std::vector<RECT> boxes;
    for (const form::TControlEntry& entry : form::FormControls) {
        boxes.push_back(Box(running, entry));
    }
    return boxes;
}

// A label that shows the text it was drawn with is as wide and as high as drawn; every label
// keeps clear of every control it was not drawn across; its pixels are its background and its
// text colour alone, so nothing is smoothed, and its text lies inside it, ending where it ends.
// The form was drawn where the bold heading was the regular face emboldened by the system, which
// counts one pixel of overhang past the last letter; a face bold of itself has none.
void Labels(const TRunningForm& running, const TCapture& capture) {
    const uint32_t ink = AsPixel(GetSysColor(COLOR_WINDOWTEXT));
    const std::vector<RECT> boxes = Boxes(running);
    for (const form::TControlEntry& label : form::FormControls) {
        if (label.Kind != form::ckLabel) {
            continue;
        }
        const std::string name(label.Name);
        const RECT box = boxes[form::ControlIndex(label)];
        if (Text(running, label.Name) == label.Text) {
            const int overhang = label.Bold ? 1 : 0;
            Equal(box.right - box.left, label.Rect.Width - overhang, name + " as wide as drawn");
        }
        Equal(box.bottom - box.top, label.Rect.Height, name + " as high as drawn");
        for (const form::TControlEntry& other : form::FormControls) {
            if (&other != &label && !Intersect(Designed(label), Designed(other))) {
                Check(!Intersect(box, boxes[form::ControlIndex(other)]),
                      name + " keeps clear of " + std::string(other.Name));
            }
        }
        const uint32_t background = Background(label);
        std::set<uint32_t> strange;
        int inkRight = box.left - 1;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                const uint32_t pixel = capture.At(x, y);
                if (pixel == ink) {
                    inkRight = std::max(inkRight, x);
                } else if (pixel != background) {
                    strange.insert(pixel);
                }
            }
        }
        Check(strange.empty(), name + " is drawn in its two colours alone, unsmoothed");
        // The last letter's own space after its pixels: a pixel or two, three for a bold one.
        const int after = box.right - 1 - inkRight;
        Check(after >= 0 && after <= 3,
              name + " ends where its text does (" + std::to_string(after) + " px after it)");
    }
}

// Each selector and button says how wide its text needs it to be; the form's are wide enough.
void ChildTexts(const TRunningForm& running) {
    for (const form::TControlEntry& entry : form::FormControls) {
        if (entry.Kind != form::ckRadioButton && entry.Kind != form::ckButton) {
            continue;
        }
        SIZE ideal{};
        Send(Control(running, entry.Name), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
        const std::string name(entry.Name);
        Check(ideal.cx > 0, name + " tells its ideal size");
        Check(ideal.cx <= entry.Rect.Width, name + " shows its whole text (needs " +
                                                std::to_string(ideal.cx) + " px of " +
                                                std::to_string(entry.Rect.Width) + ")");
    }
}

// Bold as the eye sees it: every stroke of the heading at least two pixels wide, where the
// regular face has many one pixel wide.
void HeadingBold(const TRunningForm& running, const TCapture& capture) {
    for (const form::TControlEntry& label : form::FormControls) {
        if (label.Kind != form::ckLabel || !label.Bold) {
            continue;
        }
        const std::string name(label.Name);
        const RECT box = Box(running, label);
        const uint32_t background = Background(label);
        int runs = 0;
        int thin = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            int run = 0;
            for (int x = box.left; x <= box.right; ++x) {
                if (x < box.right && capture.At(x, y) != background) {
                    ++run;
                    continue;
                }
                if (run > 0) {
                    ++runs;
                    thin += run == 1 ? 1 : 0;
                }
                run = 0;
            }
        }
        Check(runs > label.Rect.Width / 4, name + " shows its text");
        Equal(thin, 0, name + ": strokes one pixel wide");
    }
}

// One label a line, tab-separated: left, top, width, height of its box in the client area, the
// face it is painted in, bold (1) or not, its background as RRGGBB, its text in UTF-8.
bool WriteLabels(const TRunningForm& running, const std::string& path) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    TFormFonts fonts(USER_DEFAULT_SCREEN_DPI);
    HDC dc = GetDC(running.Handle());
    bool written = true;
    for (const form::TControlEntry& label : form::FormControls) {
        if (label.Kind != form::ckLabel) {
            continue;
        }
        const RECT box = Box(running, label);
        HGDIOBJ previous = SelectObject(dc, fonts.Font(label.PointSize, label.Bold));
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        SelectObject(dc, previous);
        written = written && std::fprintf(out, "%ld\t%ld\t%ld\t%ld\t%s\t%d\t%06x\t%s\n", box.left,
                                          box.top, box.right - box.left, box.bottom - box.top,
                                          Utf8(face).c_str(), label.Bold ? 1 : 0, Background(label),
                                          Text(running, label.Name).c_str()) > 0;
    }
    ReleaseDC(running.Handle(), dc);
    return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: face_test CAPTURE.bmp LABELS.txt\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        TRunningForm running;
        const TCapture capture = SettledCapture(running.Handle());
        Group("labels as drawn, clear of the other controls", [&] { Labels(running, capture); });
        Group("selectors' and buttons' texts whole", [&] { ChildTexts(running); });
        Group("the heading bold", [&] { HeadingBold(running, capture); });
        Group("the window's pixels written",
              [&] { Check(WriteBitmap(capture, argv[1]), std::string("writes ") + argv[1]); });
        Group("the labels written",
              [&] { Check(WriteLabels(running, argv[2]), std::string("writes ") + argv[2]); });
    }
    CoUninitialize();
    return checks::ExitCode();
}
