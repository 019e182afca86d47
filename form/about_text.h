// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the about box.
#pragma once

#include <string>
#include <string_view>

// Seven lines, each ending in CR LF, the last one too.
std::string AboutText(std::string_view creditLine, std::string_view contactLine,
                      std::string_view accountId);

// The same with the texts fixed when the program was built.
std::string AboutText();
