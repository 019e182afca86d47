// SPDX-License-Identifier: GPL-3.0-or-later
// The page itself, written from the control table, so that the whole window, with its texts and
// pictures, is on screen before any script runs.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_entry.h"

namespace web {

// The texts every control shows when the page opens, by control name.
using TInitialTexts = std::map<std::string, std::string, std::less<>>;

struct TPageTexts {
    std::string_view Title;        // the window's caption
    std::string_view ShortName;    // the caption without the version
    std::string_view Description;  // what the program is, for search engines
    std::string_view AboutCaption;
    std::string_view AboutText;  // lines ending in CR LF
};

std::string PageHtml(const std::vector<form::TControlEntry>& controls, const TInitialTexts& initial,
                     const TPageTexts& texts);

// & < > " as references, so no text ever becomes markup.
std::string EscapeHtml(std::string_view text);

}  // namespace web
