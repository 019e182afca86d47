// SPDX-License-Identifier: GPL-3.0-or-later
// A text as a JSON string.
#pragma once

#include <string>
#include <string_view>

namespace web {

std::string JsonString(std::string_view text);

}  // namespace web
