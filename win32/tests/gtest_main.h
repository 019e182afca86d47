// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's GoogleTest programs share: COM on the test thread for the second decoder
// and the accessible objects, and the folder of the pictures' files, the one argument left
// after GoogleTest's own.
#pragma once

#include <string>

// The folder given on the command line, as a Windows path.
const std::wstring& PictureFolder();
