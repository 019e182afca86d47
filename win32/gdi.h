// SPDX-License-Identifier: GPL-3.0-or-later
// GDI resources held by scope, so a selected object is always put back and a device context
// always released, whichever way a function leaves.
#pragma once

#include <windows.h>

// An object selected into a device context until the end of the scope.
class TSelection {
public:
    TSelection(HDC dc, HGDIOBJ object) : dc(dc), previous(SelectObject(dc, object)) {}
    ~TSelection() { SelectObject(dc, previous); }
    TSelection(const TSelection&) = delete;
    TSelection& operator=(const TSelection&) = delete;

private:
    HDC dc;
    HGDIOBJ previous;
};

// A window's client device context, from GetDC.
class TWindowDC {
public:
    explicit TWindowDC(HWND window) : window(window), dc(GetDC(window)) {}
    ~TWindowDC() { ReleaseDC(window, dc); }
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;
    HDC Get() const { return dc; }

private:
    HWND window;
    HDC dc;
};

// A memory device context of the screen's kind, for measuring texts without a window's.
class TMemoryDC {
public:
    TMemoryDC() : dc(CreateCompatibleDC(nullptr)) {}
    ~TMemoryDC() { DeleteDC(dc); }
    TMemoryDC(const TMemoryDC&) = delete;
    TMemoryDC& operator=(const TMemoryDC&) = delete;
    HDC Get() const { return dc; }

private:
    HDC dc;
};

// BeginPaint and EndPaint.
class TPaintDC {
public:
    explicit TPaintDC(HWND window) : window(window), dc(BeginPaint(window, &paint)) {}
    ~TPaintDC() { EndPaint(window, &paint); }
    TPaintDC(const TPaintDC&) = delete;
    TPaintDC& operator=(const TPaintDC&) = delete;
    HDC Get() const { return dc; }

private:
    HWND window;
    PAINTSTRUCT paint{};
    HDC dc;
};

// A font, pen, brush or bitmap this program created, deleted with its owner.
class TGdiObject {
public:
    TGdiObject() = default;
    explicit TGdiObject(HGDIOBJ object) : object(object) {}
    ~TGdiObject() { Reset(); }
    TGdiObject(TGdiObject&& other) noexcept : object(other.object) { other.object = nullptr; }
    TGdiObject& operator=(TGdiObject&& other) noexcept {
        if (this != &other) {
            Reset();
            object = other.object;
            other.object = nullptr;
        }
        return *this;
    }
    HGDIOBJ Get() const { return object; }
    void Reset() {
        if (object != nullptr) {
            DeleteObject(object);
            object = nullptr;
        }
    }

private:
    HGDIOBJ object = nullptr;
};
