// SPDX-License-Identifier: GPL-3.0-or-later
// The form's fonts at one screen density: each size and weight created once, on first use,
// and deleted with the cache. They are the form's own face, which the program carries, so the
// texts measure as the form was drawn on a system of any language.
#pragma once

#include <windows.h>

#include <map>
#include <utility>

#include "win32/gdi.h"

struct TFormFace;

class TFormFonts {
public:
    explicit TFormFonts(UINT dpi) : dpi(dpi) {}
    // pointSize 0 is the form's own size.
    HFONT Font(int pointSize, bool bold);

private:
    UINT dpi;
    std::map<std::pair<int, bool>, TGdiObject> fonts;
};

// The face and the character height, in pixels, that stand in for `points` at `dpi`: of the
// strikes of that weight, and whole multiples of them, the one nearest the character height
// asked for, the smaller on a tie; so a strike is always drawn pixel for pixel or with each pixel
// a whole block, never smeared.
struct TFaceChoice {
    const TFormFace* Face;
    int CharacterHeight;
};
TFaceChoice ChooseFace(int points, bool bold, UINT dpi);
