// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/tests/form_driver.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <oleacc.h>

#include "form/form_layout.h"
#include "win32/Unit1.h"
#include "win32/com_ptr.h"
#include "win32/gdi.h"
#include "win32/message_loop.h"
#include "win32/screen_reader.h"
#include "win32/tests/checks.h"
#include "win32/text.h"

// Writes down what the window would have told the screen reader.
class TRecordingScreenReader final : public TScreenReader {
public:
    // The reference stays valid because the recorder belongs to the form that Run creates, and
    // TRunningForm does not go away before that thread has ended.
    explicit TRecordingScreenReader(TRunningForm& running) : running(running) {}
    void SetName(HWND control, std::wstring_view name) override {
        Record(TSpoken::Name, control, name);
    }
    void SetDescription(HWND control, std::wstring_view description) override {
        Record(TSpoken::Description, control, description);
    }
    void Notify(HWND source, std::wstring_view words) override {
        Record(TSpoken::Notification, source, words);
    }
    void NameChanged(HWND, long child) override {
        // Calls arrive on the window's thread while the test may be copying the list in Spoken, so
        // each entry is added under the lock.
        const std::lock_guard lock(running.spokenLock);
        running.spoken.push_back({TSpoken::NameChange, static_cast<int>(child), {}});
    }

private:
    // The text is copied as UTF-8, so an entry does not depend on the view after the call returns.
    void Record(TSpoken::TKind kind, HWND control, std::wstring_view text) {
        const std::lock_guard lock(running.spokenLock);
        running.spoken.push_back({kind, GetDlgCtrlID(control), Utf8(text)});
    }
    TRunningForm& running;
};

namespace {

// The longest wait for the window to open, and again for its thread to end.
constexpr DWORD ThreadMilliseconds = 20000;

// ExitProcess does not go through the C library, which holds what printf has buffered, so the line
// is flushed first or it could be lost.
[[noreturn]] void Stop(const char* why) {
    std::printf("FAIL: %s; stopping\n", why);
    std::fflush(stdout);
    ExitProcess(3);
}

}  // namespace

// Returns once the window is shown. The pictures and the plan are in place before the thread
// starts, so Run reads them without a lock.
TRunningForm::TRunningForm(std::optional<TPictures> shown, std::optional<std::string> opened)
    : pictures(std::move(shown)), plan(std::move(opened)) {
    // A manual-reset event that starts unset: once set, it stays set, even if that happens before
    // the wait begins.
    ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread = CreateThread(nullptr, 0, &TRunningForm::Run, this, 0, &threadId);
    // Covers a thread that could not start, one that took too long, and one that set the event
    // after an exception without ever having a window.
    if (thread == nullptr || WaitForSingleObject(ready, ThreadMilliseconds) != WAIT_OBJECT_0 ||
        form == nullptr) {
        Stop("the window did not open");
    }
}

TRunningForm::~TRunningForm() {
    // Posted, so the window closes on its own thread. If a test has already ended the program,
    // there is no window to take the message and the wait below returns at once.
    PostMessageW(form, WM_CLOSE, 0, 0);
    // The thread writes exitCode and the spoken list into this object, so the members must not be
    // destroyed before it ends.
    if (WaitForSingleObject(thread, ThreadMilliseconds) != WAIT_OBJECT_0) {
        Stop("the window's thread did not end");
    }
    CloseHandle(thread);
    CloseHandle(ready);
}

// Empty while the thread still runs. After an exception in Run the code stays at -1, its initial
// value.
std::optional<int> TRunningForm::WaitForExit(DWORD milliseconds) const {
    if (WaitForSingleObject(thread, milliseconds) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    return exitCode;  // written before the thread ended, read after
}

std::vector<TSpoken> TRunningForm::Spoken() const {
    // The copy is made before the lock is released, so the caller can walk through it while the
    // window adds more.
    const std::lock_guard lock(spokenLock);
    return spoken;
}

// A window's messages go to the thread that created it, so the form is built, shown, run and
// destroyed here.
DWORD WINAPI TRunningForm::Run(void* self) {
    auto* running = static_cast<TRunningForm*>(self);
    try {
        TForm1 Form1(running->pictures ? *running->pictures : LoadPictures(),
                     std::make_unique<TRecordingScreenReader>(*running));
        // Written before the event is set and read by the constructor after its wait, so the
        // handle needs no lock.
        running->form = Form1.Handle();
        if (running->plan) {
            Form1.OpenPlan(*running->plan);
        }
        ShowWindow(Form1.Handle(), SW_SHOWNORMAL);
        // Paints at once instead of waiting for the loop, so the first painting comes before the
        // event.
        UpdateWindow(Form1.Handle());
        SetEvent(running->ready);
        running->exitCode = RunMessageLoop(Form1.Handle());
    } catch (const std::exception& error) {
        std::printf("FAIL: %s\n", error.what());
        // Wakes the constructor straight away; without this it would wait the full 20 seconds to
        // report the failure.
        SetEvent(running->ready);
    }
    return 0;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG gives up early when the system already counts the window as hung, instead
    // of waiting out the whole bound.
    const bool answered = SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG,
                                              AnswerMilliseconds, &result) != 0;
    checks::Check(answered, "the window answers message " + std::to_string(message));
    return static_cast<LRESULT>(result);
}

