// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window by messages, as a tool from outside would: the window runs its own
// thread and event loop, and this thread types into its edits with WM_SETTEXT, clicks with
// BM_CLICK, presses keys by posting them, and reads the controls back with WM_GETTEXT.
#include <windows.h>

#include <gtest/gtest.h>
#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "form/about_text.h"
#include "form/control_roles.h"
#include "form/form_layout.h"
#include "form/spoken_text.h"
#include "form/tests/worked_examples.h"
#include "model/catalog.h"
#include "program_version.h"
#include "win32/Unit1.h"
#include "win32/form_fonts.h"
#include "win32/pictures.h"
#include "win32/resource_ids.h"
#include "win32/tests/checks.h"
#include "win32/tests/gtest_main.h"
#include "win32/tests/form_driver.h"
#include "win32/tests/wic_decoder.h"
#include "win32/text.h"

using checks::Check;
using checks::Equal;
using checks::Group;

namespace {

bool Checked(const TRunningForm& running, std::string_view name) {
    return Send(Control(running, name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

HWND Focus(const TRunningForm& running) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(running.ThreadId(), &info);
    return info.hwndFocus;
}

std::string NameOf(const TRunningForm& running, HWND control) {
    for (const form::TControlEntry& entry : form::FormControls) {
        if (Control(running, entry.Name) == control) {
            return std::string(entry.Name);
        }
    }
    return "(none)";
}

// A key press as the keyboard would deliver it, to the focused control; then waits, with a
// bound, until the focus is on `expectedFocus`. Keys that leave the focus where it is are
// followed by one that moves it, so that the window has taken them from its queue too.
bool Press(const TRunningForm& running, WPARAM key, std::string_view expectedFocus) {
    HWND target = Focus(running);
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    return WaitFor([&] { return NameOf(running, Focus(running)) == expectedFocus; }, 2000);
}

std::vector<std::string> Texts(const TRunningForm& running, const auto& names) {
    std::vector<std::string> texts;
    for (const auto name : names) {
        texts.push_back(Text(running, name));
    }
    return texts;
}

std::vector<std::string> ResultTexts(const TRunningForm& running) {
    std::vector<std::string> texts = Texts(running, form::TotalLabels);
    for (const auto& row : form::TimeLabels) {
        for (const std::string& text : Texts(running, row)) {
            texts.push_back(text);
        }
    }
    return texts;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : " ") + text;
    }
    return joined;
}

// Every pixel of the box: the picture's own where it reaches, unscaled from the top-left,
// the window's background elsewhere.
bool ShowsPicture(const TRunningForm& running, std::string_view name, const TPicture& picture) {
    const form::TControlEntry& entry = form::FindControl(name);
    const std::vector<uint32_t> shown = ShownPixels(running, entry);
    const uint32_t background = AsPixel(GetSysColor(COLOR_MENU));
    const int width = entry.Rect.Width;
    for (int y = 0; y < entry.Rect.Height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool covered = !picture.Empty() && x < picture.Width && y < picture.Height;
            const uint32_t expected = covered ? picture.Pixel(x, y) & 0x00FFFFFFu : background;
            if (shown[static_cast<std::size_t>(y * width + x)] != expected) {
                return false;
            }
        }
    }
    return true;
}

// How far from grey the drawn (not nearly white) pixels of a picture box are, on average.
long Colourfulness(const TRunningForm& running, std::string_view name) {
    const std::vector<uint32_t> shown = ShownPixels(running, form::FindControl(name));
    long total = 0;
    long pixels = 0;
    for (const uint32_t pixel : shown) {
        const int channels[] = {static_cast<int>(pixel >> 16) & 0xFF,
                                static_cast<int>(pixel >> 8) & 0xFF,
                                static_cast<int>(pixel) & 0xFF};
        const auto [low, high] = std::minmax({channels[0], channels[1], channels[2]});
        if ((low + high) / 2 < 230) {
            total += high - low;
            ++pixels;
        }
    }
    return pixels == 0 ? -1 : total / pixels;
}

