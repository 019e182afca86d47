// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/label_width.h"

#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

// The advance of the single line of text is all a plain one-line label needs; it is much
// cheaper than a full sizeHint(), which lays the text out.
void FitWidthToText(QLabel* label) {
    const double advance = QFontMetricsF(label->font()).horizontalAdvance(label->text());
    label->resize(static_cast<int>(std::ceil(advance)), label->height());
}

void FitTextLabels(QWidget* parent) {
    for (QLabel* label : parent->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            FitWidthToText(label);
        }
    }
}

void FitScrollExtent(QWidget* area) {
    QRect covered;
    for (const QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        covered |= control->geometry();
    }
    area->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
}
