// SPDX-License-Identifier: GPL-3.0-or-later
// A window made of a table of texts, one per control of the stored form, which records every
// read and write the commands make.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/commands.h"
#include "form/form_layout.h"

namespace form::tests {

using Write = std::pair<std::string, std::string>;  // control, new text

class TRecordingForm final : public TControlTexts {
public:
    TRecordingForm() {
        for (const TControlEntry& control : FormControls) {
            texts[std::string(control.Name)] = std::string(control.Text);
        }
    }
    std::string Text(std::string_view control) const override {
        reads.emplace_back(control, writes.size());
        return texts.at(std::string(control));
    }
    void SetText(std::string_view control, std::string_view text) override {
        texts.at(std::string(control)) = text;
        writes.emplace_back(control, text);
    }

    std::map<std::string, std::string, std::less<>> texts;
    std::vector<Write> writes;
    // Each read with the number of writes made before it.
    mutable std::vector<std::pair<std::string, std::size_t>> reads;
};

}  // namespace form::tests
