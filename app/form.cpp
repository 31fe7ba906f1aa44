#include "app/form.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

void TForm::setDesignedBounds(const QRect& outer) {
    designedBounds_ = outer;
    move(outer.topLeft());  // a top-level's position is that of its frame
    resize(outer.size());   // corrected for the frame once the window manager has drawn one
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window only when the focused control leaves them alone; an edit box does so
    // with Enter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool modified =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (enter && !modified) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!fitted_) {
        fitted_ = true;
        // The frame's size is known only once the window manager has framed the window.
        QTimer::singleShot(0, this, &TForm::FitOuterSize);
    }
}

void TForm::FitOuterSize() {
    const QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty() || designedBounds_.isEmpty()) return;
    resize(designedBounds_.size() - frame);
}
