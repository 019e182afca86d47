// SPDX-License-Identifier: GPL-3.0-or-later
// The window on denser screens, reached two ways: started on a screen of that density (the
// prefix's LogPixels), or moved there (WM_DPICHANGED, which wine never sends by itself: it gives
// all its screens one density). Either way the window and its controls take the 96-dpi table's
// rectangles scaled, the fonts are asked for at their point sizes for that density, and the
// pictures are scaled by whole pixels where the factor is whole.
// Usage: density_test started DPI   (in a prefix whose screen has DPI dots per inch)
//        density_test moved         (in a 96-dpi prefix)
#include <windows.h>

#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/form_layout.h"
#include "form_lists.h"  // generated from the stored form
#include "win32/Unit1.h"
#include "win32/form_fonts.h"
#include "win32/pictures.h"
#include "win32/tests/checks.h"
#include "win32/tests/form_driver.h"
#include "win32/text.h"

using checks::Check;
using checks::Equal;
using checks::Group;

namespace {

constexpr UINT Densities[] = {BRIVOLT_DENSITIES};  // from the build, which runs one test each
constexpr int DesignedDpi = 96;

// Pixels at 96 dpi on a screen of `dpi`, rounded to the nearest (all table values are positive).
int AtDensity(int pixels, UINT dpi) {
    return (pixels * static_cast<int>(dpi) + DesignedDpi / 2) / DesignedDpi;
}

struct TDrawn {
    std::string Face;
    int CharacterHeight = 0;
};

TDrawn DrawnFont(HWND control, HFONT font) {
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return {Utf8(face), static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading)};
}

// Whole factors: each picture pixel is a factor × factor block. Other factors: every shown pixel
// is the colour of a picture pixel next to where it maps back to, so the picture is scaled by
// repeating pixels and never blended. Where the picture does not reach, the background.
bool ShowsScaledPicture(const TRunningForm& running, const form::TControlEntry& box,
                        const TPicture& picture, UINT dpi) {
    const RECT area = PaintedRect(running, box, dpi);
    const RECT client = {0, 0, area.right - area.left, area.bottom - area.top};
    const std::vector<uint32_t> shown = ShownPixels(running, box, dpi);
    const uint32_t background = AsPixel(GetSysColor(COLOR_MENU));
    const int width = std::min(picture.Width, box.Rect.Width);
    const int height = std::min(picture.Height, box.Rect.Height);
    const bool whole = dpi % DesignedDpi == 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            const uint32_t pixel = shown[static_cast<std::size_t>(y * client.right + x)];
            const int fromX = x * DesignedDpi / static_cast<int>(dpi);
            const int fromY = y * DesignedDpi / static_cast<int>(dpi);
            if (x >= AtDensity(width, dpi) || y >= AtDensity(height, dpi)) {
                if (pixel != background) {
                    return false;
                }
                continue;
            }
            bool found = false;
            const int reach = whole ? 0 : 1;
            for (int sy = std::max(0, fromY - reach); sy <= std::min(height - 1, fromY + reach);
                 ++sy) {
                for (int sx = std::max(0, fromX - reach); sx <= std::min(width - 1, fromX + reach);
                     ++sx) {
                    found = found || (picture.Pixel(sx, sy) & 0x00FFFFFFu) == pixel;
                }
            }
            if (!found) {
                return false;
            }
        }
    }
    return true;
}

// Started there, the window opens at the form's place and with its client size, scaled.
void CheckOpenedAt(const TRunningForm& running, UINT dpi) {
    const std::string at = " at " + std::to_string(dpi) + " dpi";
    RECT window{};
    GetWindowRect(running.Handle(), &window);
    RECT client{};
    GetClientRect(running.Handle(), &client);
    Equal(window.left, AtDensity(form::DesignedWindow.Left, dpi), "window left" + at);
    Equal(window.top, AtDensity(form::DesignedWindow.Top, dpi), "window top" + at);
    Equal(client.right, AtDensity(form::DesignedClientArea.Width, dpi), "client width" + at);
    Equal(client.bottom, AtDensity(form::DesignedClientArea.Height, dpi), "client height" + at);
}

// What stands in for the form's sizes on a denser screen: of the form face's strikes (13, 16
// and 20 pixels, whose character heights are 11, 13 and 16), and whole multiples of them, the
// one nearest the character height asked for, the smaller on a tie.
struct TStandIn {
    int Points;
    UINT Dpi;
    const char* Face;
    int CharacterHeight;
};
constexpr TStandIn StandIns[] = {
    {8, 96, "Brivolt Form 13", 11},   {12, 96, "Brivolt Form 20", 16},  // as drawn
    {8, 120, "Brivolt Form 16", 13},  {8, 144, "Brivolt Form 20", 16},
    {8, 192, "Brivolt Form 13", 22},   // 21 asked: the 13-pixel strike, each pixel 2 x 2
    {12, 120, "Brivolt Form 13", 22},  // 20 asked: 22 is nearer than 16
    {12, 144, "Brivolt Form 13", 22},  // 24 asked: 22 and 26 as near, the smaller
    {12, 192, "Brivolt Form 20", 32},
};

