// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <cstdlib>

#include "ui/label_width.h"

namespace {

// The size is passed with the pointer because a string_view need not end in a null character.
QString Name(std::string_view control) {
    return QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
}

}  // namespace

// Searches the form's whole widget tree on each call, edits before labels, so an edit wins if both
// bear the name.
std::string TQtControlTexts::Text(std::string_view control) const {
    const QString name = Name(control);
    if (const auto* edit = form.findChild<QLineEdit*>(name)) {
        return edit->text().toStdString();
    }
    if (const auto* label = form.findChild<QLabel*>(name)) {
        return label->text().toStdString();
    }
    std::abort();  // the commands name only edits and labels of the form
}

void TQtControlTexts::SetText(std::string_view control, std::string_view text) {
    const QString name = Name(control);
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (auto* edit = form.findChild<QLineEdit*>(name)) {
        // An edit scrolls long text within its own width, so nothing is refitted.
        edit->setText(value);
        return;
    }
    if (auto* label = form.findChild<QLabel*>(name)) {
        label->setText(value);
        FitWidthToText(label);
        // Must come after the width fit, since it measures the current geometry of the parent's
        // direct children, this label included.
        FitScrollExtent(label->parentWidget());
        return;
    }
    std::abort();
}
