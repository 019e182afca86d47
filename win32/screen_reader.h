// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader beyond what the standard controls tell it themselves:
// names and descriptions of controls, and words to say at once. The window talks to this
// interface only, so a test can hear what it would have said.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

class TScreenReader {
public:
    virtual ~TScreenReader() = default;
    virtual void SetName(HWND control, std::wstring_view name) = 0;
    virtual void SetDescription(HWND control, std::wstring_view description) = 0;
    // Said once, while the focus stays where it is; `source` is the control it comes from.
    virtual void Notify(HWND source, std::wstring_view words) = 0;
    // A text the window paints has changed: the child `child` of its accessible object.
    virtual void NameChanged(HWND window, long child) = 0;
};

// The platform's own: names and descriptions through the accessibility layer's property store
// (oleacc's IAccPropServices), words as a UI Automation notification (Windows 10 1709 and
// newer), a changed text as the accessibility event a static text control raises. Each library
// is loaded on first use, so none of them slows the start, and one the system lacks is skipped.
// Its owner starts COM on the thread before it names, describes or notifies.
std::unique_ptr<TScreenReader> PlatformScreenReader();