// The font asked for is the stand-in for its point size at the density; each size and weight
// drawn once: the face and the character height drawn are the ones asked for.
void CheckFontAt(const form::TControlEntry& entry, HWND control, HFONT font, UINT dpi,
                 std::set<std::pair<int, bool>>& fontsSeen) {
    const std::string at = " at " + std::to_string(dpi) + " dpi";
    const std::string name = std::string(entry.Name) + at;
    const int points = entry.PointSize != 0 ? entry.PointSize : form::FormPointSize;
    const auto* standIn = std::find_if(std::begin(StandIns), std::end(StandIns),
                                       [&](auto& s) { return s.Points == points && s.Dpi == dpi; });
    if (!Check(standIn != std::end(StandIns), name + ": a size of the table")) {
        return;
    }
    LOGFONTW asked{};
    GetObjectW(font, sizeof asked, &asked);
    Equal(Utf8(asked.lfFaceName), standIn->Face, name + " face");
    Equal(-asked.lfHeight, standIn->CharacterHeight, name + " character height asked");
    Equal(asked.lfWeight, entry.Bold ? FW_BOLD : FW_NORMAL, name + " weight");
    if (!fontsSeen.insert({points, entry.Bold}).second) {
        return;
    }
    const TDrawn drawn = DrawnFont(control, font);
    Equal(drawn.Face, standIn->Face, name + " face drawn");
    Equal(drawn.CharacterHeight, standIn->CharacterHeight, name + " character height drawn");
}

// The one body for every density and either way of reaching it.
void CheckControlsAt(const TRunningForm& running, UINT dpi) {
    const std::string at = " at " + std::to_string(dpi) + " dpi";
    std::set<std::pair<int, bool>> fontsSeen;
    TFormFonts labelFonts(dpi);
    for (const form::TControlEntry& entry : form::FormControls) {
        const std::string name = std::string(entry.Name) + at;
        if (entry.Kind == form::ckLine || entry.Decorative) {
            continue;  // painted by the window and found by nobody: their pixels are checked below
        }
        HWND control = Control(running, entry.Name);
        const RECT rect = ClientRect(running, entry.Name);  // a label where a screen reader is told
        Equal(rect.left, AtDensity(entry.Rect.Left, dpi), name + " left");
        Equal(rect.top, AtDensity(entry.Rect.Top, dpi), name + " top");
        Equal(rect.bottom - rect.top, AtDensity(entry.Rect.Height, dpi), name + " height");
        // A label is painted in the window's font for the density, which its cache holds.
        auto* font = control != nullptr ? reinterpret_cast<HFONT>(Send(control, WM_GETFONT, 0, 0))
                                        : labelFonts.Font(entry.PointSize, entry.Bold);
        if (entry.Kind == form::ckLabel) {
            Equal(rect.right - rect.left,
                  FormTextWidth(running, Utf16(Text(running, entry.Name)), font),
                  name + " width of its text");
        } else {
            Equal(rect.right - rect.left, AtDensity(entry.Rect.Width, dpi), name + " width");
        }
        if (entry.Kind == form::ckPicture) {
            continue;
        }
        CheckFontAt(entry, control != nullptr ? control : running.Handle(), font, dpi, fontsSeen);
    }

    const TPictures pictures = LoadPictures();
#define BRIVOLT_CHECK_PICTURE(control, number)                                     \
    Check(ShowsScaledPicture(running, form::FindControl(#control),                 \
                             pictures[static_cast<std::size_t>(number - 1)], dpi), \
          #control " scaled by whole pixels" + at);
    BRIVOLT_FORM_PICTURES(BRIVOLT_CHECK_PICTURE)
#undef BRIVOLT_CHECK_PICTURE
    for (const char* line : {"Shape1", "Shape2"}) {
        const form::TControlEntry& entry = form::FindControl(line);
        const std::vector<uint32_t> shown = ShownPixels(running, entry, dpi);
        Check(std::all_of(shown.begin(), shown.end(), [](uint32_t pixel) { return pixel == 0; }),
              std::string(line) + " is a black line of its scaled size" + at);
    }
}

void Started(UINT dpi) {
    if (!Equal(static_cast<long long>(GetDpiForSystem()), dpi, "the screen's density")) {
        return;  // the prefix did not take its LogPixels: nothing below would mean anything
    }
    TRunningForm running;
    Equal(static_cast<long long>(GetDpiForWindow(running.Handle())), dpi, "the window's density");
    CheckOpenedAt(running, dpi);
    CheckControlsAt(running, dpi);
}

// Moved across the densities and back, in one window: each move lays it out anew, with fonts
// made for the new density, in the frame the system suggests.
void Moved() {
    if (!Equal(static_cast<long long>(GetDpiForSystem()), DesignedDpi, "the screen's density")) {
        return;
    }
    TRunningForm running;
    std::vector<UINT> route(std::begin(Densities), std::end(Densities));
    route.push_back(DesignedDpi);
    for (const UINT dpi : route) {
        // A suggestion away from the designed place, so that taking it shows.
        const RECT suggested = {100, 50, 100 + AtDensity(700, dpi), 50 + AtDensity(560, dpi)};
        Send(running.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
             reinterpret_cast<LPARAM>(&suggested));
        RECT window{};
        GetWindowRect(running.Handle(), &window);
        const std::string at = " at " + std::to_string(dpi) + " dpi";
        Check(EqualRect(&window, &suggested) != FALSE, "the window takes the suggested frame" + at);
        CheckControlsAt(running, dpi);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view way = argc > 1 ? argv[1] : "";
    if (!(way == "moved" && argc == 2) && !(way == "started" && argc == 3)) {
        std::printf("usage: density_test started DPI | density_test moved\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (way == "moved") {
        Group("moved to 120, 144 and 192 dpi and back", Moved);
    } else {
        const UINT dpi = static_cast<UINT>(std::atoi(argv[2]));
        if (!Check(
                std::find(std::begin(Densities), std::end(Densities), dpi) != std::end(Densities),
                "a density of the table")) {
            return checks::ExitCode();
        }
        Group(("started at " + std::string(argv[2]) + " dpi").c_str(), [dpi] { Started(dpi); });
    }
    CoUninitialize();
    return checks::ExitCode();
}
