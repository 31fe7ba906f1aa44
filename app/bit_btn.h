#pragma once

#include <QPushButton>
#include <functional>

// A push button with a kind that gives it a role and a glyph, and a click handler that the
// application runs through its error display.
class TBitBtn : public QPushButton {
    Q_OBJECT

public:
    enum Kind { bkCustom, bkOK };
    Q_ENUM(Kind)

    explicit TBitBtn(QWidget* parent = nullptr);

    // bkOK: the window's default button (Enter clicks it), the OK result, the green check mark
    // glyph; an empty caption becomes "OK", any other caption stays.
    void setKind(Kind kind);
    Kind kind() const { return kind_; }

    // The result a click hands its window; only a window shown modally would read it.
    int ModalResult = 0;

    // Runs on every click, by the mouse, by Space, or by Enter through the window.
    std::function<void(QObject* sender)> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Kind kind_ = bkCustom;
};
