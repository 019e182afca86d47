// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window from outside, as a test tool would: the window runs its own thread and
// event loop, and the test reads and writes its controls with messages.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The window on its own thread, with its event loop, for as long as this object lives.
class TRunningForm {
public:
    explicit TRunningForm(bool damageWood = false);
    ~TRunningForm();
    TRunningForm(const TRunningForm&) = delete;
    TRunningForm& operator=(const TRunningForm&) = delete;

    HWND Handle() const { return form; }
    DWORD ThreadId() const { return threadId; }
    int ExitCode() const { return exitCode; }

    // The stored picture with its header overwritten, as a damaged file would be.
    static std::vector<std::byte> DamagedJpeg(int index);

private:
    static DWORD WINAPI Run(void* self);

    bool damageWood;
    HANDLE ready{};
    HANDLE thread{};
    DWORD threadId = 0;
    HWND form{};
    int exitCode = -1;
};

HWND Control(const TRunningForm& running, std::string_view name);
std::string WindowText(HWND window);
std::string Text(const TRunningForm& running, std::string_view name);
void SetText(const TRunningForm& running, std::string_view name, std::string_view text);
void Click(const TRunningForm& running, std::string_view name);
// The control's rectangle in the window's client area.
RECT ClientRect(const TRunningForm& running, HWND control);
// What a picture box shows, painted into memory: 0x00RRGGBB pixels, rows from the top; magenta
// where nothing was painted.
std::vector<uint32_t> BoxPixels(HWND box, int width, int height);
uint32_t AsPixel(COLORREF colour);  // 0x00BBGGRR to 0x00RRGGBB