HWND Control(const TRunningForm& running, std::string_view name) {
    // GetDlgItem gives null when the form has no child window with that identifier. Text,
    // ClientRect and ShownPixels use this to recognise a control that the form paints itself.
    return GetDlgItem(running.Handle(), TForm1::ControlId(name));
}

// Sends the two messages itself rather than calling GetWindowTextW, which would wait for another
// thread's window without a bound.
std::string WindowText(HWND window) {
    const auto length = Send(window, WM_GETTEXTLENGTH, 0, 0);
    // One more character for the terminator that WM_GETTEXT writes: "12" has length 2, needs 3
    // places, and is cut back to 2 below.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = Send(window, WM_GETTEXT, static_cast<WPARAM>(length + 1),
                             reinterpret_cast<LPARAM>(text.data()));
    // The text may change between the two messages, so the count that was really copied decides,
    // held between 0 and the length first given.
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
    return Utf8(text);
}

namespace {

// Owns a string that COM handed out and frees it on every way out; null counts as empty text.
struct TBstr {
    ~TBstr() { SysFreeString(text); }
    std::string Utf8Text() const { return text != nullptr ? Utf8(text) : std::string(); }
    BSTR text = nullptr;
};

VARIANT ChildVariant(long id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

}  // namespace

// Puts every question to the form's own object by child identifier, even for a control with a
// window of its own. Without an identifier or an object the result keeps its defaults, with Found
// false.
TDescribed Described(const TRunningForm& running, std::string_view name) {
    TDescribed described;
    TComPtr<IAccessible> client;
    const long id = TForm1::AccessibleChildId(name);
    if (id == 0 ||
        FAILED(AccessibleObjectFromWindow(running.Handle(), static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible), client.OutVoid()))) {
        return described;
    }
    const VARIANT child = ChildVariant(id);
    TComPtr<IDispatch> own;
    // Needs both S_OK and a pointer: a painted element is a child without an object of its own.
    described.IsWindow = client->get_accChild(child, own.Out()) == S_OK && own;
    TBstr text;
    described.Found = SUCCEEDED(client->get_accName(child, &text.text));
    described.Name = text.Utf8Text();
    TBstr description;
    client->get_accDescription(child, &description.text);
    described.Description = description.Utf8Text();
    VARIANT value{};
    // A role may also come as a string, so the number is taken only when the type says that it is
    // one. Otherwise the field stays 0.
    if (client->get_accRole(child, &value) == S_OK && value.vt == VT_I4) {
        described.Role = value.lVal;
    }
    if (client->get_accState(child, &value) == S_OK && value.vt == VT_I4) {
        described.State = value.lVal;
    }
    long left = 0, top = 0, width = 0, height = 0;
    client->accLocation(&left, &top, &width, &height, child);
    // accLocation gives a size and screen coordinates. With the client area at (100, 200), a place
    // of 110, 220 and a size of 30 by 40 give the corners (110, 220) and (140, 260), which become
    // 10, 20, 40, 60.
    POINT corners[2] = {{left, top}, {left + width, top + height}};
    MapWindowPoints(nullptr, running.Handle(), corners, 2);
    described.Client = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    return described;
}

long HitTest(const TRunningForm& running, POINT client) {
    TComPtr<IAccessible> object;
    if (FAILED(AccessibleObjectFromWindow(running.Handle(), static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible), object.OutVoid()))) {
        return HitNothing;
    }
    POINT screen = client;
    // accHitTest expects screen coordinates, while callers think in the client area.
    ClientToScreen(running.Handle(), &screen);
    VARIANT found{};
    if (object->accHitTest(screen.x, screen.y, &found) != S_OK) {
        return HitNothing;
    }
    if (found.vt == VT_DISPATCH) {
        // The object found comes with a reference that the caller must release; all that is wanted
        // here is that there was one.
        found.pdispVal->Release();
        return HitChildWindow;
    }
    // A number can also be 0, CHILDID_SELF, when the point is in the window but on none of its
    // elements.
    return found.vt == VT_I4 ? found.lVal : HitNothing;
}

