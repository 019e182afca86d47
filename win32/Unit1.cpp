// SPDX-License-Identifier: GPL-3.0-or-later
// The window's life and its handlers: what each control does, in the form layer's words.
#include "win32/Unit1.h"

#include <windows.h>

#include <algorithm>
#include <system_error>

#include "form/about_text.h"
#include "form/control_roles.h"
#include "form/spoken_text.h"
#include "program_version.h"
#include "win32/resource_ids.h"
#include "win32/scrolling.h"
#include "win32/text.h"

namespace {

// Creates the form's window and connects its controls to the form layer's commands. The
// constructor registers the window class, creates the window, prepares the fonts and painted label
// texts, then makes and binds the child controls before the form's own start-up runs. Commands see
// the window only through Text and SetText, which go to a child window or to the stored text of a
// painted label. Calculate and reset buttons run their command first and then speak its words.
// Selector clicks pass through SelectorClicked, which finds the handler in a table filled during
// construction.
constexpr wchar_t WindowClass[] = L"TForm1";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL;

// Call this directly after the failing function: another system call in between can overwrite the
// error code.
[[noreturn]] void ThrowLastError(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// The static local registers the class on the first call only, so a later window reuses it and its
// `procedure` argument is ignored.
void RegisterWindowClass(WNDPROC procedure) {
    static const ATOM atom = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;  // hands the dialog manager what it does not handle
        // The dialog manager keeps its state in these bytes.
        windowClass.cbWndExtra = std::max(DLGWINDOWEXTRA, 64);
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
        windowClass.hbrBackground = GetSysColorBrush(FormBackground);
        windowClass.lpszClassName = WindowClass;
        return RegisterClassExW(&windowClass);
    }();
    if (atom == 0) {
        ThrowLastError("RegisterClassExW");
    }
}

// Where the window opens, frame included: the form's place, and its client area framed as
// this system frames a window at that density.
RECT OpenedRect(UINT dpi) {
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), 96); };
    RECT rect = {0, 0, scaled(form::DesignedClientArea.Width),
                 scaled(form::DesignedClientArea.Height)};
    // The frame grows outward from a client area at 0,0, so left and top turn negative. The shift
    // below subtracts them: with a left of -8 and a designed left of 100, the window moves by 108
    // and its outer edge lands on 100.
    AdjustWindowRectExForDpi(&rect, FormStyle, FALSE, 0, dpi);
    OffsetRect(&rect, scaled(form::DesignedWindow.Left) - rect.left,
               scaled(form::DesignedWindow.Top) - rect.top);
    return rect;
}

// LR_SHARED leaves the icons to the system, so nothing here destroys them.
void SetIcons(HWND window) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_WINDOW),
                                                     IMAGE_ICON, 18, 16, LR_SHARED)));
    SendMessageW(window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM),
                                                     IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                     GetSystemMetrics(SM_CYICON), LR_SHARED)));
}

}  // namespace

TForm1::TForm1(const TPictures& decoded, std::unique_ptr<TScreenReader> reader)
    : pictures(decoded), screenReader(std::move(reader)) {
    RegisterWindowClass(&TForm1::WindowProc);
    // No window exists yet to ask, so the system's density sizes the first rectangle.
    dpi = GetDpiForSystem();
    const RECT rect = OpenedRect(dpi);
    // `this` travels as the creation parameter to the window procedure. The result is only tested
    // for null; `window` is already set when the call returns, and the next lines rely on it.
    if (CreateWindowExW(0, WindowClass, Utf16(form::FormCaption).c_str(), FormStyle, rect.left,
                        rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                        GetModuleHandleW(nullptr), this) == nullptr) {
        ThrowLastError("CreateWindowExW");
    }
    dpi = GetDpiForWindow(window);  // the density of the screen it opened on
    fonts = std::make_unique<TFormFonts>(dpi);
    for (const form::TControlEntry& entry : form::FormControls) {
        if (entry.Kind == form::ckLabel) {
            paintedTexts[form::ControlIndex(entry)] = Utf16(entry.Text);
        }
    }
    // The base is private, so the conversion has to happen here, inside the class, and not within
    // make_unique.
    const TAccessibleItems& items = *this;
    accessible = std::make_unique<TAccessibleClient>(window, items);
    SetIcons(window);
    // Creation needs the fonts and the window, and binding looks up the created children.
    // FormCreate comes after both, since its commands may read or write any control.
    CreateControls();
    BindControls();
    UpdateScrollBars(window, ScaledExtent());
    FormCreate();
    // What a screen reader needs beyond the controls' own texts loads the accessibility
    // libraries, so it waits until the window has been painted: a timer comes after painting.
    SetTimer(window, DescribeTimer, USER_TIMER_MINIMUM, nullptr);
}

