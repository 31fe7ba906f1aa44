#pragma once

#include <QPushButton>
#include <functional>

// TBitBtn, its kind bkOK and OnClick are the platform's described names: fixed.

// A push button with a kind that gives it a role and a glyph, and a click handler that the
// application runs through its error display. As the default button it still shows where the
// keyboard's focus is.
class TBitBtn : public QPushButton {
    Q_OBJECT

public:
    // The one kind the window's button has; the form file names it.
    enum Kind { bkOK };
    Q_ENUM(Kind)

    explicit TBitBtn(QWidget* parent = nullptr);

    // The window's default button (Enter clicks it) with the green check mark glyph; an
    // empty caption becomes "OK", any other caption stays. The OK result that the kind also gives
    // is left out: only a window shown modally reads it, and this program shows none.
    void setKind(Kind kind);

    // Runs on every click, by the mouse, by Space, or by Enter through the window.
    std::function<void(QObject* sender)> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
