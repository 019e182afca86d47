// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's one window on Windows: a window of standard child controls laid out from the
// shared control table. It only binds its controls to the commands of the form layer.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "form/commands.h"
#include "form/control_entry.h"
#include "win32/pictures.h"

class TForm1 final : public form::TControlTexts {
public:
    // Creates the window, hidden, with every control, and runs FormCreate.
    explicit TForm1(const TPictures& pictures);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window; }
    // The child window identifier of the control of that name.
    static int ControlId(std::string_view name);

    void FormCreate();
    void Button1Click();  // "Посчитать"
    void Button2Click();  // "Сброс"
    void Button3Click();  // "?"
    void RB01Click();
    void RB02Click();
    void RB03Click();
    void RB04Click();
    void RB05Click();
    void RB06Click();
    void RB07Click();
    void RB08Click();
    void RB00Click();
    void RB10Click();
    void RB11Click();
    void RB12Click();

    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, std::string_view text) override;

    // The controls, in the form's order of declaration.
    HWND RB01{}, RB02{}, RB03{}, RB04{}, RB05{}, RB06{}, RB07{}, RB08{}, RB00{}, RB10{}, RB12{};
    HWND Label1{}, CostOne2{}, CostOne1{}, CostOne3{}, RB11{}, Button1{}, Label7{};
    HWND Cost2{}, Cost1{}, Cost3{};
    HWND Kol01{}, Kol02{}, Kol03{}, Kol04{}, Kol05{}, Kol06{};
    HWND Kol07{}, Kol08{}, Kol09{}, Kol10{}, Kol11{}, Kol12{};
    HWND PeopOne{}, PeopAll{};
    HWND Image1{}, Image2{}, Image3{}, Image4{}, Image5{}, Image6{}, Image7{}, Image8{};
    HWND Image9{}, Image10{}, Image11{}, Image12{}, Image13{}, Image14{}, Image15{}, Image16{};
    HWND Label2{}, Button2{}, Kaz{}, Kon{}, Mas{}, Label3{}, Label4{}, Label5{}, Label19{};
    HWND Time1{}, Time2{}, Time3{}, Label6{}, TimeK0{}, TimeK1{}, TimeK2{};
    HWND Label11{}, TimeT0{}, TimeT1{}, TimeT2{}, Time0{}, TimeK3{}, TimeT3{};
    HWND Shape1{}, Label8{}, Label9{}, Label10{}, Label12{}, Label13{}, Shape2{};
    HWND Image17{}, Image18{}, Image19{}, Label14{}, Label15{}, Button3{};

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND& Member(std::string_view name);
    const form::TControlEntry* EntryOf(HWND control) const;
    void CreateControls();
    void LayOut();  // positions, sizes and fonts for the window's current density
    void FitToText(HWND label);
    HFONT Font(int pointSize, bool bold);
    int Scaled(int pixels) const;
    void Command(HWND control, WORD notification);
    void SelectorClicked(HWND selector);
    void DrawBox(const DRAWITEMSTRUCT& item);
    void Scroll(int bar, WORD request);
    void UpdateScrollBars();

    HWND window{};
    // The selector whose handler ran last: a click on it runs nothing again. The system
    // itself keeps the tab stop on the checked selector.
    HWND shownSelector{};
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    TPictures pictures;
    std::map<std::pair<int, bool>, HFONT> fonts;  // by point size and weight, for this dpi
};
