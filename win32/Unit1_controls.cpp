// SPDX-License-Identifier: GPL-3.0-or-later
// The window's child controls: created from the shared table, bound to their handlers, laid out
// for the screen's density; and every control as a screen reader finds it.
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "form/control_roles.h"
#include "form/spoken_text.h"
#include "model/catalog.h"
#include "win32/Unit1.h"
#include "win32/gdi.h"
#include "win32/text.h"

namespace {

const wchar_t* ClassOf(form::TControlKind kind) {
    return kind == form::ckEdit ? L"EDIT" : L"BUTTON";
}

DWORD StyleOf(form::TControlKind kind) {
    switch (kind) {
        case form::ckEdit:
            return WS_TABSTOP | ES_AUTOHSCROLL;
        case form::ckRadioButton:  // checking one makes it the group's only tab stop
            return BS_AUTORADIOBUTTON;
        default:
            return BS_PUSHBUTTON | WS_TABSTOP;
    }
}

// Tab stops first, in their tab order, then the rest: the dialog manager walks the children
// in the order they were created.
std::vector<std::size_t> CreationOrder() {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < std::size(form::FormControls); ++i) {
        if (IsChildWindow(form::FormControls[i])) {
            order.push_back(i);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        const int tabA = form::FormControls[a].TabOrder;
        const int tabB = form::FormControls[b].TabOrder;
        return (tabA < 0 ? INT32_MAX : tabA) < (tabB < 0 ? INT32_MAX : tabB);
    });
    return order;
}

std::size_t IndexOf(std::string_view name) { return form::ControlIndex(form::FindControl(name)); }

// What a screen reader finds, in reading order: row by row from the top, each row from the
// left. Decorative pictures and lines are left out.
const std::vector<std::size_t>& ReadingOrder() {
    static const std::vector<std::size_t> order = [] {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < std::size(form::FormControls); ++i) {
            if (!form::FormControls[i].Decorative) {
                found.push_back(i);
            }
        }
        std::stable_sort(found.begin(), found.end(), [](std::size_t a, std::size_t b) {
            const form::TRect& first = form::FormControls[a].Rect;
            const form::TRect& second = form::FormControls[b].Rect;
            return std::pair(first.Top, first.Left) < std::pair(second.Top, second.Left);
        });
        return found;
    }();
    return order;
}

// Where the control of that table index comes in the reading order; none for a decorative one.
std::optional<std::size_t> ReadingIndex(std::size_t tableIndex) {
    const std::vector<std::size_t>& order = ReadingOrder();
    const auto found = std::find(order.begin(), order.end(), tableIndex);
    return found != order.end() ? std::optional(static_cast<std::size_t>(found - order.begin()))
                                : std::nullopt;
}

long RoleOf(form::TControlKind kind) {
    return kind == form::ckPicture ? ROLE_SYSTEM_GRAPHIC : ROLE_SYSTEM_STATICTEXT;
}

}  // namespace

void TForm1::CreateControls() {
    bool firstSelector = true;
    for (const std::size_t index : CreationOrder()) {
        const form::TControlEntry& entry = form::FormControls[index];
        // A group runs from one WS_GROUP to the next: the selectors are one, every other
        // control its own.
        const bool startsGroup = entry.Kind != form::ckRadioButton || firstSelector;
        firstSelector = firstSelector && entry.Kind != form::ckRadioButton;
        const std::wstring text = Utf16(entry.Text);
        HFONT font = fonts->Font(entry.PointSize, entry.Bold);
        const RECT rect = PlacedRect(entry, text, font);
        HWND control = CreateWindowExW(
            entry.Kind == form::ckEdit ? WS_EX_CLIENTEDGE : 0, ClassOf(entry.Kind), text.c_str(),
            WS_CHILD | WS_VISIBLE | (startsGroup ? WS_GROUP : 0) | StyleOf(entry.Kind), rect.left,
            rect.top, rect.right - rect.left, rect.bottom - rect.top, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + static_cast<int>(index))),
            GetModuleHandleW(nullptr), nullptr);
        if (control == nullptr) {
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                    "CreateWindowExW");
        }
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (entry.Kind == form::ckEdit) {
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no limit
        }
        if (entry.Checked) {
            SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);  // runs no handler
            shownSelector = control;
        }
    }
}

// The named members and the handlers by control index, from the form's own lists.
void TForm1::BindControls() {
#define BRIVOLT_BIND_CONTROL(name) name = Control(#name);
    BRIVOLT_FORM_EDITS(BRIVOLT_BIND_CONTROL)
    BRIVOLT_FORM_RADIOBUTTONS(BRIVOLT_BIND_CONTROL)
    BRIVOLT_FORM_BUTTONS(BRIVOLT_BIND_CONTROL)
#undef BRIVOLT_BIND_CONTROL
#define BRIVOLT_BIND_HANDLER(name) handlers[IndexOf(#name)] = &TForm1::name##Click;
    BRIVOLT_FORM_RADIOBUTTONS(BRIVOLT_BIND_HANDLER)
    BRIVOLT_FORM_BUTTONS(BRIVOLT_BIND_HANDLER)
#undef BRIVOLT_BIND_HANDLER
}