TForm1::~TForm1() {
    if (window != nullptr) {
        DestroyWindow(window);  // WM_NCDESTROY clears `window`
    }
}

int TForm1::ControlId(std::string_view name) {
    return FirstControlId + static_cast<int>(form::ControlIndex(form::FindControl(name)));
}

// Looks the child up by identifier, so it works before BindControls has filled the named members.
// A painted control has no child window and gives null.
HWND TForm1::Control(std::string_view name) const { return GetDlgItem(window, ControlId(name)); }

// The inverse of ControlId: identifier 105 gives table entry 5. The parent is checked because
// another window's child may carry the same number; a foreign or null handle gives null.
const form::TControlEntry* TForm1::EntryOf(HWND control) const {
    const int index = GetDlgCtrlID(control) - FirstControlId;
    if (control == nullptr || GetParent(control) != window || index < 0 ||
        index >= static_cast<int>(std::size(form::FormControls))) {
        return nullptr;
    }
    return &form::FormControls[index];
}

int TForm1::Scaled(int pixels) const { return MulDiv(pixels, static_cast<int>(dpi), 96); }

std::string TForm1::Text(std::string_view control) const {
    const form::TControlEntry& entry = form::FindControl(control);
    if (!IsChildWindow(entry)) {
        return Utf8(PaintedText(entry));
    }
    HWND handle = Control(control);
    const int length = GetWindowTextLengthW(handle);
    // One extra place holds the terminating NUL. The reported length may exceed the real one, so
    // the string is cut to what was copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return Utf8(text);
}

void TForm1::SetText(std::string_view control, std::string_view text) {
    const form::TControlEntry& entry = form::FindControl(control);
    if (IsChildWindow(entry)) {
        SetWindowTextW(Control(control), Utf16(text).c_str());
    } else {
        SetPaintedText(entry, Utf16(text));
    }
}

void TForm1::FormCreate() { form::FormCreated(*this); }

void TForm1::Button1Click() {
    form::Calculate(*this);
    // The spoken words are built from the controls' texts, so they must follow the calculation.
    Say(Control(form::CalculateButton), Utf16(form::ResultWords(*this)));
}

form::TPlanReading TForm1::OpenPlan(std::string_view plan) {
    const form::TPlanReading reading = form::ReadPlan(*this, plan);
    HWND chosen = Control(reading.Selector);
    for (const form::TSelector& selector : form::Selectors) {
        HWND button = Control(selector.Name);
        // BM_SETCHECK neither clears the other selectors of the group nor sends a click, so each
        // one is set explicitly and the handler is started by hand below.
        SendMessageW(button, BM_SETCHECK, button == chosen ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    SelectorClicked(chosen);
    // Calculated as «Посчитать» does; a screen reader hears the result once it reads the window.
    form::Calculate(*this);
    return reading;
}

void TForm1::Button2Click() {
    form::Reset(*this);
    Say(Control(form::ResetButton), Utf16(form::ResetWords));
}

void TForm1::Button3Click() {
    MessageBoxW(window, Utf16(AboutText()).c_str(), Utf16(form::AboutCaption).c_str(), MB_OK);
}

// `#name` turns each list entry into the control name passed to the form layer, so member, handler
// and table entry share one spelling.
#define BRIVOLT_SELECTOR_HANDLER(name) \
    void TForm1::name##Click() { form::SelectorChecked(*this, #name); }
BRIVOLT_FORM_RADIOBUTTONS(BRIVOLT_SELECTOR_HANDLER)
#undef BRIVOLT_SELECTOR_HANDLER

void TForm1::SelectorClicked(HWND selector) {
    // A null handle answers 0 and stops here too. The initially checked selector is already
    // recorded by CreateControls, so choosing it first runs nothing.
    if (SendMessageW(selector, BM_GETCHECK, 0, 0) != BST_CHECKED || selector == shownSelector) {
        return;
    }
    // Recorded before the handler runs, so a repeated notification meanwhile returns early. The
    // handler table must already be bound.
    shownSelector = selector;
    (this->*handlers[form::ControlIndex(*EntryOf(selector))])();
}
