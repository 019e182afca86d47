// SPDX-License-Identifier: GPL-3.0-or-later
// The page's layout, from the control table: each control at its designed rectangle in the
// window's area, and, on a screen narrower than that area, in its row of the phone layout.
#pragma once

#include <string>
#include <vector>

#include "form/control_entry.h"

namespace web {

std::string LayoutCss(const std::vector<form::TControlEntry>& controls);

}  // namespace web
