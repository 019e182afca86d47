// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/dom_texts.h"

#include <emscripten.h>

#include <cstdlib>

#include "web/generator/page_names.h"

// Texts cross as UTF-8 with their length both ways, so a text with a NUL in it arrives whole:
// written texts are decoded by TextDecoder, since UTF8ToString stops at the first NUL even when
// given a length.
EM_JS(char*, ReadElementText, (const char* name, size_t nameLength, size_t* length), {
    const element = document.getElementById(UTF8ToString(name, nameLength));
    const text = element instanceof HTMLInputElement ? element.value : element.textContent;
    const size = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    HEAPU32[length >> 2] = size - 1;
    return buffer;
});

EM_JS(void, WriteElementText,
      (const char* name, size_t nameLength, const char* text, size_t length), {
          const element = document.getElementById(UTF8ToString(name, nameLength));
          const value = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
          if (element instanceof HTMLInputElement) {
              element.value = value;
          } else {
              element.textContent = value;
          }
      });

// A new text node each time, so the same words said twice are heard twice.
EM_JS(void, WriteLiveRegion, (const char* name, size_t nameLength, const char* text, size_t length),
      {
          document.getElementById(UTF8ToString(name, nameLength))
              .replaceChildren(document.createTextNode(
                  new TextDecoder().decode(HEAPU8.subarray(text, text + length))));
      });

std::string TDomTexts::Text(std::string_view control) const {
    size_t length = 0;
    char* const buffer = ReadElementText(control.data(), control.size(), &length);
    std::string text(buffer, length);
    std::free(buffer);
    return text;
}

void TDomTexts::SetText(std::string_view control, std::string_view text) {
    WriteElementText(control.data(), control.size(), text.data(), text.size());
}

void Say(std::string_view words) {
    WriteLiveRegion(web::LiveRegion.data(), web::LiveRegion.size(), words.data(), words.size());
}
