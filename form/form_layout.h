// SPDX-License-Identifier: GPL-3.0-or-later
// The stored form's controls, looked up by name, and what follows from them.
#pragma once

#include <cstddef>
#include <string_view>

#include "form/control_entry.h"
#include "form_table.h"  // generated from the stored form

namespace form {

// The control of that name; a name the form does not have is a programming error, so it
// stops the program rather than giving a window a control that is not there.
const TControlEntry& FindControl(std::string_view name);

// Where a control stands in FormControls: what the windows index their own tables by.
inline std::size_t ControlIndex(const TControlEntry& entry) {
    return static_cast<std::size_t>(&entry - FormControls);
}

// Right and bottom edge of the area the controls cover; scroll bars appear below it.
TRect ControlsExtent();

}  // namespace form
