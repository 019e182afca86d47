// SPDX-License-Identifier: GPL-3.0-or-later
// The control table as JSON, for the page's tests: they check the page against the same table
// the page was written from.
#pragma once

#include <string>
#include <vector>

#include "form/control_entry.h"
#include "web/generator/page_html.h"

namespace web {

std::string ControlListJson(const std::vector<form::TControlEntry>& controls,
                            const TInitialTexts& initial);

}  // namespace web