SIZE IconSize(HICON icon, bool& hasMask) {
    ICONINFO info{};
    SIZE size{};
    hasMask = false;
    if (icon != nullptr && GetIconInfo(icon, &info)) {
        BITMAP bitmap{};
        GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        size = {bitmap.bmWidth, bitmap.bmHeight};
        hasMask = info.hbmMask != nullptr;
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    return size;
}

// The sizes of the images in an icon resource's directory, as the icon file holds them.
std::vector<SIZE> IconSizesStored(int resource) {
#pragma pack(push, 2)
    struct TEntry {
        BYTE Width, Height, Colours, Reserved;
        WORD Planes, BitCount;
        DWORD Bytes;
        WORD Id;
    };
    struct TDirectory {
        WORD Reserved, Type, Count;
    };
#pragma pack(pop)
    std::vector<SIZE> sizes;
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(resource), RT_GROUP_ICON);
    const auto* bytes =
        found ? static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found))) : nullptr;
    if (bytes == nullptr) {
        return sizes;
    }
    TDirectory directory{};
    std::memcpy(&directory, bytes, sizeof directory);
    for (WORD i = 0; i < directory.Count; ++i) {
        TEntry entry{};
        std::memcpy(&entry, bytes + sizeof directory + i * sizeof entry, sizeof entry);
        sizes.push_back(
            {entry.Width == 0 ? 256 : entry.Width, entry.Height == 0 ? 256 : entry.Height});
    }
    return sizes;
}

bool Contains(const std::vector<SIZE>& sizes, SIZE size) {
    return std::any_of(sizes.begin(), sizes.end(),
                       [size](SIZE s) { return s.cx == size.cx && s.cy == size.cy; });
}

void StartState() {
    TRunningForm running;
    for (const auto name : form::CountEdits) {
        Equal(Text(running, name), "0", std::string(name));
    }
    for (const auto name : form::LevelEdits) {
        Equal(Text(running, name), "1", std::string(name));
    }
    Equal(Joined(ResultTexts(running)), Joined(std::vector<std::string>(16, "0")), "results");
    Equal(Joined(Texts(running, form::PriceLabels)), "50 30 10 1", "price of a spearman");
    Check(Checked(running, "RB01"), "RB01 checked");
    Equal(NameOf(running, Focus(running)), "RB01", "focus");
    Equal(WindowText(running.Handle()), form::FormCaption, "caption");
    for (const form::TSelector& selector : form::Selectors) {
        const bool tabStop =
            (GetWindowLongPtrW(Control(running, selector.Name), GWL_STYLE) & WS_TABSTOP) != 0;
        Check(tabStop == (selector.Name == "RB01"), "only the checked selector is a tab stop");
    }
    RECT outer{};
    GetWindowRect(running.Handle(), &outer);
    RECT client{};
    GetClientRect(running.Handle(), &client);
    Equal(outer.left, form::DesignedWindow.Left, "window left");
    Equal(outer.top, form::DesignedWindow.Top, "window top");
    Equal(client.right, form::DesignedClientArea.Width, "client width");
    Equal(client.bottom, form::DesignedClientArea.Height, "client height");
    const LONG_PTR style = GetWindowLongPtrW(running.Handle(), GWL_STYLE);
    Check((style & WS_THICKFRAME) && (style & WS_SYSMENU) && (style & WS_MINIMIZEBOX) &&
              (style & WS_MAXIMIZEBOX),
          "sizeable, with system menu, minimise and maximise buttons");
}

// Each icon is one the file holds, at its own size: none is scaled from another.
void Icons() {
    TRunningForm running;
    bool hasMask = false;
    const SIZE small = IconSize(
        reinterpret_cast<HICON>(Send(running.Handle(), WM_GETICON, ICON_SMALL, 0)), hasMask);
    const std::vector<SIZE> windowIcons = IconSizesStored(IDI_WINDOW);
    Check(windowIcons.size() == 1 && Contains(windowIcons, small),
          "the caption icon is the window icon file's one image, at its size");
    Check(hasMask, "the caption icon has its mask");
    const SIZE big =
        IconSize(reinterpret_cast<HICON>(Send(running.Handle(), WM_GETICON, ICON_BIG, 0)), hasMask);
    Check(Contains(IconSizesStored(IDI_PROGRAM), big), "the program icon is one the file holds");
    Equal(big.cx, GetSystemMetrics(SM_CXICON), "the program icon is the system's icon size");
}

void CheckPainted(const TRunningForm& running, const form::TControlEntry& entry);

