// SPDX-License-Identifier: GPL-3.0-or-later
// The window's nineteen pictures: JPEG files in the program's resources, decoded by the Windows
// Imaging Component.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int PictureCount = 19;

// 32-bit BGRA pixels, rows from the top; empty when the data could not be decoded.
struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;

    bool Empty() const { return Pixels.empty(); }
    uint32_t Pixel(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

// Image1 … Image19, in that order.
using TPictures = std::array<TPicture, PictureCount>;

// Needs COM initialised on the calling thread.
TPicture DecodePicture(std::span<const std::byte> jpeg);

// The bytes of picture `index` (0 for Image1) as stored in the program.
std::span<const std::byte> StoredPicture(int index);

// Every picture; a damaged one comes back empty, and its box stays empty.
TPictures DecodePictures();
