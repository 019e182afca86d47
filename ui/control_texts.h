// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window's controls as the shared commands see them: texts by control name.
#pragma once

#include "form/commands.h"

class QWidget;

class TQtControlTexts final : public form::TControlTexts {
public:
    explicit TQtControlTexts(QWidget& form) : form(form) {}

    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, std::string_view text) override;

private:
    QWidget& form;
};
