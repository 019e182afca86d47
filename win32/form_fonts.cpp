// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/form_fonts.h"

#include <algorithm>
#include <cstdlib>

#include "form/form_layout.h"
#include "form_faces.h"  // generated: the faces in the program's resources
#include "win32/private_fonts.h"

namespace {

// The face and the character height, in pixels, that stand in for `points` at `dpi`: of the
// strikes of that weight, and whole multiples of them, the one nearest the character height
// asked for, the smaller on a tie; so a strike is always drawn pixel for pixel or with each pixel
// a whole block, never smeared.
struct TFaceChoice {
    const TFormFace* Face;
    int CharacterHeight;
};

TFaceChoice ChooseFace(int points, bool bold, UINT dpi) {
    const int wanted = MulDiv(points, static_cast<int>(dpi), 72);
    TFaceChoice best{nullptr, 0};
    for (const TFormFace& face : FormFaces) {
        if ((face.Weight >= FW_BOLD) != bold) {
            continue;
        }
        const int height = face.CharacterHeight;
        const int multiple = std::max(1, (2 * wanted + height - 1) / (2 * height));  // nearest
        const int candidate = height * multiple;
        const int distance = std::abs(candidate - wanted);
        const int bestDistance = std::abs(best.CharacterHeight - wanted);
        if (best.Face == nullptr || distance < bestDistance ||
            (distance == bestDistance && candidate < best.CharacterHeight)) {
            best = {&face, candidate};
        }
    }
    return best;
}

}  // namespace

HFONT TFormFonts::Font(int pointSize, bool bold) {
    const int points = pointSize != 0 ? pointSize : form::FormPointSize;
    TGdiObject& font = fonts[{points, bold}];
    if (font.Get() == nullptr) {
        const TFaceChoice choice = ChooseFace(points, bold, dpi);
        AddPrivateFont(choice.Face->Resource);
        // Unsmoothed, so each pixel of the strike is a pixel on the screen. The texts are
        // Russian: the Cyrillic set, which the faces declare.
        font = TGdiObject(CreateFontW(-choice.CharacterHeight, 0, 0, 0, choice.Face->Weight, FALSE,
                                      FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                      DEFAULT_PITCH | FF_DONTCARE, choice.Face->Family));
    }
    return static_cast<HFONT>(font.Get());
}
