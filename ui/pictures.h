// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures, embedded in the program as JPEG files.
#pragma once

#include <QImage>
#include <array>

#include "form_lists.h"  // generated from the stored form

#define BRIVOLT_COUNT_PICTURE(name, number) +1
inline constexpr int PictureCount = 0 BRIVOLT_FORM_PICTURES(BRIVOLT_COUNT_PICTURE);
#undef BRIVOLT_COUNT_PICTURE

// In the form's order of its pictures.
using TPictures = std::array<QImage, PictureCount>;

// Makes the embedded files (pictures and icons) readable; safe to call more than once.
void RegisterAssets();

// Decodes every picture; a damaged one comes back null, and its box stays empty. It needs no
// QApplication, so it can run on another thread while the application starts.
TPictures DecodePictures();
