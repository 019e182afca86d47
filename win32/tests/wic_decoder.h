// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' own reading of the stored JPEG files, by the Windows Imaging Component: a second
// decoder, apart from the one the build uses, to compare what the window shows with.
#pragma once

#include <string>

#include "win32/pictures.h"

// Needs COM initialised on the calling thread. Empty when the file cannot be read or decoded.
TPicture DecodeJpegFile(const std::wstring& path);

// Picture `number` (1 for Image1) as the file in `folder` holds it.
TPicture PictureFile(const std::wstring& folder, int number);
