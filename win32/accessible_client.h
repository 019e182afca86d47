// SPDX-License-Identifier: GPL-3.0-or-later
// The window's client area as a screen reader finds it (Microsoft Active Accessibility, which
// UI Automation reads too): the child windows as their own objects, and what the window paints
// itself (labels, named pictures) as simple elements with a name, a role and a place, all in
// one reading order.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// One child of the client area, as the window describes it at the moment of asking.
struct TAccessibleItem {
    HWND Window{};   // a child window, which describes itself; null for a painted element
    long Role = 0;   // ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_GRAPHIC: of a painted element
    long State = 0;  // STATE_SYSTEM_READONLY, of a painted element
    std::wstring Name;
    std::wstring Description;
    RECT Screen{};  // where a painted element is, in screen coordinates
};

class TAccessibleItems {
public:
    virtual ~TAccessibleItems() = default;
    virtual std::size_t ItemCount() const = 0;
    virtual TAccessibleItem Item(std::size_t index) const = 0;  // index < ItemCount()
    // The item a user sees at that point of the screen: the one painted last there, or none
    // where a child window, a decorative element or nothing of the window's is on top.
    virtual std::optional<std::size_t> ItemAt(POINT screen) const = 0;
};

class TClientObject;

// Answers WM_GETOBJECT for the client area of `window`. The object it hands out asks `items`
// each time, so it always tells what the window shows; once this owner is gone, or
// Disconnect has run, the object answers every question with an error. COM must run on the
// window's thread before the first answer: its owner starts it.
class TAccessibleClient {
public:
    TAccessibleClient(HWND window, const TAccessibleItems& items);
    ~TAccessibleClient();
    TAccessibleClient(const TAccessibleClient&) = delete;
    TAccessibleClient& operator=(const TAccessibleClient&) = delete;

    // WM_GETOBJECT's answer for the client area; false for any other object asked for, which
    // the system then answers.
    bool Answer(WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Disconnect();

    // The child identifier a screen reader uses for the item at `index`.
    static long ChildId(std::size_t index) { return static_cast<long>(index) + 1; }

private:
    HWND window;
    const TAccessibleItems& items;
    TClientObject* object = nullptr;  // one reference, while connected
};
