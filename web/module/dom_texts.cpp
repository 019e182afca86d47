// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/dom_texts.h"

#include <emscripten.h>

#include "web/generator/page_names.h"

// Texts cross as UTF-8 with their length both ways, so a text with a NUL in it arrives whole:
// written texts are decoded by TextDecoder, since UTF8ToString stops at the first NUL even when
// given a length. A text is measured first and then written straight into the string that keeps
// it: a long paste is held once, not twice.
EM_JS(size_t, ElementTextLength, (const char* name, size_t nameLength), {
    const element = document.getElementById(UTF8ToString(name, nameLength));
    return lengthBytesUTF8(element instanceof HTMLInputElement ? element.value
                                                               : element.textContent);
});

EM_JS(void, ReadElementText, (const char* name, size_t nameLength, char* text, size_t length), {
    const element = document.getElementById(UTF8ToString(name, nameLength));
    stringToUTF8(element instanceof HTMLInputElement ? element.value : element.textContent, text,
                                    length + 1);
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
    std::string text(ElementTextLength(control.data(), control.size()), '\0');
    // The terminating NUL goes where the string keeps its own.
    ReadElementText(control.data(), control.size(), text.data(), text.size());
    return text;
}

void TDomTexts::SetText(std::string_view control, std::string_view text) {
    WriteElementText(control.data(), control.size(), text.data(), text.size());
}

void Say(std::string_view words) {
    WriteLiveRegion(web::LiveRegion.data(), web::LiveRegion.size(), words.data(), words.size());
}
