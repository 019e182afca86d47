// SPDX-License-Identifier: GPL-3.0-or-later
// The form's fonts at one screen density: each size and weight created once, on first use,
// and deleted with the cache. They are the form's own face, which the program carries, so the
// texts measure as the form was drawn on a system of any language.
#pragma once

#include <windows.h>

#include <map>
#include <utility>

#include "win32/gdi.h"

class TFormFonts {
public:
    explicit TFormFonts(UINT dpi) : dpi(dpi) {}
    // pointSize 0 is the form's own size.
    HFONT Font(int pointSize, bool bold);

private:
    UINT dpi;
    std::map<std::pair<int, bool>, TGdiObject> fonts;
};
