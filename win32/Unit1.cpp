// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Unit1.h"

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "form/about_text.h"
#include "form/form_layout.h"
#include "program_version.h"
#include "win32/com_ptr.h"
#include "win32/resource_ids.h"
#include "win32/text.h"

namespace {

constexpr wchar_t WindowClass[] = L"TForm1";
constexpr int FirstControlId = 100;  // control n of the table gets 100 + n

// Where and how large the window opens at 96 dots per inch, frame included.
constexpr RECT DesignedWindow = {214, 165, 214 + 664, 165 + 536};
constexpr int FormPointSize = 8;
constexpr wchar_t FormFace[] = L"MS Sans Serif";
constexpr int PictureBox = 17;

using TMember = HWND TForm1::*;
using THandler = void (TForm1::*)();

struct TNamedMember {
    std::string_view Name;
    TMember Member;
};

#define BRIVOLT_MEMBER(name) \
    { #name, &TForm1::name }
constexpr TNamedMember Members[] = {
    BRIVOLT_MEMBER(RB01),     BRIVOLT_MEMBER(RB02),     BRIVOLT_MEMBER(RB03),
    BRIVOLT_MEMBER(RB04),     BRIVOLT_MEMBER(RB05),     BRIVOLT_MEMBER(RB06),
    BRIVOLT_MEMBER(RB07),     BRIVOLT_MEMBER(RB08),     BRIVOLT_MEMBER(RB00),
    BRIVOLT_MEMBER(RB10),     BRIVOLT_MEMBER(RB12),     BRIVOLT_MEMBER(Label1),
    BRIVOLT_MEMBER(CostOne2), BRIVOLT_MEMBER(CostOne1), BRIVOLT_MEMBER(CostOne3),
    BRIVOLT_MEMBER(RB11),     BRIVOLT_MEMBER(Button1),  BRIVOLT_MEMBER(Label7),
    BRIVOLT_MEMBER(Cost2),    BRIVOLT_MEMBER(Cost1),    BRIVOLT_MEMBER(Cost3),
    BRIVOLT_MEMBER(Kol01),    BRIVOLT_MEMBER(Kol02),    BRIVOLT_MEMBER(Kol03),
    BRIVOLT_MEMBER(Kol04),    BRIVOLT_MEMBER(Kol05),    BRIVOLT_MEMBER(Kol06),
    BRIVOLT_MEMBER(Kol07),    BRIVOLT_MEMBER(Kol08),    BRIVOLT_MEMBER(Kol09),
    BRIVOLT_MEMBER(Kol10),    BRIVOLT_MEMBER(Kol11),    BRIVOLT_MEMBER(Kol12),
    BRIVOLT_MEMBER(PeopOne),  BRIVOLT_MEMBER(PeopAll),  BRIVOLT_MEMBER(Image1),
    BRIVOLT_MEMBER(Image2),   BRIVOLT_MEMBER(Image3),   BRIVOLT_MEMBER(Image4),
    BRIVOLT_MEMBER(Image5),   BRIVOLT_MEMBER(Image6),   BRIVOLT_MEMBER(Image7),
    BRIVOLT_MEMBER(Image8),   BRIVOLT_MEMBER(Image9),   BRIVOLT_MEMBER(Image10),
    BRIVOLT_MEMBER(Image11),  BRIVOLT_MEMBER(Image12),  BRIVOLT_MEMBER(Image13),
    BRIVOLT_MEMBER(Image14),  BRIVOLT_MEMBER(Image15),  BRIVOLT_MEMBER(Image16),
    BRIVOLT_MEMBER(Label2),   BRIVOLT_MEMBER(Button2),  BRIVOLT_MEMBER(Kaz),
    BRIVOLT_MEMBER(Kon),      BRIVOLT_MEMBER(Mas),      BRIVOLT_MEMBER(Label3),
    BRIVOLT_MEMBER(Label4),   BRIVOLT_MEMBER(Label5),   BRIVOLT_MEMBER(Label19),
    BRIVOLT_MEMBER(Time1),    BRIVOLT_MEMBER(Time2),    BRIVOLT_MEMBER(Time3),
    BRIVOLT_MEMBER(Label6),   BRIVOLT_MEMBER(TimeK0),   BRIVOLT_MEMBER(TimeK1),
    BRIVOLT_MEMBER(TimeK2),   BRIVOLT_MEMBER(Label11),  BRIVOLT_MEMBER(TimeT0),
    BRIVOLT_MEMBER(TimeT1),   BRIVOLT_MEMBER(TimeT2),   BRIVOLT_MEMBER(Time0),
    BRIVOLT_MEMBER(TimeK3),   BRIVOLT_MEMBER(TimeT3),   BRIVOLT_MEMBER(Shape1),
    BRIVOLT_MEMBER(Label8),   BRIVOLT_MEMBER(Label9),   BRIVOLT_MEMBER(Label10),
    BRIVOLT_MEMBER(Label12),  BRIVOLT_MEMBER(Label13),  BRIVOLT_MEMBER(Shape2),
    BRIVOLT_MEMBER(Image17),  BRIVOLT_MEMBER(Image18),  BRIVOLT_MEMBER(Image19),
    BRIVOLT_MEMBER(Label14),  BRIVOLT_MEMBER(Label15),  BRIVOLT_MEMBER(Button3),
};
#undef BRIVOLT_MEMBER

struct TCommand {
    TMember Control;
    THandler Handler;
};

constexpr TCommand Commands[] = {
    {&TForm1::Button1, &TForm1::Button1Click}, {&TForm1::Button2, &TForm1::Button2Click},
    {&TForm1::Button3, &TForm1::Button3Click}, {&TForm1::RB01, &TForm1::RB01Click},
    {&TForm1::RB02, &TForm1::RB02Click},       {&TForm1::RB03, &TForm1::RB03Click},
    {&TForm1::RB04, &TForm1::RB04Click},       {&TForm1::RB05, &TForm1::RB05Click},
    {&TForm1::RB06, &TForm1::RB06Click},       {&TForm1::RB07, &TForm1::RB07Click},
    {&TForm1::RB08, &TForm1::RB08Click},       {&TForm1::RB00, &TForm1::RB00Click},
    {&TForm1::RB10, &TForm1::RB10Click},       {&TForm1::RB11, &TForm1::RB11Click},
    {&TForm1::RB12, &TForm1::RB12Click},
};

void RegisterWindowClass(WNDPROC procedure) {
    static const ATOM atom = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;  // hands the dialog manager what it does not handle
        // The dialog manager keeps its state in these bytes.
        windowClass.cbWndExtra = std::max(DLGWINDOWEXTRA, 64);
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_MENU);
        windowClass.lpszClassName = WindowClass;
        return RegisterClassExW(&windowClass);
    }();
    (void)atom;
}

