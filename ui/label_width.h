// SPDX-License-Identifier: GPL-3.0-or-later
// Labels keep their designed position and height but take the width their text needs, so a
// long figure grows to the right instead of being cut.
#pragma once

class QLabel;
class QWidget;

void FitWidthToText(QLabel* label);

// Every label under `parent` that shows a text.
void FitTextLabels(QWidget* parent);

// Makes `area` at least as large as what its controls cover, a figure that has grown to the
// right included, so its scroll bars reach every pixel they draw.
void FitScrollExtent(QWidget* area);
