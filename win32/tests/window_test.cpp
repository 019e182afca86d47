// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window by messages, as a tool from outside would: the window runs its own
// thread and event loop, and this thread types into its edits with WM_SETTEXT, clicks with
// BM_CLICK, presses keys by posting them, and reads the controls back with WM_GETTEXT.
#include <windows.h>

#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "form/about_text.h"
#include "form/control_roles.h"
#include "form/form_layout.h"
#include "program_version.h"
#include "win32/Unit1.h"
#include "win32/pictures.h"
#include "win32/tests/checks.h"
#include "win32/tests/form_driver.h"
#include "win32/text.h"

using checks::Check;
using checks::Equal;
using checks::Group;

namespace {

bool Checked(const TRunningForm& running, std::string_view name) {
    return SendMessageW(Control(running, name), BM_GETCHECK, 0, 0) == BST_CHECKED;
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

// A key press as the keyboard would deliver it, then time for the window's thread to take it
// from its queue.
void Press(const TRunningForm& running, WPARAM key) {
    HWND target = Focus(running);
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    for (int i = 0; i < 3; ++i) {
        Sleep(30);
        SendMessageW(running.Handle(), WM_NULL, 0, 0);
    }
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
bool ShowsPicture(HWND box, const TPicture& picture) {
    const std::vector<uint32_t> shown = BoxPixels(box, 17, 17);
    const uint32_t background = AsPixel(GetSysColor(COLOR_MENU));
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 17; ++x) {
            const bool covered = !picture.Empty() && x < picture.Width && y < picture.Height;
            const uint32_t expected = covered ? picture.Pixel(x, y) & 0x00FFFFFFu : background;
            if (shown[static_cast<std::size_t>(y * 17 + x)] != expected) {
                return false;
            }
        }
    }
    return true;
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

void StartState() {
    TRunningForm running;
    for (const auto& [names, text] :
         {std::pair{std::vector<form::TName>(form::CountEdits.begin(), form::CountEdits.end()),
                    "0"},
          std::pair{std::vector<form::TName>(form::LevelEdits.begin(), form::LevelEdits.end()),
                    "1"}}) {
        for (const auto name : names) {
            Equal(Text(running, name), text, std::string(name));
        }
    }
    Equal(Joined(ResultTexts(running)), Joined(std::vector<std::string>(16, "0")), "results");
    Equal(Joined(Texts(running, form::PriceLabels)), "50 30 10 1", "price of a spearman");
    Check(Checked(running, "RB01"), "RB01 checked");
    Equal(NameOf(running, Focus(running)), "RB01", "focus");
    Equal(WindowText(running.Handle()), "Brivolt 1.01", "caption");
    for (const form::TSelector& selector : form::Selectors) {
        const bool tabStop =
            (GetWindowLongPtrW(Control(running, selector.Name), GWL_STYLE) & WS_TABSTOP) != 0;
        Check(tabStop == (selector.Name == "RB01"), "only the checked selector is a tab stop");
    }
    RECT outer{};
    GetWindowRect(running.Handle(), &outer);
    Equal(outer.left, 214, "window left");
    Equal(outer.top, 165, "window top");
    Equal(outer.right - outer.left, 664, "outer width");
    Equal(outer.bottom - outer.top, 536, "outer height");
    bool hasMask = false;
    const SIZE small =
        IconSize(reinterpret_cast<HICON>(SendMessageW(running.Handle(), WM_GETICON, ICON_SMALL, 0)),
                 hasMask);
    Equal(small.cx, 18, "caption icon width");
    Equal(small.cy, 16, "caption icon height");
    Check(hasMask, "the caption icon has its mask");
    const SIZE big = IconSize(
        reinterpret_cast<HICON>(SendMessageW(running.Handle(), WM_GETICON, ICON_BIG, 0)), hasMask);
    Equal(big.cx, GetSystemMetrics(SM_CXICON), "program icon width");
    const LONG_PTR style = GetWindowLongPtrW(running.Handle(), GWL_STYLE);
    Check((style & WS_THICKFRAME) && (style & WS_SYSMENU) && (style & WS_MINIMIZEBOX) &&
              (style & WS_MAXIMIZEBOX),
          "sizeable, with system menu, minimise and maximise buttons");
}

// Every control is a standard child window at its rectangle from the shared table, in the
// form's font; labels take the width of their text.
void Layout() {
    TRunningForm running;
    for (const form::TControlEntry& entry : form::FormControls) {
        const std::string name(entry.Name);
        HWND control = Control(running, entry.Name);
        if (!Check(control != nullptr, name + " exists")) {
            continue;
        }
        wchar_t className[32] = {};
        GetClassNameW(control, className, 32);
        const std::wstring expectedClass =
            entry.Kind == form::ckEdit                                          ? L"Edit"
            : entry.Kind == form::ckRadioButton || entry.Kind == form::ckButton ? L"Button"
                                                                                : L"Static";
        Check(_wcsicmp(className, expectedClass.c_str()) == 0, name + " is a standard control");
        const RECT rect = ClientRect(running, control);
        Equal(rect.left, entry.Rect.Left, name + " left");
        Equal(rect.top, entry.Rect.Top, name + " top");
        Equal(rect.bottom - rect.top, entry.Rect.Height, name + " height");
        if (entry.Kind != form::ckLabel) {
            Equal(rect.right - rect.left, entry.Rect.Width, name + " width");
            continue;
        }
        auto* font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        LOGFONTW logFont{};
        GetObjectW(font, sizeof logFont, &logFont);
        Equal(Utf8(logFont.lfFaceName), "MS Sans Serif", name + " face");
        Equal(logFont.lfHeight, entry.PointSize == 12 ? -16 : -11, name + " character height");
        Equal(logFont.lfWeight, entry.Bold ? FW_BOLD : FW_NORMAL, name + " weight");
        Equal(static_cast<int>(logFont.lfCharSet), RUSSIAN_CHARSET, name + " character set");
        HDC dc = GetDC(control);
        HGDIOBJ previous = SelectObject(dc, font);
        const std::wstring text = Utf16(Text(running, entry.Name));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, previous);
        ReleaseDC(control, dc);
        Equal(rect.right - rect.left, size.cx, name + " width of its text");
        // In the form's own font a label that shows its designed text is as wide as designed,
        // so the time captions end before the days column. (Wine has no bold MS Sans Serif: it
        // emboldens the regular face, and its bold title comes out a pixel narrower.)
        if (!entry.Bold && WindowText(control) == entry.Text) {
            Equal(size.cx, entry.Rect.Width, name + " as wide as designed");
        }
    }
}

struct TExample {
    const char* name;
    std::vector<std::pair<const char*, const char*>> inputs;  // the others keep "0" and "1"
    const char* results;  // totals, then days, hours, minutes, seconds per building
    const char* paladinAfter;
};

const TExample Examples[] = {
    {"nothing", {}, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "0"},
    {"one of each",
     {{"Kol01", "1"},
      {"Kol02", "1"},
      {"Kol03", "1"},
      {"Kol04", "1"},
      {"Kol05", "1"},
      {"Kol06", "1"},
      {"Kol07", "1"},
      {"Kol08", "1"},
      {"Kol09", "1"},
      {"Kol10", "1"},
      {"Kol11", "1"},
      {"Kol12", "1"}},
     "41505 51140 51540 144 0 0 29 32 0 0 47 30 0 1 3 19",
     "1"},
    {"negative half second",
     {{"Kol01", "-2"}, {"Kaz", "5"}},
     "-100 -60 -20 -2 0 0 -8 -6 0 0 0 0 0 0 0 0",
     "0"},
    {"just below a half",
     {{"Kol02", "1"}, {"Kol04", "7"}, {"Kaz", "5"}},
     "730 240 490 8 0 0 59 13 0 0 0 0 0 0 0 0",
     "0"},
    {"invalid texts",
     {{"Kol01", "12a"},
      {"Kol02", "1.5"},
      {"Kol03", "1,5"},
      {"Kaz", "abc"},
      {"Kon", ""},
      {"Mas", "x"}},
     "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
     "0"},
    {"leading spaces", {{"Kol01", "  3"}}, "150 90 30 3 0 0 15 19 0 0 0 0 0 0 0 0", "0"},
    {"hexadecimal",
     {{"Kol05", "0x10"}, {"Kol06", "x10"}, {"Kol12", "-$1"}},
     "-37200 -47600 -45680 -4 0 0 0 0 0 3 47 56 0 0 0 0",
     "0"},
    {"paladin capped",
     {{"Kol11", " 7"}, {"Kol12", "1"}},
     "40020 50020 50040 110 0 0 0 0 0 0 0 0 0 0 0 0",
     "1"},
    {"negative rams",
     {{"Kol09", "-100"}},
     "-30000 -20000 -20000 -500 0 0 0 0 0 0 0 0 -1 -18 -12 -23",
     "0"},
    {"a large army",
     {{"Kol01", "500"},
      {"Kol02", "300"},
      {"Kol03", "1000"},
      {"Kol04", "200"},
      {"Kol05", "50"},
      {"Kol06", "800"},
      {"Kol07", "100"},
      {"Kol08", "150"},
      {"Kol09", "100"},
      {"Kol10", "50"},
      {"Kol11", "1"},
      {"Kol12", "2"},
      {"Kaz", "20"},
      {"Kon", "15"},
      {"Mas", "10"}},
     "397520 315020 509040 7810 3 4 46 44 3 17 46 9 1 19 23 1",
     "1"},
    {"a total past 2^31",
     {{"Kol12", "50000"}},
     "2000000000 2500000000 2500000000 5000000 0 0 0 0 0 0 0 0 0 0 0 0",
     "0"},
};

void WorkedExamples() {
    TRunningForm running;
    for (const TExample& example : Examples) {
        for (const auto name : form::CountEdits) {
            SetText(running, name, "0");
        }
        for (const auto name : form::LevelEdits) {
            SetText(running, name, "1");
        }
        for (const auto& [name, text] : example.inputs) {
            SetText(running, name, text);
        }
        Click(running, "Button1");
        Equal(Joined(ResultTexts(running)), example.results, example.name);
        Equal(Text(running, "Kol11"), example.paladinAfter, std::string(example.name) + ": Kol11");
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
    SetText(running, "CostOne1", "marker");
    Click(running, "RB01");  // already checked: runs nothing
    Equal(Text(running, "CostOne1"), "marker", "clicking the checked selector");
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
    for (const auto name : form::TotalLabels) {
        SetText(running, name, "x");
    }
    for (const auto& row : form::TimeLabels) {
        for (const auto name : row) {
            SetText(running, name, "x");
        }
    }
    Click(running, "Button2");
    Equal(Joined(Texts(running, form::CountEdits)), Joined(std::vector<std::string>(12, "0")),
          "counts");
    Equal(Joined(Texts(running, form::LevelEdits)), "1 1 1", "levels");
    Equal(Joined(ResultTexts(running)), Joined(std::vector<std::string>(16, "0")), "results");
    Check(Checked(running, "RB11"), "the paladin stays checked");
    Equal(Joined(Texts(running, form::PriceLabels)), "20 20 40 10", "the paladin's price stays");
    const RECT total = ClientRect(running, Control(running, "Cost1"));
    Check(total.right - total.left < 12, "a reset total shrinks back to its one digit");
}

HWND FindMessageBox(DWORD threadId) {
    for (int i = 0; i < 500; ++i) {
        HWND found = nullptr;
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
        if (found != nullptr) {
            return found;
        }
        Sleep(20);
    }
    return nullptr;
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
            Check(SendMessageW(child, STM_GETICON, 0, 0) == 0, "no icon");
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
    for (int i = 0; i < 500 && IsWindow(box); ++i) {
        Sleep(10);
    }
    Check(!IsWindow(box), "OK closes the box");
    Check(IsWindowEnabled(running.Handle()), "the main window takes input again");
    Equal(Joined(ResultTexts(running)), Joined(std::vector<std::string>(16, "0")),
          "nothing in the window changed");
}

void Pictures() {
    TRunningForm running;
    const TPictures pictures = DecodePictures();
    for (int i = 0; i < PictureCount; ++i) {
        const std::string name = "Image" + std::to_string(i + 1);
        const TPicture& picture = pictures[static_cast<std::size_t>(i)];
        Check(!picture.Empty(), name + " decodes");
        Equal(picture.Width, i < 16 ? 18 : 16, name + " width");
        Check(ShowsPicture(Control(running, name), picture),
              name + " shown unscaled from the top-left of its box");
    }
}

void DamagedPicture() {
    Check(DecodePicture(TRunningForm::DamagedJpeg(12)).Empty(),
          "a damaged file decodes to nothing");
    Check(DecodePicture({}).Empty(), "no data decodes to nothing");
    TRunningForm running(true);
    const TPictures pictures = DecodePictures();
    Check(ShowsPicture(Control(running, "Image13"), TPicture{}), "Image13's box is empty");
    Check(ShowsPicture(Control(running, "Image14"), pictures[13]), "Image14 still shows");
    Equal(Joined(Texts(running, form::PriceLabels)), "50 30 10 1", "the window works");
}

// The dialog manager's keyboard handling: Tab through the designed order, the arrow keys
// move the check, Enter does nothing.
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
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Press(running, VK_TAB);
        seen.push_back(NameOf(running, Focus(running)));
        if (seen.back() == "Kol01") {
            DWORD start = 0;
            DWORD end = 0;
            SendMessageW(Control(running, "Kol01"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                         reinterpret_cast<LPARAM>(&end));
            selected = start == 0 && end == 3;
        }
    }
    Equal(Joined(seen), Joined(expected), "tab order");
    Check(selected, "entering an edit by Tab selects its text");
    Press(running, VK_DOWN);
    Check(Checked(running, "RB02"), "the down arrow checks the next selector");
    Equal(NameOf(running, Focus(running)), "RB02", "and moves the focus to it");
    Equal(Joined(Texts(running, form::PriceLabels)), "30 30 70 1", "showing its price");
    Press(running, VK_TAB);
    Equal(NameOf(running, Focus(running)), "Button1", "Tab leaves the group");
    Press(running, VK_RETURN);  // on "Посчитать"
    Equal(Text(running, "Cost1"), "0", "Enter on a button runs nothing");
    Press(running, VK_TAB);
    Equal(NameOf(running, Focus(running)), "Kol01", "Tab after the button");
    Press(running, VK_RETURN);
    Equal(Text(running, "Cost1"), "0", "Enter in an edit runs nothing");
    Equal(Text(running, "Kol01"), "123", "and leaves the text alone");
}

void ClosingEndsTheLoopWithZero() {
    int exitCode = -1;
    {
        TRunningForm running;
        HWND form = running.Handle();
        PostMessageW(form, WM_CLOSE, 0, 0);
        for (int i = 0; i < 500 && IsWindow(form); ++i) {
            Sleep(10);
        }
        Check(!IsWindow(form), "WM_CLOSE destroys the window");
        Sleep(100);
        exitCode = running.ExitCode();
    }
    Equal(exitCode, 0, "the event loop's exit code");
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Group("start state", StartState);
    Group("layout from the shared table", Layout);
    Group("worked examples", WorkedExamples);
    Group("paladin rewrite", PaladinRewrite);
    Group("selector prices", SelectorPrices);
    Group("reset after a full army", ResetAfterAFullArmy);
    Group("about box", AboutBox);
    Group("pictures", Pictures);
    Group("damaged picture", DamagedPicture);
    Group("keyboard", Keyboard);
    Group("closing", ClosingEndsTheLoopWithZero);
    CoUninitialize();
    return checks::ExitCode();
}