const wchar_t* ClassOf(form::TControlKind kind) {
    switch (kind) {
        case form::ckEdit:
            return L"EDIT";
        case form::ckRadioButton:
        case form::ckButton:
            return L"BUTTON";
        default:
            return L"STATIC";
    }
}

DWORD StyleOf(const form::TControlEntry& control) {
    switch (control.Kind) {
        case form::ckLabel:
            return SS_LEFTNOWORDWRAP | SS_NOPREFIX;
        case form::ckEdit:
            return WS_TABSTOP | ES_AUTOHSCROLL;
        case form::ckRadioButton:  // checking one makes it the group's only tab stop
            return BS_AUTORADIOBUTTON;
        case form::ckButton:
            return BS_PUSHBUTTON | WS_TABSTOP;
        case form::ckPicture:
        case form::ckLine:
            return SS_OWNERDRAW;
    }
    return 0;
}

// Tab stops first, in their tab order, then the rest: the dialog manager walks the children
// in the order they were created.
std::vector<std::size_t> CreationOrder() {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < std::size(form::FormControls); ++i) {
        order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        const int tabA = form::FormControls[a].TabOrder;
        const int tabB = form::FormControls[b].TabOrder;
        return (tabA < 0 ? INT32_MAX : tabA) < (tabB < 0 ? INT32_MAX : tabB);
    });
    return order;
}