int TForm1::TextWidth(const std::wstring& text, HFONT font) const {
    const TSelection selected(measuring.Get(), font);
    SIZE size{};
    GetTextExtentPoint32W(measuring.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

RECT TForm1::PlacedRect(const form::TControlEntry& entry, const std::wstring& text,
                        HFONT font) const {
    const POINT scroll = ScrollPosition();
    const int left = Scaled(entry.Rect.Left) - scroll.x;
    const int top = Scaled(entry.Rect.Top) - scroll.y;
    const int width =
        entry.Kind == form::ckLabel ? TextWidth(text, font) : Scaled(entry.Rect.Width);
    return {left, top, left + width, top + Scaled(entry.Rect.Height)};
}

RECT TForm1::PaintedRect(const form::TControlEntry& entry) const {
    return PlacedRect(entry, PaintedText(entry), fonts->Font(entry.PointSize, entry.Bold));
}

const std::wstring& TForm1::PaintedText(const form::TControlEntry& entry) const {
    return paintedTexts[form::ControlIndex(entry)];
}

// A label keeps its place and height and takes the width of its text, so a long figure grows
// to the right.
void TForm1::SetPaintedText(const form::TControlEntry& entry, std::wstring text) {
    const std::size_t index = form::ControlIndex(entry);
    const RECT before = PaintedRect(entry);
    paintedTexts[index] = std::move(text);
    const RECT after = PaintedRect(entry);
    InvalidateRect(window, &before, TRUE);
    InvalidateRect(window, &after, TRUE);
    screenReader->NameChanged(window, AccessibleChildId(entry.Name));
}

void TForm1::LayOut() {
    for (const form::TControlEntry& entry : form::FormControls) {
        if (!IsChildWindow(entry)) {
            continue;
        }
        HWND control = Control(entry.Name);
        HFONT font = fonts->Font(entry.PointSize, entry.Bold);
        const RECT rect = PlacedRect(entry, {}, font);
        SetWindowPos(control, nullptr, rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    InvalidateRect(window, nullptr, TRUE);
}

// The table's accessible names and descriptions of the child windows, and each selector's
// price as its description, as the screen reader says it.
void TForm1::DescribeControls() {
    apartment.Start();
    for (const form::TControlEntry& entry : form::FormControls) {
        HWND control = IsChildWindow(entry) ? Control(entry.Name) : nullptr;
        if (control != nullptr && !entry.AccessibleName.empty()) {
            screenReader->SetName(control, Utf16(entry.AccessibleName));
        }
        if (control != nullptr && !entry.AccessibleDescription.empty()) {
            screenReader->SetDescription(control, Utf16(entry.AccessibleDescription));
        }
    }
    for (const form::TSelector& selector : form::Selectors) {
        screenReader->SetDescription(Control(selector.Name),
                                     Utf16(form::PriceWords(army::UnitCatalog[selector.Kind])));
    }
}

void TForm1::Say(HWND source, std::wstring_view words) {
    apartment.Start();
    screenReader->Notify(source, words);
}

long TForm1::AccessibleChildId(std::string_view name) {
    const std::optional<std::size_t> index = ReadingIndex(IndexOf(name));
    return index ? TAccessibleClient::ChildId(*index) : 0;
}

std::size_t TForm1::ItemCount() const { return ReadingOrder().size(); }

// A painted control is named by the table, or else by what it shows.
TAccessibleItem TForm1::Item(std::size_t index) const {
    const form::TControlEntry& entry = form::FormControls[ReadingOrder()[index]];
    if (IsChildWindow(entry)) {
        return {Control(entry.Name), 0, 0, {}, {}, {}};
    }
    RECT screen = PaintedRect(entry);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&screen), 2);
    return {nullptr,
            RoleOf(entry.Kind),
            STATE_SYSTEM_READONLY,
            entry.AccessibleName.empty() ? PaintedText(entry) : Utf16(entry.AccessibleName),
            Utf16(entry.AccessibleDescription),
            screen};
}

// Child windows lie over what the window paints, and the window paints in the table's order.
std::optional<std::size_t> TForm1::ItemAt(POINT screen) const {
    POINT client = screen;
    ScreenToClient(window, &client);
    HWND under = ChildWindowFromPointEx(window, client, CWP_SKIPINVISIBLE);
    if (under != nullptr && under != window) {
        return std::nullopt;
    }
    for (std::size_t i = std::size(form::FormControls); i-- > 0;) {
        const form::TControlEntry& entry = form::FormControls[i];
        const RECT box = IsChildWindow(entry) ? RECT{} : PaintedRect(entry);
        if (PtInRect(&box, client)) {
            return ReadingIndex(i);
        }
    }
    return std::nullopt;
}
