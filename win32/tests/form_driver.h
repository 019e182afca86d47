// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window from outside, as a test tool would: the window runs its own thread and
// event loop, and the test reads and writes its controls with messages. Every message waits
// for an answer with a bound, so a hung window fails the test instead of blocking it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_entry.h"
#include "win32/pictures.h"
#include "win32/tests/wait_for.h"

// What the window told the screen reader, in order.
struct TSpoken {
    enum TKind { Name, Description, Notification, NameChange } Kind;
    // 0 for a window that is not one of the form's controls; for a NameChange, the painted
    // text's accessible child identifier.
    int ControlId;
    std::string Text;
};

// The window on its own thread, with its event loop, for as long as this object lives.
class TRunningForm {
public:
    // The pictures the window shows: by default those the program stores. With a plan, the
    // window opens it before it is shown, as the program does with --plan.
    explicit TRunningForm(std::optional<TPictures> pictures = std::nullopt,
                          std::optional<std::string> plan = std::nullopt);
    // Closes the window and waits for its thread; a thread that does not end stops the whole
    // test program, so nothing it still writes can outlive this object.
    ~TRunningForm();
    TRunningForm(const TRunningForm&) = delete;
    TRunningForm& operator=(const TRunningForm&) = delete;

    HWND Handle() const { return form; }
    DWORD ThreadId() const { return threadId; }
    // The event loop's exit code, once the window's thread has ended within `milliseconds`.
    std::optional<int> WaitForExit(DWORD milliseconds) const;
    std::vector<TSpoken> Spoken() const;

private:
    static DWORD WINAPI Run(void* self);

    std::optional<TPictures> pictures;
    std::optional<std::string> plan;
    HANDLE ready{};
    HANDLE thread{};
    DWORD threadId = 0;
    HWND form{};
    int exitCode = -1;
    mutable std::mutex spokenLock;
    std::vector<TSpoken> spoken;
    friend class TRecordingScreenReader;
};

// The child window of an edit, selector or button; null for a control the window paints.
HWND Control(const TRunningForm& running, std::string_view name);
std::string WindowText(HWND window);

// A control as a screen reader finds it: asked of the window's accessible object from this
// thread, across threads, as a screen reader asks from its own process.
struct TDescribed {
    bool Found = false;
    std::string Name;
    std::string Description;
    long Role = 0;
    long State = 0;
    RECT Client{};          // where it is, in the window's client area
    bool IsWindow = false;  // a child window, with an object of its own
};
TDescribed Described(const TRunningForm& running, std::string_view name);
// What the window's accessible object finds under a point of the client area: a painted
// element's child identifier, or one of these.
enum : long { HitChildWindow = -1, HitNothing = -2 };
long HitTest(const TRunningForm& running, POINT client);
// How wide `text` is in `font`, measured on the window's screen.
int FormTextWidth(const TRunningForm& running, const std::wstring& text, HFONT font);
// What a control shows: a child window's text, or a painted label's as a screen reader reads it.
std::string Text(const TRunningForm& running, std::string_view name);
void SetText(const TRunningForm& running, std::string_view name, std::string_view text);
void Click(const TRunningForm& running, std::string_view name);
// Sends with the bound; a window that does not answer in time is a failed check.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The control's rectangle in the window's client area.
RECT ClientRect(const TRunningForm& running, HWND control);
// Where a control is in the client area: its window, or where a screen reader is told it is.
RECT ClientRect(const TRunningForm& running, std::string_view name);
// `width` × `height` pixels as `draw` leaves them in a bitmap in memory: 0x00RRGGBB, rows from
// the top; magenta where it drew nothing.
std::vector<uint32_t> DrawnPixels(int width, int height, const std::function<void(HDC)>& draw);
// What a window paints into its client area, printed into memory: 0x00RRGGBB pixels, rows from
// the top, of `area` in client coordinates; magenta where nothing was painted.
std::vector<uint32_t> PrintedPixels(HWND window, const RECT& area);
// Where the form paints a control it draws itself, at `dpi` (0: the window's density).
RECT PaintedRect(const TRunningForm& running, const form::TControlEntry& entry, UINT dpi = 0);
// What a picture or line shows: its own window's client area, or where the form paints it.
std::vector<uint32_t> ShownPixels(const TRunningForm& running, const form::TControlEntry& entry,
                                  UINT dpi = 0);
uint32_t AsPixel(COLORREF colour);  // 0x00BBGGRR to 0x00RRGGBB