// Image1 is picture 0.
int PictureIndex(std::string_view name) {
    return std::atoi(std::string(name.substr(std::string_view("Image").size())).c_str()) - 1;
}

// What a screen reader says for a control, through the accessibility layer's own store.
void SetAccessibleTexts(IAccPropServices& services, HWND control,
                        const form::TControlEntry& entry) {
    if (!entry.AccessibleName.empty()) {
        services.SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                PROPID_ACC_NAME, Utf16(entry.AccessibleName).c_str());
    }
    if (!entry.AccessibleDescription.empty()) {
        services.SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                PROPID_ACC_DESCRIPTION, Utf16(entry.AccessibleDescription).c_str());
    }
}

}  // namespace

TForm1::TForm1(const TPictures& decoded) : pictures(decoded) {
    RegisterWindowClass(&TForm1::WindowProc);
    dpi = GetDpiForSystem();
    const RECT rect = {Scaled(DesignedWindow.left), Scaled(DesignedWindow.top),
                       Scaled(DesignedWindow.right), Scaled(DesignedWindow.bottom)};
    CreateWindowExW(0, WindowClass, Utf16(form::FormCaption).c_str(),
                    WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    dpi = GetDpiForWindow(window);  // the density of the screen it opened on
    HINSTANCE instance = GetModuleHandleW(nullptr);
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_WINDOW),
                                                     IMAGE_ICON, 18, 16, LR_SHARED)));
    SendMessageW(window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM),
                                                     IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                     GetSystemMetrics(SM_CYICON), LR_SHARED)));
    CreateControls();
    LayOut();
    UpdateScrollBars();
    FormCreate();
}

TForm1::~TForm1() {
    if (IsWindow(window)) {
        DestroyWindow(window);
    }
    for (const auto& [key, font] : fonts) {
        DeleteObject(font);
    }
}

HWND& TForm1::Member(std::string_view name) {
    for (const TNamedMember& member : Members) {
        if (member.Name == name) {
            return this->*member.Member;
        }
    }
    std::abort();  // the form has a control this window does not know
}

int TForm1::ControlId(std::string_view name) {
    return FirstControlId + static_cast<int>(&form::FindControl(name) - form::FormControls);
}

const form::TControlEntry* TForm1::EntryOf(HWND control) const {
    const int index = GetDlgCtrlID(control) - FirstControlId;
    if (index < 0 || index >= static_cast<int>(std::size(form::FormControls))) {
        return nullptr;
    }
    return &form::FormControls[index];
}

void TForm1::CreateControls() {
    TComPtr<IAccPropServices> accessibility;
    CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                     accessibility.OutVoid());
    bool firstSelector = true;
    for (const std::size_t index : CreationOrder()) {
        const form::TControlEntry& entry = form::FormControls[index];
        // A group runs from one WS_GROUP to the next: the selectors are one, every other
        // control its own.
        const bool startsGroup = entry.Kind != form::ckRadioButton || firstSelector;
        firstSelector = firstSelector && entry.Kind != form::ckRadioButton;
        HWND control = CreateWindowExW(
            entry.Kind == form::ckEdit ? WS_EX_CLIENTEDGE : 0, ClassOf(entry.Kind),
            Utf16(entry.Text).c_str(),
            WS_CHILD | WS_VISIBLE | (startsGroup ? WS_GROUP : 0) | StyleOf(entry), 0, 0, 0, 0,
            window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + static_cast<int>(index))),
            GetModuleHandleW(nullptr), nullptr);
        Member(entry.Name) = control;
        if (entry.Kind == form::ckEdit) {
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no limit
        }
        if (entry.Checked) {
            SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);  // runs no handler
            shownSelector = control;
        }
        if (accessibility) {
            SetAccessibleTexts(*accessibility.Get(), control, entry);
        }
    }
}

int TForm1::Scaled(int pixels) const { return MulDiv(pixels, static_cast<int>(dpi), 96); }

