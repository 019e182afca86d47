// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures: decoded when the program is built and stored in its resources as
// 32-bit bitmaps, which the window paints from memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "form_lists.h"  // generated from the stored form

#define BRIVOLT_COUNT_PICTURE(name, number) +1
inline constexpr int PictureCount = 0 BRIVOLT_FORM_PICTURES(BRIVOLT_COUNT_PICTURE);
#undef BRIVOLT_COUNT_PICTURE

// The picture controls in the form's order; each one's resource is named after it.
#define BRIVOLT_PICTURE_NAME(name, number) #name,
inline constexpr std::array<std::string_view, PictureCount> PictureNames = {
    BRIVOLT_FORM_PICTURES(BRIVOLT_PICTURE_NAME)};
#undef BRIVOLT_PICTURE_NAME

// 32-bit BGRX pixels, rows from the top; empty when the stored bitmap is not whole.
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

// In the order of PictureNames.
using TPictures = std::array<TPicture, PictureCount>;

// A bitmap resource as stored: a BITMAPINFOHEADER and the pixels. Only a 32-bit uncompressed
// bitmap of at most 4096 pixels a side whose pixels are all there is copied; anything else
// gives an empty picture.
TPicture PictureFromBitmap(std::span<const std::byte> resource);

// The resource of the picture control `name`; empty when the program lacks it.
std::span<const std::byte> StoredPicture(std::string_view name);

// Every picture; one that is not whole comes back empty, and its box stays empty.
TPictures LoadPictures();
