// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_line_edit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

#include "ui/text_units.h"

namespace {

// Answers a screen reader's queries about a line edit, and carries out its edits, straight from
// the widget: no text is stored here, so replies follow what the edit holds at that moment. The
// text-unit queries take the current text, turn an offset of -2 into the cursor position, let
// TextUnit find the range and pass its ends and the slice back through Range. Inserting and
// deleting both go through replaceText, which refuses a read-only edit and clamps its offsets.
// Ranges are half-open: the end offset is one past the last character.
QString Range(const QString& text, TTextRange range, int* startOffset, int* endOffset) {
    *startOffset = range.start;
    *endOffset = range.end;
    return text.mid(range.start, range.end - range.start);
}

}  // namespace

TAccessibleLineEdit::TAccessibleLineEdit(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

// The cast is unchecked; it holds because the constructor accepts nothing but a QLineEdit.
QLineEdit* TAccessibleLineEdit::lineEdit() const { return static_cast<QLineEdit*>(widget()); }

QString TAccessibleLineEdit::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return lineEdit()->text();
    }
    return QAccessibleWidget::text(t);
}

void TAccessibleLineEdit::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value) {
        lineEdit()->setText(text);
    } else {
        QAccessibleWidget::setText(t, text);
    }
}

QAccessible::State TAccessibleLineEdit::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Both flags are read afresh on each call, so a switch to or from read-only shows in the next
    // query.
    state.readOnly = lineEdit()->isReadOnly();
    state.editable = !lineEdit()->isReadOnly();
    state.selectableText = true;
    return state;
}

void* TAccessibleLineEdit::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // With several base classes, each interface sits at its own address within the object, so
        // the cast must come before the conversion to void*; a plain `this` would hand over the
        // wrong base.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void TAccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Without a selection QLineEdit reports -1 as the start; the guard leaves both offsets at 0
    // instead.
    if (selectionIndex == 0 && lineEdit()->hasSelectedText()) {
        *startOffset = lineEdit()->selectionStart();
        *endOffset = lineEdit()->selectionEnd();
    }
}

int TAccessibleLineEdit::selectionCount() const { return lineEdit()->hasSelectedText() ? 1 : 0; }

void TAccessibleLineEdit::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TAccessibleLineEdit::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        lineEdit()->deselect();
    }
}

void TAccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length, not an end: offsets 1 and 3 select two characters.
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int TAccessibleLineEdit::cursorPosition() const { return lineEdit()->cursorPosition(); }

void TAccessibleLineEdit::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

QString TAccessibleLineEdit::text(int startOffset, int endOffset) const {
    const QString all = lineEdit()->text();
    // The start is clamped first because it is the lower bound for the end. In "2000", offsets 1
    // and -1 give "000", while 3 and 1 give an empty string, since the end is raised to 3.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = endOffset < 0 ? static_cast<int>(all.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

// Offset -2 stands for the cursor position.
QString TAccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                              int* startOffset, int* endOffset) const {
    const QString all = lineEdit()->text();
    // Resolved before the call because TextUnit receives only the text and an offset, not the
    // cursor.
    offset = offset == -2 ? cursorPosition() : offset;
    return Range(all, TextUnit(all, offset, type, TTextSide::Before), startOffset, endOffset);
}

QString TAccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                             int* startOffset, int* endOffset) const {
    const QString all = lineEdit()->text();
    offset = offset == -2 ? cursorPosition() : offset;
    return Range(all, TextUnit(all, offset, type, TTextSide::After), startOffset, endOffset);
}

QString TAccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                          int* startOffset, int* endOffset) const {
    const QString all = lineEdit()->text();
    offset = offset == -2 ? cursorPosition() : offset;
    return Range(all, TextUnit(all, offset, type, TTextSide::At), startOffset, endOffset);
}

int TAccessibleLineEdit::characterCount() const {
    return static_cast<int>(lineEdit()->text().size());
}

// The edits hold short numbers that never scroll, so a character stands where the text's
// advance up to it puts it.
QRect TAccessibleLineEdit::characterRect(int offset) const {
    const QString all = lineEdit()->text();
    // The place after the last character is a valid cursor position but has no character to
    // measure, so it gets an empty rectangle.
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    const QFontMetrics metrics = lineEdit()->fontMetrics();
    const QRect contents = lineEdit()->contentsRect();
    const int left = contents.left() + lineEdit()->textMargins().left() + 2 +
                     metrics.horizontalAdvance(all.left(offset));
    // Centres the line vertically: contents 20 high and a font 16 high leave 2 above it.
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    const QRect local(left, top, metrics.horizontalAdvance(all.at(offset)), metrics.height());
    return QRect(lineEdit()->mapToGlobal(local.topLeft()), local.size());
}

int TAccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void TAccessibleLineEdit::scrollToSubstring(int startIndex, int /*endIndex*/) {
    // A line edit keeps its cursor in view, so moving the cursor does the scrolling; the user's
    // cursor moves with it.
    lineEdit()->setCursorPosition(startIndex);
}

// One run over the whole text, with no attributes: the edit has one font and one colour.
QString TAccessibleLineEdit::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TAccessibleLineEdit::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void TAccessibleLineEdit::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TAccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text) {
    if (lineEdit()->isReadOnly()) {
        return;
    }
    QString all = lineEdit()->text();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    // Replacing 1 to 3 in "2000" with "5" gives "250" and a cursor at 2. An insertion at 9 is
    // clamped to 4 and so appends.
    all.replace(startOffset, endOffset - startOffset, text);
    lineEdit()->setText(all);
    // setText leaves the cursor at the end of the text, so it is moved back to just after the new
    // piece.
    lineEdit()->setCursorPosition(startOffset + static_cast<int>(text.size()));
}
