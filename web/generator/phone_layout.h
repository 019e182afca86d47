// SPDX-License-Identifier: GPL-3.0-or-later
// Where each control goes on a screen narrower than the window: one column of rows, derived from
// the designed rectangles so that a changed form rearranges itself.
#pragma once

#include <string_view>
#include <vector>

#include "form/control_entry.h"

namespace web {

// Columns of the phone grid: a narrow first one for the pictures, then four for the figures.
inline constexpr int PhoneColumns = 5;

struct TPhoneCell {
    std::string_view Name;
    int Row;          // from 1
    int ColumnStart;  // from 1
    int ColumnEnd;    // one past the last
};

// Rows, in order:
// - the window is cut into sections by its lines, each line starting its section;
// - in a section, controls on one height form a band; a band with several edits holds several
//   groups side by side (a picture, its selector and its count), and each group becomes a row,
//   column after column, between the section's bands above and below them;
// - in any other band, a wide label gets a row of its own, and the narrow controls (pictures,
//   figures) share the next row, one per figure column;
// - the buttons come last, in one row.
std::vector<TPhoneCell> PhoneLayout(const std::vector<form::TControlEntry>& controls);

}  // namespace web
