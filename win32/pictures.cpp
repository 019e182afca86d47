// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/pictures.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Reads the stored bitmaps out of the program's resources into pixel arrays with the top row
// first. LoadPictures goes through PictureNames, StoredPicture finds the bytes for a name, and
// PictureFromBitmap checks and copies them. A failure at either step travels on as an empty span
// or picture, not as an exception.
constexpr LONG MaxSide = 4096;

}  // namespace

TPicture PictureFromBitmap(std::span<const std::byte> resource) {
    BITMAPINFOHEADER header{};
    if (resource.size() < sizeof header) {
        return {};
    }
    // Copied out, since a span of bytes promises no alignment for the header.
    std::memcpy(&header, resource.data(), sizeof header);
    const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    if (header.biSize != sizeof header || header.biBitCount != 32 ||
        header.biCompression != BI_RGB || header.biWidth <= 0 || header.biWidth > MaxSide ||
        height == 0 || height > MaxSide) {
        return {};
    }
    TPicture picture;
    picture.Width = static_cast<int>(header.biWidth);
    picture.Height = static_cast<int>(height);
    const std::size_t count = static_cast<std::size_t>(picture.Width) * picture.Height;
    // The subtraction cannot wrap, as the size was checked against the header above; the side
    // limit keeps count at 16,777,216 or less.
    if (resource.size() - sizeof header < count * sizeof(uint32_t)) {
        return {};  // cut short: a part of a picture is never shown
    }
    picture.Pixels.resize(count);
    std::memcpy(picture.Pixels.data(), resource.data() + sizeof header, count * sizeof(uint32_t));
    if (header.biHeight > 0) {  // rows from the bottom
        // Swaps rows in pairs from the outside in: with 3 rows, row 0 changes places with row 2
        // and row 1 stays.
        for (int y = 0; y < picture.Height / 2; ++y) {
            std::swap_ranges(picture.Pixels.begin() + y * picture.Width,
                             picture.Pixels.begin() + (y + 1) * picture.Width,
                             picture.Pixels.end() - (y + 1) * picture.Width);
        }
    }
    return picture;
}

std::span<const std::byte> StoredPicture(std::string_view name) {
    const std::wstring resourceName(name.begin(), name.end());  // a control name is ASCII
    HRSRC resource = FindResourceW(nullptr, resourceName.c_str(), RT_BITMAP);
    HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
    if (loaded == nullptr) {
        return {};
    }
    // The span points into the loaded module itself, so nobody frees it.
    return {static_cast<const std::byte*>(LockResource(loaded)),
            static_cast<std::size_t>(SizeofResource(nullptr, resource))};
}

TPictures LoadPictures() {
    TPictures pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i] = PictureFromBitmap(StoredPicture(PictureNames[i]));
    }
    return pictures;
}
