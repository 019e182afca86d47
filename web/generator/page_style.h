// SPDX-License-Identifier: GPL-3.0-or-later
// The page's layout, from the control table: each control at its designed rectangle in the
// window's area, and, on a screen narrower than that area, in its row of the phone layout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_entry.h"

namespace web {

std::string LayoutCss(const std::vector<form::TControlEntry>& controls);

// The page's whole style: the hand-written one, whose phone rules stand in an "@media (--phone)"
// block that takes the layout's own breakpoint, then the layout. None without such a block.
std::optional<std::string> PageCss(std::string handWritten,
                                   const std::vector<form::TControlEntry>& controls);

}  // namespace web
