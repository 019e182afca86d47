// SPDX-License-Identifier: GPL-3.0-or-later
// The form layer speaks UTF-8; Windows' own functions take UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);
