/*
 * Exposes a TEdit to assistive technology as editable text, answering for its text, caret,
 * selection, character geometry and edits by reading and driving the box itself. interface_cast
 * hands out this same object for the text and editable-text interfaces, and every answer goes
 * through edit() to the live widget, so nothing is cached. Offsets are indexes into the box's
 * text, the single selection has index 0, and every edit funnels into replaceText.
 */
#include "app/accessibility/accessible_edit.h"

#include <QFontMetrics>

#include "app/edit.h"

namespace app {
namespace {

// What assistive technology asks about when it names no offset: the caret.
constexpr int kCaretOffset = -2;

}  // namespace

AccessibleEdit::AccessibleEdit(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

TEdit* AccessibleEdit::edit() const { return static_cast<TEdit*>(widget()); }

void* AccessibleEdit::interface_cast(QAccessible::InterfaceType type) {
    // Both text interfaces are this object; any other type falls back to the widget's own answer.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleEdit::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleEdit::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

void AccessibleEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Only index 0 exists; any other index, or no selection, reports the empty range 0 to 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int AccessibleEdit::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

void AccessibleEdit::addSelection(int startOffset, int endOffset) {
    // A box holds a single selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void AccessibleEdit::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) edit()->deselect();
}

void AccessibleEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The box takes a start and a length: offsets 2 to 5 select the 3 characters from 2.
    if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleEdit::cursorPosition() const { return edit()->cursorPosition(); }

void AccessibleEdit::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString AccessibleEdit::text(int startOffset, int endOffset) const {
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

QString AccessibleEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    // The caret offset becomes the caret's position before the range check below.
    if (offset == kCaretOffset) offset = cursorPosition();
    const int count = characterCount();
    // A one-line box has one line, so any offset from 0 up to and including the end gets the whole
    // text: "0,1" with the caret at 3 answers "0,1" with range 0 to 3. Other boundaries and
    // offsets outside the text go to the default implementation.
    if (boundaryType == QAccessible::LineBoundary && offset >= 0 && offset <= count) {
        *startOffset = 0;
        *endOffset = count;
        return edit()->text();
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int AccessibleEdit::characterCount() const { return static_cast<int>(edit()->text().size()); }

QRect AccessibleEdit::characterRect(int offset) const {
    const QString character = text(offset, offset + 1);
    // An offset with no character there, such as one past the end, gets an empty rectangle.
    if (character.isEmpty()) return {};
    // The caret's rectangle is where the box shows the caret, scrolled as the box is; the
    // character stands the advance of the text between the two away from it.
    const QFontMetrics metrics(edit()->font());
    const QString whole = edit()->text();
    const QRect caret = edit()->cursorRect();
    // With the caret at 4 and offset 2, x is the caret's centre minus the advance of characters 2
    // and 3.
    const int x = caret.center().x() + metrics.horizontalAdvance(whole.left(offset)) -
                  metrics.horizontalAdvance(whole.left(edit()->cursorPosition()));
    const QRect local(x, caret.top(), metrics.horizontalAdvance(character), metrics.height());
    // The rectangle is built in the box's coordinates and mapped to the screen.
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleEdit::offsetAtPoint(const QPoint& point) const {
    // The point arrives in screen coordinates and is mapped into the box first.
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AccessibleEdit::scrollToSubstring(int startIndex, int endIndex) {
    // The box scrolls to show its caret.
    edit()->setCursorPosition(endIndex);
    // Moving to the end first and then to the start scrolls both into view where they fit, leaving
    // the caret at startIndex.
    edit()->setCursorPosition(startIndex);
}

QString AccessibleEdit::attributes(int, int* startOffset, int* endOffset) const {
    // One font and one colour for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    // An empty attribute string applies to the whole range 0 to characterCount.
    return {};
}

void AccessibleEdit::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void AccessibleEdit::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void AccessibleEdit::replaceText(int startOffset, int endOffset, const QString& text) {
    if (edit()->isReadOnly()) return;
    // The text is rebuilt and set whole: "0,15" with 1 to 2 replaced by "." becomes "0.15". A
    // read-only box ignores every edit.
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace app