// Every edit, selector and button is a standard child window at its rectangle from the shared
// table. Labels, pictures and lines are painted by the window and are no windows; a screen
// reader finds the labels and named pictures through the window's accessible object.
void Layout() {
    TRunningForm running;
    for (const form::TControlEntry& entry : form::FormControls) {
        const std::string name(entry.Name);
        HWND control = Control(running, entry.Name);
        if (!IsChildWindow(entry)) {
            Check(control == nullptr, name + " is painted, not a window");
            CheckPainted(running, entry);
            continue;
        }
        if (!Check(control != nullptr, name + " exists")) {
            continue;
        }
        wchar_t className[32] = {};
        GetClassNameW(control, className, 32);
        const std::wstring expectedClass = entry.Kind == form::ckEdit ? L"Edit" : L"Button";
        Check(_wcsicmp(className, expectedClass.c_str()) == 0, name + " is a standard control");
        const RECT rect = ClientRect(running, control);
        Equal(rect.left, entry.Rect.Left, name + " left");
        Equal(rect.top, entry.Rect.Top, name + " top");
        Equal(rect.bottom - rect.top, entry.Rect.Height, name + " height");
        Equal(rect.right - rect.left, entry.Rect.Width, name + " width");
        Check(Described(running, entry.Name).IsWindow, name + " is its own accessible object");
    }
}

// A painted label as a screen reader finds it: static text named by what it shows, described as
// the table describes it, where the window paints it and as wide as its text in the form's
// font; a named picture as a graphic of its name. Decorative ones are not there at all.
void CheckPainted(const TRunningForm& running, const form::TControlEntry& entry) {
    const std::string name(entry.Name);
    const TDescribed described = Described(running, entry.Name);
    if (entry.Decorative) {
        Check(!described.Found, name + " is left out of what a screen reader finds");
        return;
    }
    Check(described.Found && !described.IsWindow, name + " is a simple element");
    const RECT& rect = described.Client;
    Equal(rect.left, entry.Rect.Left, name + " left");
    Equal(rect.top, entry.Rect.Top, name + " top");
    Equal(rect.bottom - rect.top, entry.Rect.Height, name + " height");
    Equal(described.Description, entry.AccessibleDescription, name + " description");
    if (entry.Kind == form::ckPicture) {
        Equal(described.Role, ROLE_SYSTEM_GRAPHIC, name + " is a graphic");
        Equal(described.Name, entry.AccessibleName, name + " named");
        Equal(rect.right - rect.left, entry.Rect.Width, name + " width");
        return;
    }
    Equal(described.Role, ROLE_SYSTEM_STATICTEXT, name + " is static text");
    // The prices are the first selector's from the start; every other label shows its own text.
    const bool price = std::find(form::PriceLabels.begin(), form::PriceLabels.end(), entry.Name) !=
                       form::PriceLabels.end();
    if (!price) {  // the prices' names are checked with the start state
        Equal(described.Name, entry.Text, name + " named by its text");
    }
    Check((described.State & STATE_SYSTEM_READONLY) != 0, name + " is read-only");
    TFormFonts fonts(USER_DEFAULT_SCREEN_DPI);
    HFONT font = fonts.Font(entry.PointSize, entry.Bold);
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    const int points = entry.PointSize != 0 ? entry.PointSize : form::FormPointSize;
    // The form's face, carried by the program: 8 points at 96 dpi is its 13-pixel strike, 12
    // points its 20-pixel one.
    Equal(Utf8(logFont.lfFaceName), points < 12 ? "Brivolt Form 13" : "Brivolt Form 20",
          name + " face");
    Equal(logFont.lfHeight, -MulDiv(points, 96, 72), name + " character height");
    Equal(logFont.lfWeight, entry.Bold ? FW_BOLD : FW_NORMAL, name + " weight");
    Equal(static_cast<int>(logFont.lfCharSet), RUSSIAN_CHARSET, name + " character set");
    const int width = FormTextWidth(running, Utf16(described.Name), font);
    Equal(rect.right - rect.left, width, name + " width of its text");
    // In the form's own font a label that shows its designed text is as wide as designed, so
    // the time captions end before the days column. (The bold title was drawn where the system
    // emboldened the regular face and counted a pixel of overhang; a face bold of itself has
    // none, and the title comes out a pixel narrower.)
    if (!entry.Bold && !price) {
        Equal(width, entry.Rect.Width, name + " as wide as designed");
    }
}

void WorkedExamples() {
    TRunningForm running;
    for (const form::examples::TWorkedExample& example : form::examples::WorkedExamples) {
        for (const auto name : form::CountEdits) {
            SetText(running, name, "0");
        }
        for (const auto name : form::LevelEdits) {
            SetText(running, name, "1");
        }
        for (const auto& [name, text] : form::examples::ArmyTexts(example.Army)) {
            SetText(running, name, text);
        }
        Click(running, "Button1");
        std::vector<std::string> expected(example.Totals.begin(), example.Totals.end());
        expected.insert(expected.end(), example.Times.begin(), example.Times.end());
        const std::string name(example.Name);
        Equal(Joined(ResultTexts(running)), Joined(expected), name);
        Equal(Text(running, "Kol11"), example.PaladinAfter, name + ": Kol11");
    }
}

