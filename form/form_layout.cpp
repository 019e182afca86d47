// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form_layout.h"

#include <algorithm>
#include <cstdlib>

namespace form {

// Answers questions about the form by walking its control table; the reference returned is to the
// table's own entry, which ControlIndex needs.
const TControlEntry& FindControl(std::string_view name) {
    for (const TControlEntry& control : FormControls) {
        if (control.Name == name) {
            return control;
        }
    }
    std::abort();
}

TRect ControlsExtent() {
    TRect extent{0, 0, 0, 0};
    for (const TControlEntry& control : FormControls) {
        // Edges count, not sizes: Left 10 with Width 50 reaches 60.
        extent.Width = std::max(extent.Width, control.Rect.Left + control.Rect.Width);
        extent.Height = std::max(extent.Height, control.Rect.Top + control.Rect.Height);
    }
    return extent;
}

}  // namespace form
