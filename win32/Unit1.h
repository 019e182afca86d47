// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's one window on Windows, laid out from the shared control table. Its edits,
// selectors and buttons are standard child controls; its labels, pictures and lines are painted
// by the window itself, as a form paints them, and described to a screen reader by the window's
// accessible object. It only binds its controls to the commands of the form layer.
#pragma once

#include <windows.h>

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "form/commands.h"
#include "form/control_entry.h"
#include "form/form_layout.h"
#include "form/plan.h"
#include "form_lists.h"  // generated from the stored form
#include "win32/accessible_client.h"
#include "win32/com_apartment.h"
#include "win32/form_fonts.h"
#include "win32/gdi.h"
#include "win32/pictures.h"
#include "win32/screen_reader.h"

// The window's background: the system's menu colour, which is the designed one unless the user
// chose another; a label filled as designed takes the button face.
inline constexpr int FormBackground = COLOR_MENU;
inline constexpr int FilledBackground = COLOR_BTNFACE;

// Edits, selectors and buttons take the focus and are child windows; the window paints the rest.
inline bool IsChildWindow(const form::TControlEntry& entry) {
    return entry.Kind == form::ckEdit || entry.Kind == form::ckRadioButton ||
           entry.Kind == form::ckButton;
}

class TForm1 final : public form::TControlTexts, private TAccessibleItems {
public:
    // Creates the window, hidden, with every control, and runs FormCreate. Throws
    // std::system_error when Windows refuses the window or one of its controls.
    TForm1(const TPictures& pictures, std::unique_ptr<TScreenReader> screenReader);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window; }
    // The child window identifier of the control of that name.
    static int ControlId(std::string_view name);
    // The child identifier under which the window's accessible object describes that control.
    static long AccessibleChildId(std::string_view name);

    void FormCreate();
    // Fills the fields from the plan, checks its selector and calculates. What it cannot read
    // it leaves out: a program without a console has nowhere to say so.
    form::TPlanReading OpenPlan(std::string_view plan);
#define BRIVOLT_DECLARE_HANDLER(name) void name##Click();
    BRIVOLT_FORM_BUTTONS(BRIVOLT_DECLARE_HANDLER)
    BRIVOLT_FORM_RADIOBUTTONS(BRIVOLT_DECLARE_HANDLER)
#undef BRIVOLT_DECLARE_HANDLER

    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, std::string_view text) override;

    // The controls that are child windows, by the form's names.
#define BRIVOLT_DECLARE_CONTROL(name) HWND name{};
    BRIVOLT_FORM_EDITS(BRIVOLT_DECLARE_CONTROL)
    BRIVOLT_FORM_RADIOBUTTONS(BRIVOLT_DECLARE_CONTROL)
    BRIVOLT_FORM_BUTTONS(BRIVOLT_DECLARE_CONTROL)
#undef BRIVOLT_DECLARE_CONTROL

private:
    using THandler = void (TForm1::*)();
    static constexpr int FirstControlId = 100;  // control n of the table gets 100 + n
    static constexpr UINT_PTR DescribeTimer = 1;

    // Unit1_messages.cpp: the window procedure, a handler per message.
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // A handler that failed half-way leaves the window in no known state: the user is told, and
    // the window closes with exit code 1.
    void Fail(std::exception_ptr failure) noexcept;
    LRESULT HandleGeometry(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(HWND control, WORD notification);
    LRESULT OnControlColour(HDC dc) const;
    LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    void OnPaint(HDC dc) const;
    void PaintControl(HDC dc, const form::TControlEntry& entry) const;
    void PaintLabel(HDC dc, const form::TControlEntry& entry, RECT box) const;
    void OnScroll(int bar, WORD request);
    void OnMouseWheel(UINT message, WPARAM wParam);
    void OnDpiChanged(UINT newDpi, const RECT& suggested);
    void OnTimer(UINT_PTR timer);

    // Unit1_controls.cpp: the child controls and their layout.
    void CreateControls();
    void BindControls();
    void LayOut();  // positions, sizes and fonts for the window's current density
    int TextWidth(const std::wstring& text, HFONT font) const;
    // Where a control goes at the current density and scroll position; a label as wide as
    // `text`.
    RECT PlacedRect(const form::TControlEntry& entry, const std::wstring& text, HFONT font) const;
    RECT PaintedRect(const form::TControlEntry& entry) const;  // of a control the window paints
    const std::wstring& PaintedText(const form::TControlEntry& entry) const;
    void SetPaintedText(const form::TControlEntry& entry, std::wstring text);
    void DescribeControls();  // for the screen reader, once the window is on the screen
    void Say(HWND source, std::wstring_view words);  // through the screen reader

    // The window's accessible object reads these: every control a screen reader finds.
    std::size_t ItemCount() const override;
    TAccessibleItem Item(std::size_t index) const override;
    std::optional<std::size_t> ItemAt(POINT screen) const override;

    HWND Control(std::string_view name) const;
    const form::TControlEntry* EntryOf(HWND control) const;
    int Scaled(int pixels) const;
    POINT ScrollPosition() const;
    SIZE ScaledExtent() const;  // of the controls, at the window's density
    void SelectorClicked(HWND selector);

    HWND window{};
    bool failed = false;  // once set, the window only waits to be destroyed
    // The selector whose handler ran last: a click on it runs nothing again. The system
    // itself keeps the tab stop on the checked selector.
    HWND shownSelector{};
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    TPictures pictures;
    TComApartment apartment;  // outlives the screen reader and the accessible object
    std::unique_ptr<TScreenReader> screenReader;
    std::unique_ptr<TFormFonts> fonts;
    TMemoryDC measuring;
    std::array<std::wstring, std::size(form::FormControls)> paintedTexts;  // of the labels
    std::unique_ptr<TAccessibleClient> accessible;
    std::array<THandler, std::size(form::FormControls)> handlers{};  // by control index
};
