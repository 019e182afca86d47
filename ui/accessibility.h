// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: decorations left out, and line edits that answer
// every text query.
#pragma once

class QWidget;

// The dynamic property, set to true in the layout, that marks a widget as decoration.
inline constexpr char DecorativeProperty[] = "decorative";

// Leaves every widget under `root` that is marked decorative out of the accessibility tree:
// its parent no longer lists it among its children, so neither walking the tree nor hit
// testing reaches it. The parent must be a plain QWidget container. Call it once the widgets
// exist and before anything asks for their parents' accessible interfaces.
void HideDecorationsFromAccessibility(QWidget* root);

// Gives every line edit the interface of TAccessibleLineEdit instead of Qt's, whose text
// queries can hang. Call it before anything asks for an edit's accessible interface.
void UseSafeLineEditInterfaces();
