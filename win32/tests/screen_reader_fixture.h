// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader walking the window's client area must meet, in this order: row by row
// from the top, each row from the left; the decorative pictures and the lines are not there.
// Child n of the window's accessible object is the n-th of these.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 70> ReadingOrder = {
    "Label2",   "Button3",  "RB01",     "Kol01",    "RB05",     "Kol05",    "RB00",
    "Kol09",    "RB02",     "Kol02",    "RB06",     "Kol06",    "RB10",     "Kol10",
    "RB03",     "Kol03",    "RB07",     "Kol07",    "RB11",     "Kol11",    "RB04",
    "Kol04",    "RB08",     "Kol08",    "RB12",     "Kol12",    "Label14",  "Label3",
    "Kaz",      "Label4",   "Kon",      "Label5",   "Mas",      "Image13",  "Image14",
    "Image15",  "Image16",  "Label1",   "CostOne1", "CostOne2", "CostOne3", "PeopOne",
    "Label7",   "Cost1",    "Cost2",    "Cost3",    "PeopAll",  "Label15",  "Label13",
    "Label8",   "Label9",   "Label10",  "Label12",  "Button1",  "Label19",  "Time0",
    "Time1",    "Time2",    "Time3",    "Label6",   "TimeK0",   "TimeK1",   "TimeK2",
    "TimeK3",   "Button2",  "Label11",  "TimeT0",   "TimeT1",   "TimeT2",   "TimeT3",
};

// The child identifier a screen reader is given for the control of that name; 0 for none.
constexpr long ReadingChildId(std::string_view name) {
    for (std::size_t i = 0; i < ReadingOrder.size(); ++i) {
        if (ReadingOrder[i] == name) {
            return static_cast<long>(i) + 1;
        }
    }
    return 0;
}
