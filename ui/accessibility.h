// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps what only decorates out of what a screen reader reads.
#pragma once

class QWidget;

// The dynamic property, set to true in the layout, that marks a widget as decoration.
inline constexpr char DecorativeProperty[] = "decorative";

// Leaves every widget under `root` that is marked decorative out of the accessibility tree:
// its parent no longer lists it among its children, so neither walking the tree nor hit
// testing reaches it. The parent must be a plain QWidget container. Call it once the widgets
// exist and before anything asks for their parents' accessible interfaces.
void HideDecorationsFromAccessibility(QWidget* root);
