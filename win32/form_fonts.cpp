// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/form_fonts.h"

#include "form/form_layout.h"

namespace {

constexpr wchar_t FormFace[] = L"MS Sans Serif";

}  // namespace

HFONT TFormFonts::Font(int pointSize, bool bold) {
    const int points = pointSize != 0 ? pointSize : form::FormPointSize;
    TGdiObject& font = fonts[{points, bold}];
    if (font.Get() == nullptr) {
        // The texts are Russian: the Cyrillic set makes a Western system pick a face that has
        // the letters instead of its Western MS Sans Serif, which has none.
        font = TGdiObject(CreateFontW(-MulDiv(points, static_cast<int>(dpi), 72), 0, 0, 0,
                                      bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                      RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, FormFace));
    }
    return static_cast<HFONT>(font.Get());
}
