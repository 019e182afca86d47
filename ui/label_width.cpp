#include "ui/label_width.h"

#include <QLabel>

void FitWidthToText(QLabel* label) { label->resize(label->sizeHint().width(), label->height()); }

void FitTextLabels(QWidget* parent) {
    for (QLabel* label : parent->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            FitWidthToText(label);
        }
    }
}
