// SPDX-License-Identifier: GPL-3.0-or-later
// Elements of the page that are not controls of the form, named once for the page and the module.
#pragma once

#include <string_view>

namespace web {

inline constexpr std::string_view FormElement = "Form1";   // holds the controls
inline constexpr std::string_view LiveRegion = "Spoken";   // what a screen reader is told
inline constexpr std::string_view AboutDialog = "About";   // the «?» box
inline constexpr std::string_view SelectorGroup = "unit";  // the selectors' radio group
inline constexpr std::string_view FailureNotice = "Failure";  // shown when the module cannot run

}  // namespace web
