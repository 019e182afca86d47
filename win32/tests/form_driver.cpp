// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/tests/form_driver.h"

#include <objbase.h>

#include <algorithm>
#include <span>

#include "win32/Unit1.h"
#include "win32/message_loop.h"
#include "win32/pictures.h"
#include "win32/text.h"

TRunningForm::TRunningForm(bool damageWood) : damageWood(damageWood) {
    ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread = CreateThread(nullptr, 0, &TRunningForm::Run, this, 0, &threadId);
    WaitForSingleObject(ready, 20000);
}

TRunningForm::~TRunningForm() {
    PostMessageW(form, WM_CLOSE, 0, 0);
    WaitForSingleObject(thread, 20000);
    CloseHandle(thread);
    CloseHandle(ready);
}

DWORD WINAPI TRunningForm::Run(void* self) {
    auto* running = static_cast<TRunningForm*>(self);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    TPictures pictures = DecodePictures();
    if (running->damageWood) {
        pictures[12] = DecodePicture(DamagedJpeg(12));
    }
    {
        TForm1 Form1(pictures);
        running->form = Form1.Handle();
        ShowWindow(Form1.Handle(), SW_SHOWNORMAL);
        UpdateWindow(Form1.Handle());
        SetEvent(running->ready);
        running->exitCode = RunMessageLoop(Form1.Handle());
    }
    CoUninitialize();
    return 0;
}

std::vector<std::byte> TRunningForm::DamagedJpeg(int index) {
    const std::span<const std::byte> stored = StoredPicture(index);
    std::vector<std::byte> damaged(stored.begin(), stored.end());
    std::fill(damaged.begin() + 2, damaged.begin() + 66, std::byte{0x5A});
    return damaged;
}

HWND Control(const TRunningForm& running, std::string_view name) {
    return GetDlgItem(running.Handle(), TForm1::ControlId(name));
}

std::string WindowText(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return Utf8(text);
}

std::string Text(const TRunningForm& running, std::string_view name) {
    return WindowText(Control(running, name));
}

void SetText(const TRunningForm& running, std::string_view name, std::string_view text) {
    const std::wstring wide = Utf16(text);
    SendMessageW(Control(running, name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void Click(const TRunningForm& running, std::string_view name) {
    SendMessageW(Control(running, name), BM_CLICK, 0, 0);
}

RECT ClientRect(const TRunningForm& running, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, running.Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::vector<uint32_t> BoxPixels(HWND box, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    auto* pixels = static_cast<uint32_t*>(bits);
    std::fill(pixels, pixels + width * height, 0x00FF00FFu);
    SendMessageW(box, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    GdiFlush();
    std::vector<uint32_t> shown(pixels, pixels + width * height);
    for (uint32_t& pixel : shown) {
        pixel &= 0x00FFFFFFu;
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return shown;
}

uint32_t AsPixel(COLORREF colour) {
    return (static_cast<uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}