// The cap rewrites the paladin count and no other edit; counts up to one stay as typed.
void PaladinRewrite() {
    TRunningForm running;
    const std::pair<const char*, const char*> odd[] = {
        {"Kol01", "  3"}, {"Kol05", "$10"}, {"Kol11", "5"}, {"Kaz", "020"}, {"Mas", "+1"}};
    for (const auto& [name, text] : odd) {
        SetText(running, name, text);
    }
    std::vector<std::string> expected = Texts(running, form::CountEdits);
    expected[10] = "1";
    Click(running, "Button1");
    Equal(Joined(Texts(running, form::CountEdits)), Joined(expected), "counts after the cap");
    Equal(Joined(Texts(running, form::LevelEdits)), "020 1 +1", "levels after the cap");
    Equal(Text(running, "Cost1"), "970", "3 spearmen, 16 scouts and one paladin");
    for (const char* text : {"1", "0", "-3", "abc", "2 "}) {
        SetText(running, "Kol11", text);
        Click(running, "Button1");
        Equal(Text(running, "Kol11"), text, "Kol11 stays as typed");
    }
}

// From the last selector back to the first, so a handler bound to a neighbour's kind, or two
// handlers swapped, show a wrong row; the army on display stays as it was.
void SelectorPrices() {
    TRunningForm running;
    SetText(running, "Kol01", "100");
    SetText(running, "Kol10", "100");
    Click(running, "Button1");
    const std::string army = Joined(Texts(running, form::CountEdits)) + " | " +
                             Joined(Texts(running, form::LevelEdits)) + " | " +
                             Joined(ResultTexts(running));
    const std::pair<const char*, const char*> prices[] = {
        {"RB12", "40000 50000 50000 100"},
        {"RB11", "20 20 40 10"},
        {"RB10", "320 400 100 8"},
        {"RB00", "300 200 200 5"},
        {"RB08", "200 150 600 6"},
        {"RB07", "250 100 150 5"},
        {"RB06", "125 100 250 4"},
        {"RB05", "50 50 20 2"},
        {"RB04", "100 30 60 1"},
        {"RB03", "60 30 40 1"},
        {"RB02", "30 30 70 1"},
        {"RB01", "50 30 10 1"},
    };
    for (const auto& [selector, price] : prices) {
        Click(running, selector);
        Check(Checked(running, selector), std::string(selector) + " checked");
        Equal(Joined(Texts(running, form::PriceLabels)), price, selector);
        for (const form::TSelector& other : form::Selectors) {
            const bool tabStop =
                (GetWindowLongPtrW(Control(running, other.Name), GWL_STYLE) & WS_TABSTOP) != 0;
            Check(tabStop == (other.Name == selector), "the tab stop moves with the check");
        }
    }
    const std::string after = Joined(Texts(running, form::CountEdits)) + " | " +
                              Joined(Texts(running, form::LevelEdits)) + " | " +
                              Joined(ResultTexts(running));
    Equal(after, army, "the army after the selectors");
    const auto priceWrites = [&] {
        const auto spoken = running.Spoken();
        return std::count_if(spoken.begin(), spoken.end(), [](const TSpoken& said) {
            return said.Kind == TSpoken::NameChange &&
                   said.ControlId == TForm1::AccessibleChildId("CostOne1");
        });
    };
    const auto writes = priceWrites();
    Click(running, "RB01");  // already checked: runs nothing
    Equal(priceWrites(), writes, "clicking the checked selector writes no price");
    Click(running, "RB02");
    Equal(priceWrites(), writes + 1, "clicking another one writes its price once");
}

void ResetAfterAFullArmy() {
    TRunningForm running;
    Click(running, "RB11");
    for (const auto name : form::CountEdits) {
        SetText(running, name, "7");
    }
    for (const auto name : form::LevelEdits) {
        SetText(running, name, "9");
    }
    Click(running, "Button1");
    Check(Joined(ResultTexts(running)) != Joined(std::vector<std::string>(16, "0")),
          "the full army's results are shown before the reset");
    Click(running, "Button2");
    Equal(Joined(Texts(running, form::CountEdits)), Joined(std::vector<std::string>(12, "0")),
          "counts");
    Equal(Joined(Texts(running, form::LevelEdits)), "1 1 1", "levels");
    Equal(Joined(ResultTexts(running)), Joined(std::vector<std::string>(16, "0")), "results");
    Check(Checked(running, "RB11"), "the paladin stays checked");
    Equal(Joined(Texts(running, form::PriceLabels)), "20 20 40 10", "the paladin's price stays");
    const RECT total = ClientRect(running, "Cost1");
    Check(total.right - total.left < 12, "a reset total shrinks back to its one digit");
}

