// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page, its layout and its web app manifest from the control table, when the page is
// built, and the table itself for the page's tests; the style is the hand-written one with the
// layout, before the picture sheet's, which place each picture's part of the sheet in its box.
// Usage: make_page OUTPUT_DIRECTORY STYLE.css PICTURES.css
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "form/about_text.h"
#include "form/commands.h"
#include "form/form_layout.h"
#include "page_settings.h"    // generated
#include "program_version.h"  // generated
#include "web/generator/control_list.h"
#include "web/generator/page_html.h"
#include "web/generator/page_manifest.h"
#include "web/generator/page_style.h"

namespace {

// A command naming a control the form lacks stops the build, as every other lookup does.
template <typename TTexts>
auto Entry(TTexts& texts, std::string_view control) {
    const auto entry = texts.find(control);
    if (entry == texts.end()) {
        std::fprintf(stderr, "make_page: the form has no control %.*s\n",
                     static_cast<int>(control.size()), control.data());
        std::abort();
    }
    return entry;
}

// The texts as the window shows them once it is created: the table's, then what FormCreate
// writes, from the same commands the module runs.
class TTableTexts final : public form::TControlTexts {
public:
    TTableTexts() {
        for (const form::TControlEntry& control : form::FormControls) {
            texts_.emplace(control.Name, control.Text);
        }
    }
    std::string Text(std::string_view control) const override {
        return Entry(texts_, control)->second;
    }
    void SetText(std::string_view control, std::string_view text) override {
        Entry(texts_, control)->second = text;
    }
    const web::TInitialTexts& Texts() const { return texts_; }

private:
    web::TInitialTexts texts_;
};

bool Write(const std::string& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary);
    file << content;
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_page OUTPUT_DIRECTORY STYLE.css PICTURES.css\n");
        return 2;
    }
    const std::string directory = argv[1];
    const std::vector<form::TControlEntry> controls(std::begin(form::FormControls),
                                                    std::end(form::FormControls));
    std::ifstream styleFile(argv[2], std::ios::binary);
    std::ifstream pictureFile(argv[3], std::ios::binary);
    const std::string handWritten{std::istreambuf_iterator<char>(styleFile), {}};
    std::optional<std::string> style = web::PageCss(handWritten, controls);
    if (style) {
        *style += std::string{std::istreambuf_iterator<char>(pictureFile), {}};
    }
    if (!styleFile || !pictureFile || !style) {
        std::fprintf(stderr, "make_page: %s and %s are no style with an @media (--phone) block\n",
                     argv[2], argv[3]);
        return 1;
    }
    TTableTexts texts;
    form::FormCreated(texts);
    const std::string about = AboutText();
    const web::TPageTexts page{form::FormCaption, form::ShortName, web::ProgramDescription,
                               form::AboutCaption, about};
    const bool written =
        Write(directory + "/index.html", web::PageHtml(controls, texts.Texts(), page)) &&
        Write(directory + "/style.css", *style) &&
        Write(directory + "/manifest.webmanifest", web::Manifest(page)) &&
        Write(directory + "/controls.json", web::ControlListJson(controls, texts.Texts()));
    if (!written) {
        std::fprintf(stderr, "make_page: cannot write into %s\n", directory.c_str());
        return 1;
    }
    return 0;
}
