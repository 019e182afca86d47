// SPDX-License-Identifier: GPL-3.0-or-later
// The window's nineteen pictures, embedded in the program as JPEG files.
#pragma once

#include <QImage>
#include <array>

inline constexpr int PictureCount = 19;

// Image1 … Image19, in that order.
using TPictures = std::array<QImage, PictureCount>;

// Makes the embedded files (pictures and icons) readable; safe to call more than once.
void RegisterAssets();

// Decodes every picture; a damaged one comes back null, and its box stays empty. It needs no
// QApplication, so it can run on another thread while the application starts.
TPictures DecodePictures();