int FormTextWidth(const TRunningForm& running, const std::wstring& text, HFONT font) {
    const TWindowDC dc(running.Handle());
    // Declared after dc, so it ends first, while the device context still exists.
    const TSelection selected(dc.Get(), font);
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

std::string Text(const TRunningForm& running, std::string_view name) {
    HWND control = Control(running, name);
    return control != nullptr ? WindowText(control) : Described(running, name).Name;
}

void SetText(const TRunningForm& running, std::string_view name, std::string_view text) {
    // The window reads the text through this pointer, so the converted string must last until it
    // has answered.
    const std::wstring wide = Utf16(text);
    Send(Control(running, name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void Click(const TRunningForm& running, std::string_view name) {
    // Returns after the click's handler has run. A handler that opens a message box would hold it
    // until the bound, so such a click has to be posted instead.
    Send(Control(running, name), BM_CLICK, 0, 0);
}

RECT ClientRect(const TRunningForm& running, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // A RECT has the layout of two POINTs, its corners, so both are converted in one call.
    MapWindowPoints(nullptr, running.Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT ClientRect(const TRunningForm& running, std::string_view name) {
    HWND control = Control(running, name);
    return control != nullptr ? ClientRect(running, control) : Described(running, name).Client;
}

std::vector<uint32_t> DrawnPixels(int width, int height, const std::function<void(HDC)>& draw) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory. At 32 bits a pixel the rows need no
    // padding, so pixel (x, y) is at y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    auto* pixels = static_cast<uint32_t*>(bits);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Filled before drawing, so a place that draw leaves untouched stands out as magenta.
    std::fill(pixels, pixels + count, 0x00FF00FFu);
    draw(dc);
    // GDI may hold drawing calls back in a batch; they must be carried out before the memory is
    // read directly.
    GdiFlush();
    std::vector<uint32_t> drawn(pixels, pixels + count);
    for (uint32_t& pixel : drawn) {
        // The top byte is no part of the colour, and GDI may leave anything there, so it is
        // cleared to let pixels be compared as whole numbers.
        pixel &= 0x00FFFFFFu;
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the earlier one
    // goes back first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return drawn;
}

std::vector<uint32_t> PrintedPixels(HWND window, const RECT& area) {
    RECT client{};
    GetClientRect(window, &client);
    // The bitmap covers both the client area and the area asked for, so no index runs past its
    // right or bottom edge. The area must not begin at negative coordinates, as nothing is added
    // there.
    const int width = std::max(client.right, area.right);
    const int height = std::max(client.bottom, area.bottom);
    const std::vector<uint32_t> pixels = DrawnPixels(width, height, [window](HDC dc) {
        Send(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
    std::vector<uint32_t> shown;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // With a bitmap 300 wide, the area 10, 20, 40, 60 begins at index 20 * 300 + 10 = 6010
            // and gives 30 * 40 = 1200 pixels.
            shown.push_back(pixels[static_cast<std::size_t>(y * width + x)]);
        }
    }
    return shown;
}

RECT PaintedRect(const TRunningForm& running, const form::TControlEntry& entry, UINT density) {
    const int dpi = static_cast<int>(density != 0 ? density : GetDpiForWindow(running.Handle()));
    const int left = MulDiv(entry.Rect.Left, dpi, 96);
    const int top = MulDiv(entry.Rect.Top, dpi, 96);
    // The size is scaled apart from the position, each rounded by itself. At 120 dpi, a left of 10
    // and a width of 10 both become 13, so the right edge is 26, though 20 scaled at once would
    // give 25.
    return {left, top, left + MulDiv(entry.Rect.Width, dpi, 96),
            top + MulDiv(entry.Rect.Height, dpi, 96)};
}

std::vector<uint32_t> ShownPixels(const TRunningForm& running, const form::TControlEntry& entry,
                                  UINT dpi) {
    // A child window is printed in its own coordinates from (0, 0), and dpi plays no part; it
    // counts only for what the form paints.
    if (HWND control = Control(running, entry.Name)) {
        RECT client{};
        GetClientRect(control, &client);
        return PrintedPixels(control, client);
    }
    return PrintedPixels(running.Handle(), PaintedRect(running, entry, dpi));
}

// COLORREF keeps red in the lowest byte: RGB(0x12, 0x34, 0x56) is 0x00563412 and becomes
// 0x00123456.
uint32_t AsPixel(COLORREF colour) {
    return (static_cast<uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}
