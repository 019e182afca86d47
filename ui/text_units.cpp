// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_units.h"

#include <QTextBoundaryFinder>
#include <QVector>
#include <algorithm>

namespace {

// Every unit boundary of the text from 0 to its length, in order.
QVector<int> Boundaries(const QString& text, QAccessible::TextBoundaryType type) {
    QVector<int> boundaries{0};
    if (type == QAccessible::CharBoundary || type == QAccessible::WordBoundary) {
        QTextBoundaryFinder finder(type == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                                                                     : QTextBoundaryFinder::Word,
                                   text);
        // Each step moves forward, so this ends at the text's length or at -1.
        for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
            boundaries.append(static_cast<int>(next));
        }
    }
    if (boundaries.last() != text.size()) {
        boundaries.append(static_cast<int>(text.size()));
    }
    return boundaries;
}

}  // namespace

TTextRange TextUnit(const QString& text, int offset, QAccessible::TextBoundaryType type,
                    TTextSide side) {
    const int length = static_cast<int>(text.size());
    offset = std::clamp(offset, 0, length);
    if (length == 0) {
        return {offset, offset};
    }
    if (type == QAccessible::NoBoundary) {
        return side == TTextSide::At ? TTextRange{0, length} : TTextRange{offset, offset};
    }
    const QVector<int> boundaries = Boundaries(text, type);
    if (type == QAccessible::CharBoundary && offset == length) {
        // Past the last character there is none, and the one before it is the last.
        return side == TTextSide::Before ? TTextRange{*(boundaries.end() - 2), length}
                                         : TTextRange{length, length};
    }
    // Unit i runs from boundaries[i] to boundaries[i + 1]. The one at the offset is the last
    // that starts at or before it; the first starts at 0, so there is always one.
    const auto units = static_cast<int>(boundaries.size()) - 1;
    const int at =
        static_cast<int>(std::upper_bound(boundaries.begin(), boundaries.begin() + units, offset) -
                         boundaries.begin()) -
        1;
    const int unit = side == TTextSide::Before ? at - 1 : side == TTextSide::After ? at + 1 : at;
    if (unit < 0 || unit >= units) {
        return {offset, offset};
    }
    return {boundaries[unit], boundaries[unit + 1]};
}
