// SPDX-License-Identifier: GPL-3.0-or-later
// What the user is told when the program cannot go on: a message box in Russian, which needs no
// memory of the program's own, so that it can be shown when memory has run out.
#pragma once

#include <windows.h>

#include <exception>

void ReportFailure(HWND owner, std::exception_ptr failure) noexcept;
