// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls as the form layer's commands see them: each control is the element whose
// id is its name; an edit's text is its value, any other control's its text content.
#pragma once

#include <string>
#include <string_view>

#include "form/commands.h"

class TDomTexts final : public form::TControlTexts {
public:
    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, std::string_view text) override;
};

// Hands a text to the page's polite live region, which a screen reader speaks.
void Say(std::string_view words);
