// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/generator/phone_layout.h"

#include <algorithm>
#include <climits>
#include <map>
#include <tuple>

#include "form/form_layout.h"

namespace web {
namespace {

using form::TControlEntry;
using TControls = std::vector<const TControlEntry*>;

// The widest picture box; the figures' labels are narrower.
constexpr int PictureWidth = [] {
    // Taken from the form's own table, not from the list given to PhoneLayout. PlaceFigures treats
    // a wider control that is no edit as a caption.
    int width = 0;
    for (const TControlEntry& control : form::FormControls) {
        if (control.Kind == form::ckPicture) {
            width = std::max(width, control.Rect.Width);
        }
    }
    return width;
}();

// Section, phase (-1 the line, 0 above the side-by-side groups, 1 those groups, 2 below),
// group, top, and the place within the band (a caption before its figures).
using TRowKey = std::tuple<int, int, int, int, int>;

// Top and Bottom are those of the band's first control and do not grow as others join; Bottom is
// exclusive.
struct TBand {
    int Top;
    int Bottom;
    TControls Controls;
};

// The key alone decides the row: Cell.Row stays 0 until NumberRows has sorted all the cells.
struct TPlacedCell {
    TRowKey Key;
    TPhoneCell Cell;
};

bool IsEdit(const TControlEntry* control) { return control->Kind == form::ckEdit; }

// Controls whose middle lies within the first one's height share its band.
std::vector<TBand> Bands(TControls controls) {
    // Sorted by top, a control can only join the last band or open a new one, so one pass is
    // enough.
    std::sort(controls.begin(), controls.end(), [](auto* a, auto* b) {
        return std::tie(a->Rect.Top, a->Rect.Left) < std::tie(b->Rect.Top, b->Rect.Left);
    });
    std::vector<TBand> bands;
    for (const TControlEntry* control : controls) {
        const int middle = control->Rect.Top + control->Rect.Height / 2;
        // A first control at top 10 with height 20 makes the band 10 to 30: one at 18 of the same
        // height has its middle at 28 and joins, one at 20 has it at 30 and opens the next band.
        if (bands.empty() || middle >= bands.back().Bottom) {
            bands.push_back({control->Rect.Top, control->Rect.Top + control->Rect.Height, {}});
        }
        bands.back().Controls.push_back(control);
    }
    return bands;
}

// A single edit makes no groups; its band is laid out by PlaceFigures.
bool HoldsGroups(const TBand& band) {
    return std::count_if(band.Controls.begin(), band.Controls.end(), IsEdit) > 1;
}

// The group of a control in a band of groups: the first edit at or after its left edge.
int GroupOf(const TBand& band, const TControlEntry& control) {
    // Counts the edits that end at or before the control's left edge. With edits at 50 to 80 and
    // 150 to 180, a control at 90 is in group 1, and the first edit itself in group 0.
    return static_cast<int>(std::count_if(band.Controls.begin(), band.Controls.end(), [&](auto* e) {
        return IsEdit(e) && e->Rect.Left + e->Rect.Width <= control.Rect.Left;
    }));
}

void PlaceGroups(const TBand& band, int section, std::vector<TPlacedCell>& cells) {
    for (const TControlEntry* control : band.Controls) {
        // The group comes before the top in the key, so where several bands hold groups, the first
        // group's rows from all of them stand above the second group's.
        const TRowKey key{section, 1, GroupOf(band, *control), band.Top, 0};
        // Ends are exclusive, like CSS grid lines: a picture takes column 1, an edit the last one,
        // and anything else spans the columns between.
        int start = 2;
        int end = PhoneColumns;
        if (control->Kind == form::ckPicture) {
            std::tie(start, end) = std::pair{1, 2};
        } else if (IsEdit(control)) {
            std::tie(start, end) = std::pair{PhoneColumns, PhoneColumns + 1};
        }
        cells.push_back({key, {control->Name, 0, start, end}});
    }
}

void PlaceFigures(const TBand& band, int section, int phase, std::vector<TPlacedCell>& cells) {
    int captions = 0;
    int figures = 0;
    for (const TControlEntry* control : band.Controls) {  // left to right
        // A caption takes a full row of its own. Its place counts from 0, far below the figures'
        // INT_MAX / 2, so captions come first in the band.
        if (control->Rect.Width > PictureWidth && !IsEdit(control)) {
            cells.push_back({{section, phase, 0, band.Top, captions++},
                             {control->Name, 0, 1, PhoneColumns + 1}});
            continue;
        }
        const int figureColumns = PhoneColumns - 1;
        // Figures wrap, leaving column 1 free. Were PhoneColumns 5, four would fit in a row and
        // the fifth, with figures at 4, would start the next row in column 2. The row must be
        // worked out before figures is incremented.
        const int row = INT_MAX / 2 + figures / figureColumns;
        const int column = 2 + figures++ % figureColumns;
        cells.push_back(
            {{section, phase, 0, band.Top, row}, {control->Name, 0, column, column + 1}});
    }
}

void PlaceSection(const TControls& controls, int section, std::vector<TPlacedCell>& cells) {
    const std::vector<TBand> bands = Bands(controls);
    bool groupsSeen = false;
    for (const TBand& band : bands) {
        // Bands come from top to bottom, so once groups are seen, each band without them gets
        // phase 2 and lands below all the section's groups, even if it stood between two bands of
        // them.
        if (HoldsGroups(band)) {
            groupsSeen = true;
            PlaceGroups(band, section, cells);
        } else {
            PlaceFigures(band, section, groupsSeen ? 2 : 0, cells);
        }
    }
}

// The buttons in their tab order; a square one takes one column, the others share the rest.
void PlaceButtons(TControls buttons, std::vector<TPlacedCell>& cells) {
    std::sort(buttons.begin(), buttons.end(),
              [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
    const auto squares = std::count_if(buttons.begin(), buttons.end(), [](auto* button) {
        return button->Rect.Width == button->Rect.Height;
    });
    const auto others = static_cast<int>(buttons.size() - squares);
    // The share rounds down: 6 columns with one square and two others give 2 each and leave one
    // column empty. Without others the 1 only avoids a division by zero.
    const int share = others > 0 ? static_cast<int>((PhoneColumns - squares) / others) : 1;
    int column = 1;
    for (const TControlEntry* button : buttons) {
        const int width = button->Rect.Width == button->Rect.Height ? 1 : share;
        // The same key for every button puts them all in one row, and INT_MAX as the section makes
        // it the last.
        cells.push_back({{INT_MAX, 0, 0, 0, 0}, {button->Name, 0, column, column + width}});
        column += width;
    }
}

// Each distinct key is one row, in the keys' order.
std::vector<TPhoneCell> NumberRows(std::vector<TPlacedCell> cells) {
    // Sorting brings equal keys together, which the comparison with the previous cell relies on;
    // being stable, it keeps cells of one row in the order they were placed.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto& a, const auto& b) { return a.Key < b.Key; });
    std::vector<TPhoneCell> layout;
    int row = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Rows count from 1, as CSS grid rows do: keys A, A, B give rows 1, 1, 2.
        if (i == 0 || cells[i].Key != cells[i - 1].Key) {
            ++row;
        }
        layout.push_back(cells[i].Cell);
        layout.back().Row = row;
    }
    return layout;
}

}  // namespace

std::vector<TPhoneCell> PhoneLayout(const std::vector<form::TControlEntry>& controls) {
    std::vector<int> lineTops;
    for (const TControlEntry& control : controls) {
        if (control.Kind == form::ckLine) {
            lineTops.push_back(control.Rect.Top);
        }
    }
    // upper_bound below needs the tops in ascending order.
    std::sort(lineTops.begin(), lineTops.end());
    std::map<int, TControls> sections;
    TControls buttons;
    std::vector<TPlacedCell> cells;
    for (const TControlEntry& control : controls) {
        // The section is the number of lines at or above the control's top. With lines at 100 and
        // 200, a control at 50 is in section 0 and one at 150 in section 1; the line at 100 counts
        // itself, so it opens section 1.
        const int section =
            static_cast<int>(std::upper_bound(lineTops.begin(), lineTops.end(), control.Rect.Top) -
                             lineTops.begin());
        if (control.Kind == form::ckButton) {
            // Buttons leave their section, wherever they stand on the form, and share the final
            // row.
            buttons.push_back(&control);
        } else if (control.Kind == form::ckLine) {
            cells.push_back({{section, -1, 0, 0, 0}, {control.Name, 0, 1, PhoneColumns + 1}});
        } else {
            sections[section].push_back(&control);
        }
    }
    for (const auto& [section, members] : sections) {
        PlaceSection(members, section, cells);
    }
    PlaceButtons(buttons, cells);
    return NumberRows(cells);
}

}  // namespace web
