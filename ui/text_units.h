// SPDX-License-Identifier: GPL-3.0-or-later
// Where the characters, words and lines of a one-line text begin and end, as a screen reader asks
// for them: the unit at, before or after an offset.
#pragma once

#include <QAccessible>
#include <QString>

struct TTextRange {
    int start = 0;
    int end = 0;  // one past the last character; start == end is no unit
    friend bool operator==(const TTextRange&, const TTextRange&) = default;
};

enum class TTextSide { Before, At, After };

// The unit of `text` of the given kind on that side of `offset` (0 to the text's length). The
// offset at the end belongs to the last word, but to no character. Sentences, paragraphs and
// lines are the whole text, as it is one line. Where there is no such unit the range is empty
// at the offset.
TTextRange TextUnit(const QString& text, int offset, QAccessible::TextBoundaryType type,
                    TTextSide side);