HFONT TForm1::Font(int pointSize, bool bold) {
    const int points = pointSize != 0 ? pointSize : FormPointSize;
    HFONT& font = fonts[{points, bold}];
    if (font == nullptr) {
        // The texts are Russian: the Cyrillic set makes a Western system pick a face that has
        // the letters instead of its Western MS Sans Serif, which has none.
        font = CreateFontW(-MulDiv(points, static_cast<int>(dpi), 72), 0, 0, 0,
                           bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, FormFace);
    }
    return font;
}

void TForm1::LayOut() {
    const int scrollX = GetScrollPos(window, SB_HORZ);
    const int scrollY = GetScrollPos(window, SB_VERT);
    for (const form::TControlEntry& entry : form::FormControls) {
        HWND control = Member(entry.Name);
        SetWindowPos(control, nullptr, Scaled(entry.Rect.Left) - scrollX,
                     Scaled(entry.Rect.Top) - scrollY, Scaled(entry.Rect.Width),
                     Scaled(entry.Rect.Height), SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(Font(entry.PointSize, entry.Bold)), FALSE);
        if (entry.Kind == form::ckLabel) {
            FitToText(control);
        }
    }
    InvalidateRect(window, nullptr, TRUE);
}

// A label keeps its place and height and takes the width of its text, so a long figure grows
// to the right.
void TForm1::FitToText(HWND label) {
    const int length = GetWindowTextLengthW(label);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(label, text.data(), length + 1);
    HDC dc = GetDC(label);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), length, &size);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    RECT rect{};
    GetWindowRect(label, &rect);
    SetWindowPos(label, nullptr, 0, 0, size.cx, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string TForm1::Text(std::string_view control) const {
    HWND handle = const_cast<TForm1*>(this)->Member(control);
    const int length = GetWindowTextLengthW(handle);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return Utf8(text);
}

void TForm1::SetText(std::string_view control, std::string_view text) {
    HWND handle = Member(control);
    SetWindowTextW(handle, Utf16(text).c_str());
    if (const form::TControlEntry* entry = EntryOf(handle); entry->Kind == form::ckLabel) {
        FitToText(handle);
    }
}

void TForm1::FormCreate() { form::FormCreated(*this); }
void TForm1::Button1Click() { form::Calculate(*this); }
void TForm1::Button2Click() { form::Reset(*this); }

void TForm1::Button3Click() {
    MessageBoxW(window, Utf16(AboutText()).c_str(), Utf16(form::AboutCaption).c_str(), MB_OK);
}

void TForm1::RB01Click() { form::SelectorChecked(*this, "RB01"); }
void TForm1::RB02Click() { form::SelectorChecked(*this, "RB02"); }
void TForm1::RB03Click() { form::SelectorChecked(*this, "RB03"); }
void TForm1::RB04Click() { form::SelectorChecked(*this, "RB04"); }
void TForm1::RB05Click() { form::SelectorChecked(*this, "RB05"); }
void TForm1::RB06Click() { form::SelectorChecked(*this, "RB06"); }
void TForm1::RB07Click() { form::SelectorChecked(*this, "RB07"); }
void TForm1::RB08Click() { form::SelectorChecked(*this, "RB08"); }
void TForm1::RB00Click() { form::SelectorChecked(*this, "RB00"); }
void TForm1::RB10Click() { form::SelectorChecked(*this, "RB10"); }
void TForm1::RB11Click() { form::SelectorChecked(*this, "RB11"); }
void TForm1::RB12Click() { form::SelectorChecked(*this, "RB12"); }

void TForm1::Command(HWND control, WORD notification) {
    if (notification != BN_CLICKED || control == nullptr) {
        return;
    }
    const form::TControlEntry* entry = EntryOf(control);
    if (entry != nullptr && entry->Kind == form::ckRadioButton) {
        SelectorClicked(control);
        return;
    }
    for (const TCommand& command : Commands) {
        if (this->*command.Control == control) {
            (this->*command.Handler)();
        }
    }
}

void TForm1::SelectorClicked(HWND selector) {
    if (SendMessageW(selector, BM_GETCHECK, 0, 0) != BST_CHECKED || selector == shownSelector) {
        return;
    }
    shownSelector = selector;
    for (const TCommand& command : Commands) {
        if (this->*command.Control == selector) {
            (this->*command.Handler)();
        }
    }
}

void TForm1::DrawBox(const DRAWITEMSTRUCT& item) {
    const form::TControlEntry* entry = EntryOf(item.hwndItem);
    if (entry == nullptr) {
        return;
    }
    if (entry->Kind == form::ckLine) {
        FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return;
    }
    // The box is transparent: the window's background shows where the picture does not reach.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_MENU));
    const TPicture& picture = pictures[static_cast<std::size_t>(PictureIndex(entry->Name))];
    if (picture.Empty()) {
        return;  // a damaged picture leaves its box empty
    }
    // Unscaled from the top-left corner: a larger picture loses its last rows and columns.
    const int width = std::min(picture.Width, PictureBox);
    const int height = std::min(picture.Height, PictureBox);
    std::vector<uint32_t> shown;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            shown.push_back(picture.Pixel(x, y));
        }
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Each picture pixel becomes a solid block on a denser screen, never a blur.
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    StretchDIBits(item.hDC, item.rcItem.left, item.rcItem.top, Scaled(width), Scaled(height), 0, 0,
                  width, height, shown.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void TForm1::UpdateScrollBars() {
    const form::TRect extent = form::ControlsExtent();
    RECT client{};
    GetClientRect(window, &client);
    const int sizes[] = {Scaled(extent.Width), Scaled(extent.Height)};
    const int pages[] = {client.right, client.bottom};
    for (const int bar : {SB_HORZ, SB_VERT}) {
        const int before = GetScrollPos(window, bar);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        info.nMax = sizes[bar] - 1;
        info.nPage = static_cast<UINT>(std::max(0, pages[bar]));
        SetScrollInfo(window, bar, &info, TRUE);
        const int after = GetScrollPos(window, bar);
        if (after != before) {
            ScrollWindowEx(window, bar == SB_HORZ ? before - after : 0,
                           bar == SB_VERT ? before - after : 0, nullptr, nullptr, nullptr, nullptr,
                           SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
        }
    }
}

void TForm1::Scroll(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    const int line = Scaled(8);
    const int page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP:
            position -= line;
            break;
        case SB_LINEDOWN:
            position += line;
            break;
        case SB_PAGEUP:
            position -= page;
            break;
        case SB_PAGEDOWN:
            position += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = info.nMin;
            break;
        case SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
    }
    position = std::clamp(position, 0, std::max(0, info.nMax - page + 1));
    if (position != info.nPos) {
        SetScrollPos(window, bar, position, TRUE);
        ScrollWindowEx(window, bar == SB_HORZ ? info.nPos - position : 0,
                       bar == SB_VERT ? info.nPos - position : 0, nullptr, nullptr, nullptr,
                       nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    }
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    if (form == nullptr) {
        return DefDlgProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return form->Handle(message, wParam, lParam);
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // IDOK and IDCANCEL, which the dialog manager sends for Enter and Escape, do
            // nothing: the window has no default and no cancel button.
            Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case WM_CTLCOLORDLG:
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_MENU));
        case WM_CTLCOLORSTATIC: {
            const form::TControlEntry* entry = EntryOf(reinterpret_cast<HWND>(lParam));
            const int background = entry != nullptr && entry->Filled ? COLOR_BTNFACE : COLOR_MENU;
            auto* dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(background));
            SetTextColor(dc, entry != nullptr && entry->Filled ? RGB(0, 0, 0)
                                                               : GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
        }
        case WM_DRAWITEM:
            DrawBox(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_SIZE:
            UpdateScrollBars();
            return 0;
        case WM_HSCROLL:
            Scroll(SB_HORZ, LOWORD(wParam));
            return 0;
        case WM_VSCROLL:
            Scroll(SB_VERT, LOWORD(wParam));
            return 0;
        case WM_DPICHANGED: {
            dpi = HIWORD(wParam);
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            std::map<std::pair<int, bool>, HFONT> previous;
            previous.swap(fonts);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            LayOut();
            UpdateScrollBars();
            for (const auto& [key, font] : previous) {
                DeleteObject(font);
            }
            return 0;
        }
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefDlgProcW(window, message, wParam, lParam);
    }
}