HWND FindMessageBox(DWORD threadId) {
    HWND found = nullptr;
    WaitFor([&] {
        EnumThreadWindows(
            threadId,
            [](HWND window, LPARAM result) {
                wchar_t className[16] = {};
                GetClassNameW(window, className, 16);
                if (std::wstring_view(className) == L"#32770" && IsWindowVisible(window)) {
                    *reinterpret_cast<HWND*>(result) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found != nullptr;
    });
    return found;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

void AboutBox() {
    TRunningForm running;
    // The click waits in the box's own event loop, so it is posted.
    PostMessageW(Control(running, "Button3"), BM_CLICK, 0, 0);
    HWND box = FindMessageBox(running.ThreadId());
    if (!Check(box != nullptr, "a message box opens")) {
        return;
    }
    Equal(WindowText(box), "О программе:", "caption");
    Check(!IsWindowEnabled(running.Handle()), "the main window takes no input meanwhile");
    int buttons = 0;
    bool textFound = false;
    for (HWND child : Children(box)) {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (_wcsicmp(className, L"Button") == 0 && IsWindowVisible(child)) {
            ++buttons;
            Equal(GetDlgCtrlID(child), IDOK, "the one button is OK");
        }
        if (_wcsicmp(className, L"Static") == 0) {
            Check(Send(child, STM_GETICON, 0, 0) == 0, "no icon");
            if (!WindowText(child).empty()) {
                textFound = true;
                Equal(WindowText(child), AboutText(), "the about text");
            }
        }
    }
    Equal(buttons, 1, "buttons in the box");
    Check(textFound, "the box shows a text");
    std::size_t lineBreaks = 0;
    for (std::size_t at = AboutText().find("\r\n"); at != std::string::npos;
         at = AboutText().find("\r\n", at + 2)) {
        ++lineBreaks;
    }
    Equal(static_cast<long long>(lineBreaks), 7, "seven lines, each ending in CR LF");
    Check(AboutText().ends_with("\r\n"), "the last line too");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Check(WaitFor([box] { return !IsWindow(box); }), "OK closes the box");
    Check(IsWindowEnabled(running.Handle()), "the main window takes input again");
    Equal(Joined(ResultTexts(running)), Joined(std::vector<std::string>(16, "0")),
          "nothing in the window changed");
}

// Each box shows the picture of its own file, as a second decoder reads the file. The second
// column numbers its first two pictures the other way round: the grey horse (Image6) stands
// beside the scouts in the top row, the brown one (Image5) below it.
void Pictures(const std::wstring& folder) {
    TRunningForm running;
#define BRIVOLT_CHECK_PICTURE(control, number)                \
    {                                                         \
        const TPicture file = PictureFile(folder, number);    \
        Check(!file.Empty(), #control "'s file decodes");     \
        Check(ShowsPicture(running, #control, file), #control \
              " shows its own file, "                         \
              "unscaled from the top-left of its box");       \
    }
    BRIVOLT_FORM_PICTURES(BRIVOLT_CHECK_PICTURE)
#undef BRIVOLT_CHECK_PICTURE
    Equal(form::FindControl("Image6").Rect.Top, 48, "Image6 in the top row");
    Equal(form::FindControl("Image5").Rect.Top, 80, "Image5 in the second row");
    const long grey = Colourfulness(running, "Image6");
    const long brown = Colourfulness(running, "Image5");
    Check(grey >= 0 && grey < 25, "the top row's horse is grey: " + std::to_string(grey));
    Check(brown > 50, "the second row's horse is brown: " + std::to_string(brown));
}

// A stored bitmap that is not whole gives no picture, and the window shows an empty box for
// it rather than part of it; the other boxes and the window work on.
void PictureNotWhole() {
    const std::span<const std::byte> stored = StoredPicture("Image13");
    Check(!PictureFromBitmap(stored).Empty(), "the stored wood picture is whole");
    const struct {
        const char* what;
        std::size_t keep;
        std::size_t at;  // a byte to spoil, or 0
        std::byte value;
    } spoiled[] = {
        {"no bytes", 0, 0, {}},
        {"only part of the header", 20, 0, {}},
        {"the header without pixels", sizeof(BITMAPINFOHEADER), 0, {}},
        {"all but the last pixel", stored.size() - 4, 0, {}},
        {"24 bits a pixel", stored.size(), 14, std::byte{24}},
        {"compressed", stored.size(), 16, std::byte{1}},
    };
    for (const auto& [what, keep, at, value] : spoiled) {
        std::vector<std::byte> bytes(stored.begin(), stored.begin() + static_cast<long>(keep));
        if (at != 0) {
            bytes[at] = value;
        }
        Check(PictureFromBitmap(bytes).Empty(),
              std::string("a bitmap of ") + what + " is no picture");
    }
    TPictures pictures = LoadPictures();
    pictures[12] = PictureFromBitmap(stored.first(stored.size() - 4));
    TRunningForm running(pictures);
    Check(ShowsPicture(running, "Image13", TPicture{}), "Image13's box is empty");
    Check(ShowsPicture(running, "Image14", pictures[13]), "Image14 still shows");
    Equal(Joined(Texts(running, form::PriceLabels)), "50 30 10 1", "the window works");
}

// The dialog manager's keyboard handling: Tab through the designed order, the arrow keys
// move the check, Enter presses a focused push button and does nothing elsewhere.
void Keyboard() {
    TRunningForm running;
    SetForegroundWindow(running.Handle());
    const std::vector<std::string> expected = {"Button1", "Kol01", "Kol02",   "Kol03",   "Kol04",
                                               "Kol05",   "Kol06", "Kol07",   "Kol08",   "Kol09",
                                               "Kol10",   "Kol11", "Kol12",   "Button2", "Kaz",
                                               "Kon",     "Mas",   "Button3", "RB01"};
    std::vector<std::string> seen;
    SetText(running, "Kol01", "123");
    bool selected = false;
    for (const std::string& next : expected) {
        Press(running, VK_TAB, next);
        seen.push_back(NameOf(running, Focus(running)));
        if (seen.back() == "Kol01") {
            DWORD start = 0;
            DWORD end = 0;
            Send(Control(running, "Kol01"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
            selected = start == 0 && end == 3;
        }
    }
    Equal(Joined(seen), Joined(expected), "tab order");
    Check(selected, "entering an edit by Tab selects its text");
    Check(Press(running, VK_DOWN, "RB02"), "the down arrow moves the focus to the next selector");
    Check(Checked(running, "RB02"), "and checks it");
    Equal(Joined(Texts(running, form::PriceLabels)), "30 30 70 1", "showing its price");
    Check(Press(running, VK_TAB, "Button1"), "Tab leaves the group");
    Check(Press(running, VK_TAB, "Kol01"), "Tab after the button");
    Press(running, VK_RETURN, "Kol01");
    Check(Press(running, VK_TAB, "Kol02"), "Tab after the edit");
    Equal(Text(running, "Cost1"), "0", "Enter in an edit runs nothing");
    Equal(Text(running, "Kol01"), "123", "and leaves the text alone");
    // Enter on the focused "Посчитать" presses it, as Space does: 123 spearmen at 50 wood.
    Send(running.Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(running, "Button1")),
         TRUE);
    Press(running, VK_RETURN, "Button1");
    Check(WaitFor([&] { return Text(running, "Cost1") == "6150"; }, 2000),
          "Enter on the focused button presses it");
}

void ClosingEndsTheLoopWithZero() {
    TRunningForm running;
    HWND form = running.Handle();
    PostMessageW(form, WM_CLOSE, 0, 0);
    Check(WaitFor([form] { return !IsWindow(form); }), "WM_CLOSE destroys the window");
    const std::optional<int> exitCode = running.WaitForExit(AnswerMilliseconds);
    Check(exitCode.has_value(), "the event loop ends");
    Equal(exitCode.value_or(-1), 0, "the event loop's exit code");
}

// A label's text in the system's text colour, on the window's colour or, filled, on the button
// face: a high-contrast theme reaches every label, the filled heading too.
void LabelColours() {
    const int element = COLOR_WINDOWTEXT;
    const COLORREF original = GetSysColor(element);
    const COLORREF themed = RGB(0, 0, 160);
    SetSysColors(1, &element, &themed);
    {
        TRunningForm running;
        for (const char* name : {"Label2", "Label14", "Label1"}) {
            const form::TControlEntry& entry = form::FindControl(name);
            const uint32_t background =
                AsPixel(GetSysColor(entry.Filled ? COLOR_BTNFACE : COLOR_MENU));
            long text = 0;
            long other = 0;
            for (const uint32_t pixel :
                 PrintedPixels(running.Handle(), ClientRect(running, entry.Name))) {
                text += pixel == AsPixel(themed) ? 1 : 0;
                other += pixel != AsPixel(themed) && pixel != background ? 1 : 0;
            }
            Check(text > 20, std::string(name) + " draws its text in the system's text colour");
            Equal(other, 0, std::string(name) + ": pixels neither text nor background");
        }
    }
    SetSysColors(1, &element, &original);
}

// Each bar spans its own direction's extent of the controls, a page the client area.
void CheckScrollRanges(const TRunningForm& running) {
    const form::TRect extent = form::ControlsExtent();
    RECT client{};
    GetClientRect(running.Handle(), &client);
    const struct {
        int bar;
        int size;
        LONG page;
        const char* name;
    } bars[] = {{SB_HORZ, extent.Width, client.right, "horizontal"},
                {SB_VERT, extent.Height, client.bottom, "vertical"}};
    for (const auto& [bar, size, page, name] : bars) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(running.Handle(), bar, &info);
        Equal(info.nMax - info.nMin + 1, size, std::string(name) + " range: the controls' extent");
        Equal(static_cast<long long>(info.nPage), page,
              std::string(name) + " page: the client area");
    }
}

// A window smaller than its controls scrolls, the mouse wheel down (Shift: sideways), and the
// controls move with the bars.
void Scrolling() {
    TRunningForm running;
    SetWindowPos(running.Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    CheckScrollRanges(running);
    const RECT before = ClientRect(running, Control(running, "Kol01"));
    const auto kol01 = [&] { return ClientRect(running, Control(running, "Kol01")); };
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int step = static_cast<int>(lines) * 8;
    const POINT centre = {150, 100};
    PostMessageW(running.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                 MAKELPARAM(centre.x, centre.y));
    Check(WaitFor([&] { return kol01().top == before.top - step; }),
          "a notch towards the user moves the controls up by the system's lines");
    Equal(GetScrollPos(running.Handle(), SB_VERT), step, "and the vertical bar with them");
    PostMessageW(running.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA),
                 MAKELPARAM(centre.x, centre.y));
    Check(WaitFor([&] { return kol01().left == before.left - step; }),
          "with Shift it moves them left");
    Equal(GetScrollPos(running.Handle(), SB_HORZ), step, "and the horizontal bar with them");
    PostMessageW(running.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 10 * WHEEL_DELTA),
                 MAKELPARAM(centre.x, centre.y));
    Check(WaitFor([&] { return kol01().top == before.top; }),
          "away from the user it scrolls back up, no further than the top");
    Equal(GetScrollPos(running.Handle(), SB_VERT), 0, "the vertical bar at the top");
    Check(ShowsPicture(running, "Image1", LoadPictures()[0]) == false,
          "a scrolled-away picture is not painted at its unscrolled place");
}

std::vector<TSpoken> SpokenOf(const TRunningForm& running, TSpoken::TKind kind,
                              std::string_view control) {
    std::vector<TSpoken> found;
    for (const TSpoken& spoken : running.Spoken()) {
        if (spoken.Kind == kind && spoken.ControlId == TForm1::ControlId(control)) {
            found.push_back(spoken);
        }
    }
    return found;
}

// What the screen reader is told: each selector's price as its description, the table's names,
// and after "Посчитать" and "Сброс" the result and «Сброшено», from the button pressed.
void ScreenReader() {
    TRunningForm running;
    // Row by row from the top, each row from the left, so reading on goes as the eye does.
    std::vector<std::pair<long, RECT>> found;
    for (const form::TControlEntry& entry : form::FormControls) {
        if (!entry.Decorative) {
            found.emplace_back(TForm1::AccessibleChildId(entry.Name),
                               ClientRect(running, entry.Name));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < found.size(); ++i) {
        Equal(found[i].first, static_cast<long>(i + 1), "one child for each control, in turn");
        const RECT& rect = found[i].second;
        const RECT& previous = found[i == 0 ? 0 : i - 1].second;
        Check(i == 0 || rect.top > previous.top ||
                  (rect.top == previous.top && rect.left > previous.left),
              "children in reading order");
    }
    // Under the pointer: a label, a named picture, a child window; between them the client area.
    const auto centre = [&](std::string_view name) {
        const RECT rect = ClientRect(running, name);
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    };
    Equal(HitTest(running, centre("Label2")), TForm1::AccessibleChildId("Label2"), "the heading");
    Equal(HitTest(running, centre("Image13")), TForm1::AccessibleChildId("Image13"), "Дерево");
    Equal(HitTest(running, centre("Kol01")), static_cast<long>(HitChildWindow), "an edit");
    Equal(HitTest(running, {2, 2}), static_cast<long>(CHILDID_SELF), "the window's background");
    Check(WaitFor([&] { return !SpokenOf(running, TSpoken::Description, "RB12").empty(); }),
          "the controls are described once the window is shown");
    Equal(SpokenOf(running, TSpoken::Description, "RB01").back().Text,
          "дерево 50, глина 30, железо 10, население 1", "the spearmen's price");
    for (const form::TSelector& selector : form::Selectors) {
        const std::vector<TSpoken> said = SpokenOf(running, TSpoken::Description, selector.Name);
        Check(
            !said.empty() && said.back().Text == form::PriceWords(army::UnitCatalog[selector.Kind]),
            std::string(selector.Name) + " is described by its unit's price");
    }
    for (const form::TControlEntry& entry : form::FormControls) {
        if (entry.AccessibleName.empty() || !IsChildWindow(entry)) {
            continue;  // a painted one's name is checked with the layout
        }
        const std::vector<TSpoken> said = SpokenOf(running, TSpoken::Name, entry.Name);
        Check(said.size() == 1 && said[0].Text == entry.AccessibleName,
              std::string(entry.Name) + " is named as the form names it");
    }
    for (const auto& [name, text] :
         form::examples::ArmyTexts(form::examples::WorkedExamples[1].Army)) {
        SetText(running, name, text);
    }
    const std::size_t beforeCalculation = running.Spoken().size();
    Click(running, "Button1");
    const std::vector<TSpoken> spokenNow = running.Spoken();
    const std::vector<TSpoken> afterCalculation(
        spokenNow.begin() + static_cast<std::ptrdiff_t>(beforeCalculation), spokenNow.end());
    for (const auto name : form::TotalLabels) {
        Check(std::any_of(afterCalculation.begin(), afterCalculation.end(),
                          [&](const TSpoken& said) {
                              return said.Kind == TSpoken::NameChange &&
                                     said.ControlId == TForm1::AccessibleChildId(name);
                          }),
              std::string(name) + ": its new figure is announced as a changed name");
    }
    const std::vector<TSpoken> result = SpokenOf(running, TSpoken::Notification, "Button1");
    Check(result.size() == 1, "one notification for the calculation");
    Equal(result.empty() ? "" : result[0].Text,
          "Дерево 41505, глина 51140, железо 51540, население 144; пехота 0 д 0 ч 29 м 32 с; "
          "кавалерия 0 д 0 ч 47 м 30 с; осадные орудия 0 д 1 ч 3 м 19 с",
          "the result said");
    Click(running, "Button2");
    const std::vector<TSpoken> reset = SpokenOf(running, TSpoken::Notification, "Button2");
    Check(reset.size() == 1, "one notification for the reset");
    Equal(reset.empty() ? "" : reset[0].Text, form::ResetWords, "the reset said");
    const auto notifications = [&] {
        const std::vector<TSpoken> spoken = running.Spoken();
        return std::count_if(spoken.begin(), spoken.end(), [](const TSpoken& said) {
            return said.Kind == TSpoken::Notification;
        });
    };
    const auto before = notifications();
    Click(running, "RB05");
    Equal(notifications(), before, "a selector speaks through its description, not a notification");
}

}  // namespace

// Each group of checks is a test of its own, run alone by its ctest entry.
#define BRIVOLT_WINDOW_TEST(name, body) \
    TEST(Window, name) { EXPECT_TRUE(checks::Passes(body)); }
BRIVOLT_WINDOW_TEST(StartState, StartState)
BRIVOLT_WINDOW_TEST(Icons, Icons)
BRIVOLT_WINDOW_TEST(Layout, Layout)
BRIVOLT_WINDOW_TEST(WorkedExamples, WorkedExamples)
BRIVOLT_WINDOW_TEST(PaladinRewrite, PaladinRewrite)
BRIVOLT_WINDOW_TEST(SelectorPrices, SelectorPrices)
BRIVOLT_WINDOW_TEST(ResetAfterAFullArmy, ResetAfterAFullArmy)
BRIVOLT_WINDOW_TEST(AboutBox, AboutBox)
BRIVOLT_WINDOW_TEST(Pictures, [] { Pictures(PictureFolder()); })
BRIVOLT_WINDOW_TEST(PictureNotWhole, PictureNotWhole)
BRIVOLT_WINDOW_TEST(Keyboard, Keyboard)
BRIVOLT_WINDOW_TEST(LabelColours, LabelColours)
BRIVOLT_WINDOW_TEST(Scrolling, Scrolling)
BRIVOLT_WINDOW_TEST(ScreenReader, ScreenReader)
BRIVOLT_WINDOW_TEST(Closing, ClosingEndsTheLoopWithZero)
#undef BRIVOLT_WINDOW_TEST
