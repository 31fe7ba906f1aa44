#pragma once

#include <QLineEdit>

// TEdit is the platform's described name: fixed.

// The edit box of the window: a one-line box that assistive technology reads through
// AccessibleEdit. Its caret rectangle is public so that the accessible text can place
// characters where the box shows them, scrolled as the box is.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    using QLineEdit::cursorRect;
};
