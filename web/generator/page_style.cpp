// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/generator/page_style.h"

#include <cstdio>

#include "form/form_layout.h"
#include "page_settings.h"  // generated
#include "web/generator/page_names.h"
#include "web/generator/phone_layout.h"

namespace web {
namespace {

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// A label is as wide as its text and grows to the right; every other control has its width.
std::string DesktopRule(const form::TControlEntry& control) {
    const form::TRect& r = control.Rect;
    std::string rule = "#" + std::string(control.Name) + "{left:" + Px(r.Left) +
                       ";top:" + Px(r.Top) + ";height:" + Px(r.Height);
    if (control.Kind == form::ckLabel) {
        rule += ";line-height:" + Px(r.Height);
    } else {
        rule += ";width:" + Px(r.Width);
    }
    return rule + "}\n";
}

// Narrower than the window, or touched with a finger: the phone's rows.
std::string PhoneQuery() {
    return "(max-width:" + Px(form::DesignedClientArea.Width - 1) + "),(pointer:coarse)";
}

// A picture keeps its box on a phone too, where every other control fills its cell.
std::string PhonePictureRule(const form::TControlEntry& control) {
    return "main#" + std::string(FormElement) + ">#" + std::string(control.Name) +
           "{width:" + Px(control.Rect.Width) + ";height:" + Px(control.Rect.Height) + "}\n";
}

std::string PhoneRule(const TPhoneCell& cell) {
    return "#" + std::string(cell.Name) + "{grid-row:" + std::to_string(cell.Row) +
           ";grid-column:" + std::to_string(cell.ColumnStart) + "/" +
           std::to_string(cell.ColumnEnd) + "}\n";
}

}  // namespace

std::string LayoutCss(const std::vector<form::TControlEntry>& controls) {
    std::string css = "/* Generated from the stored form when the page is built. */\n";
    css += "#" + std::string(FormElement) + "{width:" + Px(form::DesignedClientArea.Width) +
           ";height:" + Px(form::DesignedClientArea.Height) + "}\n";
    css += "body,#" + std::string(FormElement) + "{background:" + std::string(ThemeColour) + "}\n";
    for (const form::TControlEntry& control : controls) {
        css += DesktopRule(control);
    }
    css += "@media " + PhoneQuery() + "{\n";
    for (const TPhoneCell& cell : PhoneLayout(controls)) {
        css += PhoneRule(cell);
    }
    for (const form::TControlEntry& control : controls) {
        if (control.Kind == form::ckPicture) {
            css += PhonePictureRule(control);
        }
    }
    return css + "}\n";
}

std::optional<std::string> PageCss(std::string handWritten,
                                   const std::vector<form::TControlEntry>& controls) {
    constexpr std::string_view phone = "@media (--phone)";
    const std::size_t at = handWritten.find(phone);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    handWritten.replace(at, phone.size(), "@media " + PhoneQuery());
    return handWritten + LayoutCss(controls);
}

}  // namespace web
